#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class SetupContext;
namespace tinyxml2 {
class XMLElement;
}
struct ManifestRules;

// Manifest rules, copies out of the archive and folder removal.
class FileHelper
{
public:
    explicit FileHelper(SetupContext *window);
    // Ends what its copies planned: nothing reads the archive for them after.
    ~FileHelper();

    // Fills rules from ":/manifest.xml"; a rule is taken only when it is complete.
    bool ParseManifest(ManifestRules &rules);
    // The same from the root of a parsed manifest (null when it has none).
    static bool ParseManifestRoot(const tinyxml2::XMLElement *root, ManifestRules &rules);
    // Copies ":/<sourceFolder>/<name>" to "<targetFolder>/<name>".
    bool CopyFromResource(const QString &name, const QString &sourceFolder,
                          const QString &targetFolder, bool overwrite);
    // Remove a folder with everything in it (the second keeps any service
    // executable and the folders that hold it), never through a link and going
    // on past what cannot be removed; left receives what stayed but the kept
    // files, each folder after what it holds. True when the folder is gone.
    bool RemoveFolderTree(const QString &path, QStringList *left = nullptr);
    bool RemoveFolderKeepService(const QString &path, QStringList *left = nullptr);
    // The same, keeping the files for which keep is true.
    static bool RemoveFolder(const QString &path, const std::function<bool(const QString &)> &keep,
                             QStringList *left);

private:
    SetupContext *window;
};
