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
        if (!is(argument, "/log"))
            continue;
        logSwitch = true;
        if (i + 1 < arguments.size() && !isSwitch(arguments.at(i + 1)))
            log = arguments.at(++i);
    }
    quiet = quiet || !desktopVisible;
    runMode = quiet ? Mode::Quiet : passive ? Mode::Passive : Mode::Interactive;
}
