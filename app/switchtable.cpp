/*
 * Keeps the switches in one constant table and derives both the parsing and the help text from it.
 * A lookup walks the rows in order, trying a row's own name and then its aliases, and hands back a
 * pointer into the table together with the place of the value. The help goes the other way, from a
 * row to its spellings. The table is not changed once built, so those pointers stay good for the
 * rest of the run.
 */
#include "switchtable.h"

#include "core/productnames.h"

#include <algorithm>

namespace SwitchTable {

namespace {

const char *const exitCodes =
    "Exit codes: 0 done, 3010 done after a restart, 1603 failed, 1618 another setup\n"
    "is running, 1622 the log cannot be opened, 1638 a newer version is installed,\n"
    "1639 invalid command line, 5 not run as an administrator.";

// Each Switch needs a row here, because row() looks one up without a check for a miss. The order
// shows in the help: "the same" in the last rows refers to the text of "-U" above them. An alias
// that states no more than its text ignores case and takes no value, whatever the row's own name
// takes.
const std::vector<Row> table = {
    {Switch::Quiet,
     "/quiet",
     Value::None,
     "",
     // NSIS's switch is case-sensitive; a lower-case "/s" means nothing.
     {{"/S", Qt::CaseSensitive},
      {"/q"},
      {"/qn"},
      {"/silent"},
      {"/verysilent"},
      {"--quiet"},
      {"-quiet"}},
     true,
     false,
     "no window at all"},
    {Switch::Passive,
     "/passive",
     Value::None,
     "",
     {{"/qb"}, {"/qr"}},
     true,
     false,
     "a window that shows the progress and needs no input"},
    {Switch::Uninstall,
     "/uninstall",
     Value::None,
     "",
     {},
     false,
     false,
     "with /quiet or /passive: removes Keelview"},
    {Switch::Repair,
     "/repair",
     Value::None,
     "",
     {},
     false,
     false,
     "with /quiet or /passive: installs the installed version again"},
    {Switch::Log,
     "/log",
     Value::NextArgument,
     "FILE",
     // Inno Setup's, whose /LOG="FILE" Windows hands over as one argument
     // without the quotes, and Windows Installer's.
     {{"/log=", Qt::CaseInsensitive, Value::AfterName},
      {"/l*v", Qt::CaseInsensitive, Value::NextArgument},
      {"/l*", Qt::CaseInsensitive, Value::NextArgument},
      {"/lv", Qt::CaseInsensitive, Value::NextArgument}},
     false,
     false,
     "writes a log of each step into FILE"},
    {Switch::Language,
     "/lang=",
     Value::AfterName,
     "CULTURE",
     {},
     true,
     false,
     "the language, such as de-DE"},
    {Switch::NoDesktopShortcut,
     "/nodesktopshortcut",
     Value::None,
     "",
     {},
     true,
     false,
     "no desktop link, now and at later upgrades"},
    {Switch::NoStartMenuShortcut,
     "/nostartmenushortcut",
     Value::None,
     "",
     {{"/noicons"}},
     true,
     false,
     "no Start-menu entry, now and at later upgrades"},
    {Switch::MergeTasks,
     "/mergetasks=",
     Value::AfterName,
     "!desktopicon",
     {},
     true,
     false,
     "the same; /mergetasks=desktopicon brings the link back"},
    {Switch::Help, "/?", Value::None, "", {{"/help"}}, true, false, "shows this text"},
    {Switch::LegacySilentRefusal,
     "-S",
     Value::None,
     "",
     {},
     true,
     true,
     "a window that finds a newer version installed ends at once, without its message"},
    {Switch::LegacyUninstall,
     "-U",
     Value::None,
     "",
     {},
     true,
     true,
     "read, and acted on by nothing"},
    {Switch::LegacyList, "-LISTA", Value::None, "", {}, true, true, "the same"},
    {Switch::LegacyDebug, "-DEBUG", Value::None, "", {}, true, true, "the same"},
    {Switch::LegacyHttp, "-HTTP", Value::None, "", {}, true, true, "the same"},
    {Switch::LegacySelfTest, "-SNTST", Value::None, "", {}, true, true, "the same"},
};

// The spelling's value, if it has one, as the help and the docs show it.
QString usage(const char *spelling, Value value, const char *valueName)
{
    const QString name = QLatin1String(spelling);
    // A spelling with Value::AfterName brings its own "=", so "/lang=" becomes "/lang=CULTURE"
    // with nothing put between, while "/log" needs the space of "/log FILE".
    switch (value) {
    case Value::NextArgument:
        return name + QLatin1Char(' ') + QLatin1String(valueName);
    case Value::AfterName:
        return name + QLatin1String(valueName);
    case Value::None:
        break;
    }
    return name;
}

// A spelling with its value after its name is the start of the argument.
bool matches(const QString &argument, const char *spelling, Value value,
             Qt::CaseSensitivity sensitivity)
{
    const QLatin1String name(spelling);
    // "/lang=" alone matches too, with an empty value. The other spellings must be the whole
    // argument, so "/quietly" is not "/quiet" and "/l*v" is not taken for "/l*".
    return value == Value::AfterName ? argument.startsWith(name, sensitivity)
                                     : argument.compare(name, sensitivity) == 0;
}

Reading reading(const Row &row, const QString &argument)
{
    // The length of the spelling is where the value starts; bytes and characters agree here
    // because the names are plain ASCII.
    if (matches(argument, row.name, row.value, Qt::CaseInsensitive))
        return {&row, row.value, int(qstrlen(row.name))};
    // An alias answers with its own kind of value, not the row's: "/LOG=a.txt" fails against
    // "/log", matches "/log=" and gives Value::AfterName with the value starting at 5.
    for (const Alias &alias : row.aliases) {
        if (matches(argument, alias.text, alias.value, alias.sensitivity))
            return {&row, alias.value, int(qstrlen(alias.text))};
    }
    return {};
}

QString helpLine(const Row &row)
{
    // The first spelling is the row's own name, which already opens the line.
    const QStringList aliases = spellings(row).mid(1);
    // The tab parts the switch from its description, so whatever shows the text can line up the
    // two.
    QString line =
        usage(row.name, row.value, row.valueName) + QLatin1Char('\t') + QLatin1String(row.help);
    if (!aliases.isEmpty())
        line += QStringLiteral(" (also ") + aliases.join(QStringLiteral(", ")) + QLatin1Char(')');
    return line + QLatin1Char('\n');
}

} // namespace

const std::vector<Row> &rows()
{
    return table;
}

const Row &row(Switch what)
{
    // The result is dereferenced at once, which holds only while the table has a row for what.
    return *std::find_if(table.begin(), table.end(),
                         [what](const Row &row) { return row.what == what; });
}

Reading read(const QString &argument)
{
    // The first row that matches wins, so a new spelling must not also fit an earlier row, least
    // of all one that matches by its beginning.
    for (const Row &row : table) {
        if (const Reading found = reading(row, argument); found.row)
            return found;
    }
    return {};
}

const Row *rowOf(const QString &argument)
{
    return read(argument).row;
}

QStringList spellings(const Row &row)
{
    // The name comes first, which helpLine relies on. Aliases borrow the row's value name but
    // place it their own way, giving "/log FILE", "/log=FILE" and "/l*v FILE" for the log.
    QStringList all {usage(row.name, row.value, row.valueName)};
    for (const Alias &alias : row.aliases)
        all << usage(alias.text, alias.value, row.valueName);
    return all;
}

QString helpText()
{
    QString text = ProductNames::setupFile + QStringLiteral(" [switch ...]\n\n");
    // Two passes over the table keep the legacy rows under their own heading, wherever they stand
    // among the others.
    for (const Row &row : table) {
        if (!row.legacy)
            text += helpLine(row);
    }
    text += QStringLiteral("\nRead as earlier versions of the window read them:\n");
    for (const Row &row : table) {
        if (row.legacy)
            text += helpLine(row);
    }
    return text + QLatin1Char('\n') + QLatin1String(exitCodes);
}

QString helpTitle()
{
    return ProductNames::company + QLatin1Char(' ') + ProductNames::product
        + QStringLiteral(" Setup");
}

} // namespace SwitchTable
