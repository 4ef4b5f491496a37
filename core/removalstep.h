#pragma once

#include "savedkey.h"

#include <QString>
#include <QVector>

// The steps of a committed removal, each carried out whole whether the run
// that planned it or a later start gets to it, and each looked at: what did
// not go waits for the restart, or the removal stops there.
namespace RemovalStep {

enum class Outcome { Done, AtRestart, Failed };

// The folder and the company folder that holds it, but the setup copy in it
// (and the service's files, with keepsService).
Outcome removeFolder(const QString &folder, bool keepsService);
// A folder at its name stays.
Outcome removeLink(const QString &linkFile);
Outcome removeKeys(const QVector<SavedKey> &keys);
// Then the folders that held it, once nothing but the kept service is in them.
Outcome removeSetupCopy(const QString &setupCopy);

// The worse of two outcomes.
Outcome worse(Outcome first, Outcome second);

} // namespace RemovalStep
