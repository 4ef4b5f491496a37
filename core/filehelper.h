#pragma once

#include <QString>

class SetupContext;
struct ManifestRules;

// Manifest rules, copies out of the archive and folder removal.
class FileHelper
{
public:
    explicit FileHelper(SetupContext *window);

    // Fills rules from ":/manifest.xml"; a rule is taken only when it is complete.
    bool ParseManifest(ManifestRules &rules);
    // Copies ":/<sourceFolder>/<name>" to "<targetFolder>/<name>".
    bool CopyFromResource(const QString &name, const QString &sourceFolder,
                          const QString &targetFolder, bool overwrite);
    // Removes a folder with everything in it, going on past what cannot be removed.
    bool RemoveFolderTree(const QString &path);
    // Removes a folder but keeps any service executable in it.
    bool RemoveFolderKeepService(const QString &path);

private:
    SetupContext *window;
};
