#pragma once

#include "core/codehelper.h"
#include "core/filehelper.h"
#include "core/setupcontext.h"
#include "registry/settings.h"

#include <atomic>

// The window without its widgets, the one stand-in for it in the tests and the
// bench: it makes the helpers and reads the payload's versions as the window
// does; a worker runs on it with start() and wait(), and its requests to
// refresh the window are only counted.
class WorkerContext : public SetupContext
{
public:
    WorkerContext()
    {
        codeHelper = new CodeHelper(this);
        fileHelper = new FileHelper(this);
        settings = new Settings(this);
        codeHelper->ReadManifestVersions();
        culture = QStringLiteral("en-US");
    }
    ~WorkerContext() override
    {
        delete codeHelper;
        delete fileHelper;
        delete settings;
    }

    void requestStateTexts() override { ++textRequests; }
    void requestStateView() override { ++viewRequests; }

    std::atomic<int> textRequests {0};
    std::atomic<int> viewRequests {0};
};
