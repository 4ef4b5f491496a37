#include "filehelper.h"
#include "fileoperations.h"
#include "manifestdocument.h"
#include "manifestrules.h"
#include "productfolder.h"
#include "productnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

struct RuleFields
{
    QString sourceName;
    QString sourceFolder;
    QString destinationName;
    QString destinationFolder;
    QString processor;
};

enum class RuleRead { Complete, Incomplete, EmptyName };

// The three names must not be empty; the folder and processor may be.
RuleRead readRule(const tinyxml2::XMLElement *rule, RuleFields *fields)
{
    const std::pair<const char *, QString *> required[] = {
        {"source-name", &fields->sourceName},
        {"source-folder", &fields->sourceFolder},
        {"destination-name", &fields->destinationName}};
    const std::pair<const char *, QString *> optional[] = {
        {"destination-folder", &fields->destinationFolder}, {"processor", &fields->processor}};
    bool complete = true;
    for (const auto &[name, field] : required) {
        const tinyxml2::XMLElement *child = rule->FirstChildElement(name);
        if (child && !child->GetText())
            return RuleRead::EmptyName;
        complete = complete && child;
        if (child)
            *field = ManifestDocument::text(child);
    }
    for (const auto &[name, field] : optional) {
        const tinyxml2::XMLElement *child = rule->FirstChildElement(name);
        complete = complete && child;
        if (child)
            *field = ManifestDocument::text(child);
    }
    return complete ? RuleRead::Complete : RuleRead::Incomplete;
}

void appendRule(ManifestRules &rules, const RuleFields &fields)
{
    rules.sourceNames.append(fields.sourceName);
    rules.sourceFolders.append(fields.sourceFolder);
    rules.destinationNames.append(fields.destinationName);
    rules.destinationFolders.append(fields.destinationFolder);
    rules.processors.append(fields.processor);
}

// Links are removed as links and never followed. removeFile answers for one
// file: true when it is gone or is meant to stay. The walk goes on past what
// cannot go, so that only that stays.
bool removeTree(const QString &path, const std::function<bool(const QFileInfo &)> &removeFile)
{
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::NoDotAndDotDot | QDir::System | QDir::Hidden | QDir::AllDirs | QDir::Files,
        QDir::DirsFirst);
    bool removedAll = true;
    for (const QFileInfo &entry : entries) {
        const bool removed = entry.isDir() && !ProductFolder::isLinked(entry)
            ? removeTree(entry.absoluteFilePath(), removeFile)
            : removeFile(entry);
        removedAll = removedAll && removed;
    }
    return QDir(path).rmdir(path) && removedAll;
}

} // namespace

FileHelper::FileHelper(SetupContext *window)
    : window(window)
{
}

bool FileHelper::ParseManifest(ManifestRules &rules)
{
    return ManifestDocument::read([&rules](const tinyxml2::XMLElement *root) {
        if (!root)
            return false;
        rules = ManifestRules();
        for (const tinyxml2::XMLElement *rule = root->FirstChildElement("install_file"); rule;
             rule = rule->NextSiblingElement()) {
            RuleFields fields;
            const RuleRead read = readRule(rule, &fields);
            if (read == RuleRead::EmptyName)
                return false;
            if (read == RuleRead::Complete)
                appendRule(rules, fields);
        }
        return true;
    });
}

bool FileHelper::CopyFromResource(const QString &name, const QString &sourceFolder,
                                  const QString &targetFolder, bool overwrite)
{
    const QString source = QStringLiteral(":/") + sourceFolder + QLatin1Char('/') + name;
    const QString destination = targetFolder + QLatin1Char('/') + name;
    if (overwrite && PathExists(destination))
        RemoveFile(destination);
    return CopyWritable(source, destination);
}

bool FileHelper::RemoveFolderTree(const QString &path)
{
    if (!QDir(path).exists())
        return true;
    return removeTree(path, [](const QFileInfo &entry) {
        // Read-only files go too, as a plain delete would refuse them.
        if (!entry.isSymLink())
            QFile::setPermissions(entry.absoluteFilePath(),
                                  entry.permissions() | QFileDevice::WriteOwner);
        return RemoveFile(entry.absoluteFilePath());
    });
}

bool FileHelper::RemoveFolderKeepService(const QString &path)
{
    if (!QDir(path).exists(path))
        return true;
    return removeTree(path, [](const QFileInfo &entry) {
        return entry.absoluteFilePath().contains(ProductNames::serviceFile)
            || RemoveFile(entry.absoluteFilePath());
    });
}
