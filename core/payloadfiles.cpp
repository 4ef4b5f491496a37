/*
 * Expands the deployment rules into lists of file paths. Both sourcesFrom and missing walk the
 * rules by index and ask names for each rule's files, so they agree on what a pattern covers.
 * Nothing is cached: every call matches the patterns against the archive again.
 */
#include "payloadfiles.h"
#include "fileoperations.h"
#include "installfolder.h"
#include "manifestrules.h"

#include <QDir>

namespace PayloadFiles {

bool isPatternRule(const ManifestRules &rules, int rule)
{
    // Only a leading star counts: "*.dll" is a pattern, while "lib*.dll" is taken as one file's
    // name.
    return rules.sourceNames.at(rule).startsWith(QLatin1Char('*'));
}

QStringList names(const ManifestRules &rules, int rule)
{
    if (!isPatternRule(rules, rule))
        return {rules.destinationNames.at(rule)};
    QDir archiveFolder(QStringLiteral(":/") + rules.sourceFolders.at(rule));
    archiveFolder.setNameFilters({rules.sourceNames.at(rule)});
    archiveFolder.setFilter(QDir::Files);
    return archiveFolder.entryList();
}

QString archivePath(const QString &sourceFolder, const QString &name)
{
    return QStringLiteral(":/") + sourceFolder + QLatin1Char('/') + name;
}

QStringList sourcesFrom(const ManifestRules &rules, const QString &first)
{
    QStringList sources;
    for (int rule = 0; rule < rules.sourceNames.size(); ++rule) {
        for (const QString &name : names(rules, rule))
            sources.append(archivePath(rules.sourceFolders.at(rule), name));
    }
    // The match is exact, so first must be spelled as archivePath builds it. With a, b, c and
    // first b, at is 1 and b, c remain.
    const int at = sources.indexOf(first);
    return at < 0 ? QStringList {first} : sources.mid(at);
}

QStringList missing(const QString &installFolder, const ManifestRules &rules)
{
    QStringList absent;
    for (int rule = 0; rule < rules.sourceNames.size(); ++rule) {
        const QString folder =
            InstallFolder::path(installFolder, rules.destinationFolders.at(rule));
        // A pattern that matches nothing in the archive yields no names, so it adds nothing to
        // absent.
        for (const QString &name : names(rules, rule)) {
            const QString path = InstallFolder::path(folder, name);
            if (!FileStandsAt(path))
                absent.append(path);
        }
    }
    return absent;
}

} // namespace PayloadFiles
