#pragma once

#include <QString>
#include <QStringList>

struct ManifestRules;

// What the deployment writes, rule by rule.
namespace PayloadFiles {

// The archive files a rule deploys: its one file, or those its pattern matches.
QStringList names(const ManifestRules &rules, int rule);
bool isPatternRule(const ManifestRules &rules, int rule);
// The files the deployment writes that do not stand in the install folder
// (in either of its forms).
QStringList missing(const QString &installFolder, const ManifestRules &rules);

} // namespace PayloadFiles
