#pragma once

#include "platform/platform.h"

#include <QStringList>

#include <functional>
#include <memory>

// Replaces the time and process entry points for its lifetime: nothing sleeps
// or starts, and every request is kept in order as one line, such as
// "sleep 500", "hidden SC.EXE ...", "waited msiexec /x ...", "execute taskkill ...",
// "launch ...".
class Recorder
{
public:
    Recorder();
    ~Recorder();

    QStringList events() const;
    QStringList events(const QString &kind) const; // without the kind word
    QList<unsigned long> sleeps() const;
    void clear();

    bool admin = true;
    int architecture = 9;
    int windowsVersion = 0x00c0;
    QString userLocale = QStringLiteral("en_US");
    // What a command waited for answers, by its command line; by default as
    // Windows would answer.
    std::function<int(const QString &commandLine)> exitCode = windowsAnswer;
    // 1619 from Windows Installer for a package that is not there, 0 otherwise.
    static int windowsAnswer(const QString &commandLine);

private:
    QStringList recorded;
    std::unique_ptr<Platform::ScopedHooks> scoped;
};
