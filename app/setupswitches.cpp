#include "setupswitches.h"

#include <algorithm>

namespace {

bool is(const QString &argument, const char *name)
{
    return argument.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isAnyOf(const QString &argument, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(),
                       [&argument](const char *name) { return is(argument, name); });
}

// Windows Installer's, Inno Setup's and the usual Unix-style spellings, which
// administrators type from habit.
bool isQuiet(const QString &argument)
{
    // NSIS's switch is case-sensitive; a lower-case "/s" means nothing.
    return argument == QLatin1String("/S")
        || isAnyOf(argument,
                   {"/quiet", "/q", "/qn", "/silent", "/verysilent", "--quiet", "-quiet"});
}

// "/uninstall" after a "/log" whose path a template left empty; a path on the
// emulated host starts with "/" too, but holds further separators.
bool isSwitch(const QString &argument)
{
    return argument.startsWith(QLatin1Char('/')) && argument.indexOf(QLatin1Char('/'), 1) < 0
        && !argument.contains(QLatin1Char('\\'));
}

bool isPassive(const QString &argument)
{
    return isAnyOf(argument, {"/passive", "/qb", "/qr"});
}

} // namespace

SetupSwitches::SetupSwitches(const QStringList &arguments, bool desktopVisible)
    : joined(arguments.join(QLatin1Char(' ')))
    , given(arguments)
{
    bool quiet = false;
    bool passive = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        quiet = quiet || isQuiet(argument);
        passive = passive || isPassive(argument);
        uninstall = uninstall || is(argument, "/uninstall");
        repairAsked = repairAsked || is(argument, "/repair");
        helpAsked = helpAsked || is(argument, "/?") || is(argument, "/help");
        readLanguage(argument);
        readDesktopLink(argument);
        if (!is(argument, "/log"))
            continue;
        logSwitch = true;
        if (i + 1 < arguments.size() && !isSwitch(arguments.at(i + 1)))
            log = arguments.at(++i);
    }
    quiet = quiet || !desktopVisible;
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
        "/quiet, /S\tno window at all (also /q, /qn, /silent, /verysilent, --quiet, -quiet)\n"
        "/passive\ta window that shows the progress and needs no input (also /qb, /qr)\n"
        "/uninstall\twith /quiet or /passive: removes Keelview\n"
        "/repair\twith /quiet or /passive: installs the installed version again\n"
        "/log FILE\twrites a log of each step into FILE\n"
        "/lang=CULTURE\tthe language, such as de-DE\n"
        "/nodesktopshortcut\tno desktop link, now and at later upgrades\n"
        "/mergetasks=!desktopicon\tthe same\n"
        "/?, /help\tshows this text\n"
        "\n"
        "Exit codes: 0 done, 3010 done after a restart, 1603 failed, 1618 another setup\n"
        "is running, 1622 the log cannot be opened, 1638 a newer version is installed,\n"
        "1639 invalid command line, 5 not run as an administrator.");
}
