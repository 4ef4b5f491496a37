#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of an unattended run: deployment tools start
// the setup with /quiet (also /S) for no window at all, or /passive for a
// window that shows its progress and needs no input; /uninstall removes the
// product in either; /log FILE writes a log. Anything else is ignored, and
// none of them changes an interactive run.
class SetupSwitches
{
public:
    enum class Mode { Interactive, Passive, Quiet };

    // The program's arguments, without its own path.
    explicit SetupSwitches(const QStringList &arguments = QStringList());

    Mode mode() const { return runMode; }
    bool unattended() const { return runMode != Mode::Interactive; }
    bool removal() const { return unattended() && uninstall; }
    QString logFile() const { return log; }
    // The arguments as one text, which the window searches for its own switches.
    QString text() const { return joined; }

private:
    Mode runMode = Mode::Interactive;
    bool uninstall = false;
    QString log;
    QString joined;
};
