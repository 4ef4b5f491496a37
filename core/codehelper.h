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

    // Sets the window's payloadAppVersion and payloadServiceVersion.
    bool ReadManifestVersions();
    // Makes the install folder and sets installDir and installFolder; the
    // folders it had to make are appended to createdFolders.
    bool CreateFolders(QStringList *createdFolders = nullptr);

private:
    SetupContext *window;
};
