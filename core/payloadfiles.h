#pragma once

#include <QString>
#include <QStringList>

struct ManifestRules;

// Where the deployment puts the archive's files, rule by rule.
namespace PayloadFiles {

// The folder a rule deploys into: the install folder (without its trailing
// "/") or a folder below it.
QString targetFolder(const QString &installDir, const ManifestRules &rules, int rule);
// The archive files a rule deploys: its one file, or those its pattern matches.
QStringList names(const ManifestRules &rules, int rule);
bool isPatternRule(const ManifestRules &rules, int rule);
// The files the deployment writes that do not stand in the install folder.
QStringList missing(const QString &installDir, const ManifestRules &rules);

} // namespace PayloadFiles
