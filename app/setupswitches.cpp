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
        if (is(argument, "/log") && i + 1 < arguments.size())
            log = arguments.at(++i);
        readLanguage(argument);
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
