#pragma once

#include <QString>
#include <QStringList>

struct ManifestRules;

// What the deployment writes, rule by rule.
namespace PayloadFiles {

// The archive files a rule deploys: its one file, or those its pattern matches.
QStringList names(const ManifestRules &rules, int rule);
bool isPatternRule(const ManifestRules &rules, int rule);
QString archivePath(const QString &sourceFolder, const QString &name);
// What the deployment copies out of the archive, in the order it does, from
// the file first given; only that file when the rules do not deploy it.
QStringList sourcesFrom(const ManifestRules &rules, const QString &first);
// The files the deployment writes that do not stand in the install folder
// (in either of its forms).
QStringList missing(const QString &installFolder, const ManifestRules &rules);

} // namespace PayloadFiles
