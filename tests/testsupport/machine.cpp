/*
 * Reduces a host to values that can be compared, and replays recorded commands to tell what became
 * of the service. Machine::of takes the snapshot, equality decides, and differencesFrom explains a
 * mismatch in a test's message.
 */
#include "machine.h"

Machine Machine::of(const EndToEnd::Host &host)
{
    return {host.contents(), keysHoldingValues(host.machineRegistryText()),
            keysHoldingValues(host.userRegistryText())};
}

QStringList Machine::keysHoldingValues(const QString &registryText)
{
    QStringList keys = EndToEnd::keysWithValues(registryText);
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [](const QString &key) { return !key.contains('='); }),
               keys.end());
    return keys;
}

bool Machine::operator==(const Machine &other) const
{
    return files == other.files && machineKeys == other.machineKeys && userKeys == other.userKeys;
}

QString Machine::differencesFrom(const Machine &other) const
{
    QStringList differences;
    auto names = files.keys() + other.files.keys();
    names.removeDuplicates();
    for (const QString &name : names) {
        // The "(none)" default tells a missing entry from a folder, whose content is empty. Whole
        // contents are compared, though only the first 60 bytes are shown.
        if (files.value(name, "(none)") != other.files.value(name, "(none)"))
            differences << name + ": " + files.value(name, "(none)").left(60) + " / "
                    + other.files.value(name, "(none)").left(60);
    }
    for (const auto &[mine, theirs] :
         {qMakePair(machineKeys, other.machineKeys), qMakePair(userKeys, other.userKeys)}) {
        for (const QString &key : mine) {
            if (!theirs.contains(key))
                differences << "only here: " + key;
        }
        for (const QString &key : theirs) {
            if (!mine.contains(key))
                differences << "only there: " + key;
        }
    }
    return differences.join('\n');
}

ServiceState ServiceState::after(const QStringList &events, bool installedBefore)
{
    // Later events override earlier ones. An install takes the text between the first two quotes
    // as the package, so /i "a.msi" gives a.msi; a removal clears only the flag and keeps that
    // name.
    ServiceState service {installedBefore, QString()};
    for (const QString &event : events) {
        if (event.startsWith("waited msiexec /i "))
            service = {true, event.section('"', 1, 1)};
        else if (event.startsWith("waited msiexec /x ") || event.contains("SC.EXE DELETE"))
            service.installed = false;
    }
    return service;
}
