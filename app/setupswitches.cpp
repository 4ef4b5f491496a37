/*
 * Reads the argument list once, at construction, and answers later questions from what it kept.
 * SwitchTable finds the row of each argument; the row's switch joins a set, and its value, from
 * the same or the next argument, is stored by read. The mode is settled after the loop, since a
 * mode switch may stand anywhere in the list.
 */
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
    // Without a choice on the command line, a link left out before stays out and any other is
    // wanted.
    return choice == LinkChoice::AsBefore ? !leftOutBefore : choice == LinkChoice::With;
}

} // namespace

SetupSwitches::SetupSwitches(const QStringList &arguments, bool desktopVisible)
    : joined(arguments.join(QLatin1Char(' ')))
{
    for (int i = 0; i < arguments.size(); ++i) {
        const SwitchTable::Reading reading = SwitchTable::read(arguments.at(i));
        if (!reading.row)
            continue;
        // Recorded before a value is looked for, so "/log" at the end of the line still counts as
        // given, with an empty file.
        given.insert(reading.row->what);
        // In "/log /quiet" the second argument is not taken as the file, and the next turn reads
        // it as a switch; in "/log a.txt" the ++i steps over the file.
        if (reading.value == SwitchTable::Value::AfterName)
            read(*reading.row, arguments.at(i).mid(reading.valueStart));
        else if (reading.value == SwitchTable::Value::None)
            read(*reading.row, QString());
        else if (i + 1 < arguments.size() && !isSwitch(arguments.at(i + 1)))
            read(*reading.row, arguments.at(++i));
    }
    // Quiet wins when /passive is given as well.
    const bool quiet = found(Switch::Quiet) || !desktopVisible;
    runMode = quiet ? Mode::Quiet : found(Switch::Passive) ? Mode::Passive : Mode::Interactive;
}

bool SetupSwitches::asked(Switch what) const
{
    // An interactive run drops a /uninstall that was given, as its row is not marked interactive.
    return found(what) && (unattended() || SwitchTable::row(what).interactive);
}

// A value given twice: the last one holds.
void SetupSwitches::read(const SwitchTable::Row &row, const QString &value)
{
    switch (row.what) {
    case Switch::Log:
        log = value;
        break;
    case Switch::Language:
        languageName = value;
        break;
    case Switch::NoDesktopShortcut:
        desktopLink = LinkChoice::Without;
        break;
    case Switch::NoStartMenuShortcut:
        startMenuLink = LinkChoice::Without;
        break;
    case Switch::MergeTasks:
        readDesktopLink(value);
        break;
    default:
        break;
    }
}

// Inno Setup's task list: "!" leaves a task out, "*" also takes its subtasks.
void SetupSwitches::readDesktopLink(const QString &tasks)
{
    // The last mention of the task holds: "desktopicon,!desktopicon" leaves the link out. Other
    // tasks change nothing.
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
