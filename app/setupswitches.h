#pragma once

#include "switchtable.h"

#include <QString>
#include <QStringList>

#include <set>

// What the command line asks of an unattended run: deployment tools start
// the setup with /quiet (also /S and the spellings other installers take) for
// no window at all, or /passive for a window that shows its progress and
// needs no input; /uninstall removes the product in either, /repair installs
// the installed version again; /log FILE writes a log. /lang=CULTURE,
// /nodesktopshortcut, /nostartmenushortcut and /? (/help) hold in an interactive run too. Anything
// else is ignored, and none of the others changes an interactive run. Each
// switch is a whole argument, never part of one; SwitchTable lists them all.
class SetupSwitches
{
public:
    enum class Mode { Interactive, Passive, Quiet };
    // /nodesktopshortcut or /mergetasks=!desktopicon leave the desktop link
    // out, /mergetasks=desktopicon asks for it; /nostartmenushortcut (/noicons)
    // leaves the Start-menu entry out. Without them the earlier installation's
    // choice holds.
    enum class LinkChoice { AsBefore, Without, With };

    // The program's arguments, without its own path. A run whose window
    // nobody could see (desktopVisible false) waits for nobody: it is quiet.
    explicit SetupSwitches(const QStringList &arguments = QStringList(),
                           bool desktopVisible = true);

    Mode mode() const { return runMode; }
    bool unattended() const { return runMode != Mode::Interactive; }
    // Given, and acting in a run of this mode.
    bool asked(SwitchTable::Switch what) const;
    bool removal() const { return asked(SwitchTable::Switch::Uninstall); }
    // /repair: the recorded version installed again over itself.
    bool repair() const { return asked(SwitchTable::Switch::Repair); }
    // Asked for with /log; its file is empty when the argument after /log is
    // missing or is a switch ("/" and a word), as in a template whose log
    // path was left empty.
    bool logAsked() const { return asked(SwitchTable::Switch::Log); }
    QString logFile() const { return logAsked() ? log : QString(); }
    // /lang=CULTURE: the run's language, as given; languageGiven() tells
    // "/lang=" with nothing after it from no /lang= at all.
    bool languageGiven() const { return asked(SwitchTable::Switch::Language); }
    QString language() const { return languageName; }
    bool wantsDesktopLink(bool leftOutBefore) const;
    // A switch said what to do with the desktop link or the Start-menu entry.
    bool linkChosen() const
    {
        return desktopLink != LinkChoice::AsBefore || startMenuLink != LinkChoice::AsBefore;
    }
    bool wantsStartMenuLink(bool leftOutBefore) const;
    // /? or /help: the switches are shown, and nothing else is done.
    bool help() const { return asked(SwitchTable::Switch::Help); }
    // The arguments as one text, as the log shows them.
    QString text() const { return joined; }

private:
    // The row's value as the argument gave it; empty for a switch without one.
    void read(const SwitchTable::Row &row, const QString &value);
    void readDesktopLink(const QString &tasks);
    bool found(SwitchTable::Switch what) const { return given.count(what) != 0; }

    Mode runMode = Mode::Interactive;
    std::set<SwitchTable::Switch> given;
    QString log;
    QString languageName;
    LinkChoice desktopLink = LinkChoice::AsBefore;
    LinkChoice startMenuLink = LinkChoice::AsBefore;
    QString joined;
};
