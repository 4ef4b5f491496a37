#pragma once

#include "endtoend.h"

#include <QMap>
#include <QStringList>

// The machine as the tests compare it: files with their bytes and modes,
// links, and both registry files' keys.
struct Machine
{
    QMap<QString, QByteArray> files;
    QStringList machineKeys;
    QStringList userKeys;

    static Machine of(const EndToEnd::Host &host);
    // A key on the way to others, such as ...\CurrentVersion\Uninstall, is
    // there on every Windows: whether a run left it empty says nothing.
    static QStringList keysHoldingValues(const QString &registryText);
    bool operator==(const Machine &other) const;
    // What tells the two apart, for the failure's message.
    QString differencesFrom(const Machine &other) const;
};

// What the recorded commands did to the service, in order: whether it is
// installed after them, and the package that installed it last.
struct ServiceState
{
    bool installed = false;
    QString package;

    static ServiceState after(const QStringList &events, bool installedBefore);
};

// Compares the machine with what it should be, naming what differs.
#define COMPARE_MACHINES(actual, expected)                                                         \
    QVERIFY2((actual) == (expected), qPrintable((actual).differencesFrom(expected)))
