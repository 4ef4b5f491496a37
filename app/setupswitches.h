#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of an unattended run: deployment tools start
// the setup with /quiet (also /S and the spellings other installers take) for
// no window at all, or /passive for a window that shows its progress and
// needs no input; /uninstall removes the product in either; /log FILE writes
// a log. Anything else is ignored, and none of them changes an interactive
// run. Each switch is a whole argument, never part of one.
class SetupSwitches
{
public:
    enum class Mode { Interactive, Passive, Quiet };

    // The program's arguments, without its own path. A run whose window
    // nobody could see (desktopVisible false) waits for nobody: it is quiet.
    explicit SetupSwitches(const QStringList &arguments = QStringList(),
                           bool desktopVisible = true);

    Mode mode() const { return runMode; }
    bool unattended() const { return runMode != Mode::Interactive; }
    bool removal() const { return unattended() && uninstall; }
    // Asked for with /log; its file is empty when the argument after /log is
    // missing or is a switch ("/" and a word), as in a template whose log
    // path was left empty.
    bool logAsked() const { return unattended() && logSwitch; }
    QString logFile() const { return logAsked() ? log : QString(); }
    // The arguments as one text, as the log shows them.
    QString text() const { return joined; }
    // The arguments one by one, which the window reads its own switches from.
    QStringList arguments() const { return given; }

private:
    Mode runMode = Mode::Interactive;
    bool uninstall = false;
    bool logSwitch = false;
    QString log;
    QString joined;
    QStringList given;
};
