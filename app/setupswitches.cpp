#include "setupswitches.h"

using SwitchTable::Switch;

namespace {

// "/uninstall" after a "/log" whose path a template left empty; a path on the
// emulated host starts with "/" too, but holds further separators.
bool isSwitch(const QString &argument)
{
    return argument.startsWith(QLatin1Char('/')) && argument.indexOf(QLatin1Char('/'), 1) < 0
        && !argument.contains(QLatin1Char('\\'));
}

bool wanted(SetupSwitches::LinkChoice choice, bool leftOutBefore)
{
    using LinkChoice = SetupSwitches::LinkChoice;
    return choice == LinkChoice::AsBefore ? !leftOutBefore : choice == LinkChoice::With;
}

} // namespace

SetupSwitches::SetupSwitches(const QStringList &arguments, bool desktopVisible)
    : joined(arguments.join(QLatin1Char(' ')))
{
    for (int i = 0; i < arguments.size(); ++i) {
        const SwitchTable::Row *row = SwitchTable::rowOf(arguments.at(i));
        if (!row)
            continue;
        given.insert(row->what);
        if (row->value != SwitchTable::Value::NextArgument)
            read(*row, arguments.at(i));
        else if (i + 1 < arguments.size() && !isSwitch(arguments.at(i + 1)))
            read(*row, arguments.at(++i));
    }
    const bool quiet = found(Switch::Quiet) || !desktopVisible;
    runMode = quiet ? Mode::Quiet : found(Switch::Passive) ? Mode::Passive : Mode::Interactive;
}

bool SetupSwitches::asked(Switch what) const
{
    return found(what) && (unattended() || SwitchTable::row(what).interactive);
}

// A value given twice: the last one holds.
void SetupSwitches::read(const SwitchTable::Row &row, const QString &argument)
{
    switch (row.what) {
    case Switch::Log:
        log = argument;
        break;
    case Switch::Language:
        languageName = argument.mid(int(qstrlen(row.name)));
        break;
    case Switch::NoDesktopShortcut:
        desktopLink = LinkChoice::Without;
        break;
    case Switch::NoStartMenuShortcut:
        startMenuLink = LinkChoice::Without;
        break;
    case Switch::MergeTasks:
        readDesktopLink(argument.mid(int(qstrlen(row.name))));
        break;
    default:
        break;
    }
}

// Inno Setup's task list: "!" leaves a task out, "*" also takes its subtasks.
void SetupSwitches::readDesktopLink(const QString &tasks)
{
    for (QString task : tasks.split(QLatin1Char(','))) {
        task = task.trimmed();
        const bool leftOut = task.startsWith(QLatin1Char('!'));
        if (leftOut || task.startsWith(QLatin1Char('*')))
            task.remove(0, 1);
        if (task.compare(QLatin1String("desktopicon"), Qt::CaseInsensitive) == 0)
            desktopLink = leftOut ? LinkChoice::Without : LinkChoice::With;
    }
}

bool SetupSwitches::wantsDesktopLink(bool leftOutBefore) const
{
    return wanted(desktopLink, leftOutBefore);
}

bool SetupSwitches::wantsStartMenuLink(bool leftOutBefore) const
{
    return wanted(startMenuLink, leftOutBefore);
}
