/*
 * Turns the manifest into install rules, copies archive files to disk and removes folders. Parsing
 * reads a rule's five fields and appends the rule only when it is complete. A copy makes sure that
 * the archive reader's plan has its file next, moves an existing target aside when overwriting,
 * and then copies through the journal. RemoveFolderTree and RemoveFolderKeepService differ only in
 * what they keep; both go through RemoveFolder, which logs what went and what stayed.
 */
#include "filehelper.h"
#include "fileoperations.h"
#include "manifestdocument.h"
#include "manifestrules.h"
#include "payloadfiles.h"
#include "productnames.h"
#include "setupcontext.h"
#include "setuplog.h"

#include "platform/platform.h"

#include <QDirIterator>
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
        // A name element that is there without text gives EmptyName, which fails the whole
        // manifest; one that is missing only makes this rule incomplete, and it is skipped.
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
    // The five lists run in parallel: index i is the same rule in each, so the appends must stay
    // together.
    rules.sourceNames.append(fields.sourceName);
    rules.sourceFolders.append(fields.sourceFolder);
    rules.destinationNames.append(fields.destinationName);
    rules.destinationFolders.append(fields.destinationFolder);
    rules.processors.append(fields.processor);
}

// The folder and what it holds, each folder after its entries.
QStringList entriesOf(const QString &folder)
{
    QStringList entries;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    // The walk gives a folder before its contents, and prepending turns that round: a, a/b becomes
    // a/b, a, with the starting folder added last.
    while (walk.hasNext())
        entries.prepend(walk.next());
    return entries << folder;
}

// The log names every entry, whether it went or stayed (kept, or in use).
void logRemoval(const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QFileInfo info(entry);
        // exists() follows a link, so one whose target is gone needs isSymLink() to count as still
        // there.
        const bool stayed = info.exists() || info.isSymLink();
        SetupLog::write((stayed ? QStringLiteral("left ") : QStringLiteral("deleted ")) + entry);
    }
}

} // namespace

FileHelper::FileHelper(SetupContext *window)
    : window(window)
{
}

FileHelper::~FileHelper()
{
    // The plan is shared by the whole process, so this also drops one made through another
    // FileHelper.
    EndArchiveCopies();
}

bool FileHelper::ParseManifest(ManifestRules &rules)
{
    return ManifestDocument::read(
        [&rules](const tinyxml2::XMLElement *root) { return ParseManifestRoot(root, rules); });
}

bool FileHelper::ParseManifestRoot(const tinyxml2::XMLElement *root, ManifestRules &rules)
{
    if (!root)
        return false;
    // Starts empty, so that rules of an earlier parse do not mix in; after a failure the rules
    // read before the faulty one remain.
    rules = ManifestRules();
    // Only the first rule is sought by name; the siblings after it are read as rules whatever they
    // are called.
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
}

bool FileHelper::CopyFromResource(const QString &name, const QString &sourceFolder,
                                  const QString &targetFolder, bool overwrite)
{
    const QString source = PayloadFiles::archivePath(sourceFolder, name);
    const QString destination = targetFolder + QLatin1Char('/') + name;
    // The deployment's next copies are read ahead, as its rules give them.
    if (!ArchiveCopyPlannedNext(source))
        PlanArchiveCopies(PayloadFiles::sourcesFrom(window->manifestRules, source));
    // What stood there is kept until the run completes, and is back if it fails.
    if (overwrite && !window->journal.madeAhead(destination) && FileStandsAt(destination)
        && window->journal.moveAside(destination).isEmpty())
        return false;
    // Without overwrite nothing was moved aside, and CopyWritable fails on a destination that
    // exists.
    return window->journal.fileCreated(destination,
                                       [&] { return CopyWritable(source, destination); });
}

// The folder is gone when nothing stayed.
bool FileHelper::RemoveFolder(const QString &path, const std::function<bool(const QString &)> &keep,
                              QStringList *left)
{
    // Walked for the log alone: a run without one does not pay for it.
    const QStringList entries = SetupLog::isOpen() ? entriesOf(path) : QStringList();
    const QStringList stayed = Platform::removeTree(path, keep);
    // Needs the list from before the removal, but must run after it to see what is still there.
    logRemoval(entries);
    if (left)
        *left = stayed;
    // Kept files are not among stayed, so an empty list alone does not show that the folder is
    // gone.
    return stayed.isEmpty() && !PathExists(path);
}

bool FileHelper::RemoveFolderTree(const QString &path, QStringList *left)
{
    return RemoveFolder(
        path, [](const QString &) { return false; }, left);
}

bool FileHelper::RemoveFolderKeepService(const QString &path, QStringList *left)
{
    return RemoveFolder(
        path, [](const QString &file) { return file.contains(ProductNames::serviceFile); }, left);
}
