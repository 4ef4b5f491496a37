/*
 * Copies the payload's versions from the manifest into the setup context, and makes the company
 * and product folders, giving the context the install folder only once both are ensured.
 */
#include "codehelper.h"
#include "fileoperations.h"
#include "journal.h"
#include "manifestdocument.h"
#include "productnames.h"
#include "setupcontext.h"
#include "windowspath.h"

#include "platform/platform.h"

#include <QDir>

CodeHelper::CodeHelper(SetupContext *window)
    : QObject(nullptr)
    , window(window)
{
}

bool CodeHelper::ReadManifestVersions()
{
    return ManifestDocument::read([this](const tinyxml2::XMLElement *root) {
        // A manifest without a root is no failure here, and leaves both versions as they were.
        if (!root)
            return true;
        if (const tinyxml2::XMLElement *app = root->FirstChildElement("app_version")) {
            window->payloadAppVersion = ManifestDocument::text(app);
            if (window->payloadAppVersion.isEmpty())
                return false;
        }
        // Cleared first, so that a manifest without srv_version leaves no value from an earlier
        // read.
        window->payloadServiceVersion.clear();
        if (const tinyxml2::XMLElement *service = root->FirstChildElement("srv_version"))
            window->payloadServiceVersion = ManifestDocument::text(service);
        return true;
    });
}

bool CodeHelper::CreateFolders(Journal *journal)
{
    const auto ensureFolder = [journal](const QString &folder) {
        return journal ? journal->ensureFolder(folder) : EnsureFolder(folder);
    };
    QString programFiles;
    if (!Platform::programFilesFolder(&programFiles))
        return false;
    // One level at a time, parent first, so that both pass through the journal when there is one.
    QString path = WindowsPath::slashed(programFiles) + QLatin1Char('/') + ProductNames::company;
    if (!ensureFolder(path))
        return false;
    path += QLatin1Char('/') + ProductNames::product;
    if (!ensureFolder(path))
        return false;
    window->setNewInstallFolder(path);
    return true;
}
