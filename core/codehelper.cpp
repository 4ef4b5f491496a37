#include "codehelper.h"
#include "fileoperations.h"
#include "manifestdocument.h"
#include "readtextfile.h"
#include "setupcontext.h"

#include "platform/platform.h"

#include <QDir>

CodeHelper::CodeHelper(SetupContext *window)
    : QObject(nullptr)
    , window(window)
{
}

QString CodeHelper::ReadResourceText(const QString &name)
{
    return ReadTextFile(QStringLiteral(":/%1").arg(name))
        .remove(QLatin1Char('\t'))
        .remove(QLatin1Char('\n'));
}

bool CodeHelper::ReadManifestVersions()
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (!ManifestDocument::load(&document))
        return false;
    const tinyxml2::XMLElement *root = ManifestDocument::root(document);
    if (!root)
        return true;
    if (const tinyxml2::XMLElement *app = root->FirstChildElement("app_version")) {
        window->payloadAppVersion = ManifestDocument::text(app);
        if (window->payloadAppVersion.isEmpty())
            return false;
    }
    window->payloadServiceVersion.clear();
    if (const tinyxml2::XMLElement *service = root->FirstChildElement("srv_version"))
        window->payloadServiceVersion = ManifestDocument::text(service);
    return true;
}

bool CodeHelper::CreateFolders()
{
    QString programFiles;
    if (!Platform::programFilesFolder(&programFiles))
        return false;
    QString path =
        programFiles.replace(QLatin1Char('\\'), QLatin1Char('/')) + QStringLiteral("/Quor Vel");
    if (!EnsureFolder(path))
        return false;
    path += QStringLiteral("/Keelview");
    if (!EnsureFolder(path))
        return false;
    window->installDir = path;
    window->installFolder = path + QLatin1Char('/');
    return true;
}
