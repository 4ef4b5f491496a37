#pragma once

#include <QObject>
#include <QString>

class SetupContext;

// The payload's versions and the install folder.
class CodeHelper : public QObject
{
    Q_OBJECT

public:
    explicit CodeHelper(SetupContext *window);

    // Text of the archive file ":/<name>" without tabs and line feeds.
    static QString ReadResourceText(const QString &name);
    // Sets the window's payloadAppVersion and payloadServiceVersion.
    bool ReadManifestVersions();
    // Makes the install folder and sets installDir and installFolder.
    bool CreateFolders();

private:
    SetupContext *window;
};
