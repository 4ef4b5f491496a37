#include "setupswitches.h"

namespace {

bool is(const QString &argument, const char *name)
{
    return argument.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

SetupSwitches::SetupSwitches(const QStringList &arguments)
    : joined(arguments.join(QLatin1Char(' ')))
{
    bool quiet = false;
    bool passive = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // NSIS's switch is case-sensitive; a lower-case "/s" means nothing.
        quiet = quiet || is(argument, "/quiet") || argument == QLatin1String("/S");
        passive = passive || is(argument, "/passive");
        uninstall = uninstall || is(argument, "/uninstall");
        repairAsked = repairAsked || is(argument, "/repair");
        helpAsked = helpAsked || is(argument, "/?") || is(argument, "/help");
        if (is(argument, "/log") && i + 1 < arguments.size())
            log = arguments.at(++i);
        readLanguage(argument);
        readDesktopLink(argument);
    }
    runMode = quiet ? Mode::Quiet : passive ? Mode::Passive : Mode::Interactive;
}

void SetupSwitches::readLanguage(const QString &argument)
{
    const QLatin1String name("/lang=");
    if (!argument.startsWith(name, Qt::CaseInsensitive))
        return;
    languageAsked = true;
    languageName = argument.mid(name.size());
}

// Inno Setup's task list: "!" leaves a task out, "*" also takes its subtasks.
void SetupSwitches::readDesktopLink(const QString &argument)
{
    const QLatin1String mergeTasks("/mergetasks=");
    if (is(argument, "/nodesktopshortcut"))
        desktopLink = DesktopLink::Without;
    if (!argument.startsWith(mergeTasks, Qt::CaseInsensitive))
        return;
    for (QString task : argument.mid(mergeTasks.size()).split(QLatin1Char(','))) {
        task = task.trimmed();
        const bool leftOut = task.startsWith(QLatin1Char('!'));
        if (leftOut || task.startsWith(QLatin1Char('*')))
            task.remove(0, 1);
        if (is(task, "desktopicon"))
            desktopLink = leftOut ? DesktopLink::Without : DesktopLink::With;
    }
}

bool SetupSwitches::wantsDesktopLink(bool leftOutBefore) const
{
    return desktopLink == DesktopLink::AsBefore ? !leftOutBefore : desktopLink == DesktopLink::With;
}

QString SetupSwitches::helpText()
{
    return QStringLiteral(
        "QuorvelKeelviewSetup.exe [/quiet | /S | /passive] [/uninstall | /repair] [/log FILE]\n"
        "    [/lang=CULTURE] [/nodesktopshortcut | /mergetasks=!desktopicon] [/? | /help]\n"
        "\n"
        "/quiet, /S\tno window at all\n"
        "/passive\ta window that shows the progress and needs no input\n"
        "/uninstall\twith /quiet or /passive: removes Keelview\n"
        "/repair\twith /quiet or /passive: installs the installed version again\n"
        "/log FILE\twrites a log of each step into FILE\n"
        "/lang=CULTURE\tthe language, such as de-DE\n"
        "/nodesktopshortcut\tno desktop link, now and at later upgrades\n"
        "/mergetasks=!desktopicon\tthe same\n"
        "/?, /help\tshows this text\n"
        "\n"
        "Exit codes: 0 done, 3010 done after a restart, 1603 failed, 1618 another setup\n"
        "is running, 1638 a newer version is installed, 1639 invalid command line,\n"
        "5 not run as an administrator.");
}
