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
