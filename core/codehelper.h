#pragma once

#include <QObject>
#include <QString>

class Journal;
class SetupContext;

// The payload's versions and the install folder.
class CodeHelper : public QObject
{
    Q_OBJECT

public:
    explicit CodeHelper(SetupContext *window);

    // Sets the window's payloadAppVersion and payloadServiceVersion.
    bool ReadManifestVersions();
    // Makes the install folder and sets installDir and installFolder; the
    // folders it has to make are written to the journal first.
    bool CreateFolders(Journal *journal = nullptr);

private:
    SetupContext *window;
};
