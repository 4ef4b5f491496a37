#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Every switch the setup reads, each written once: the parser, the /? text
// and the check of the deployment docs are made from these rows. A new switch
// is a row of the table, its name in Switch, and its line in the docs.
namespace SwitchTable {

enum class Switch {
    Quiet,
    Passive,
    Uninstall,
    Repair,
    Log,
    Language,
    NoDesktopShortcut,
    NoStartMenuShortcut,
    MergeTasks,
    Help,
    // The earlier window's own, which MainWindow::readSwitches reads.
    LegacyList,
    LegacyDebug,
    LegacyHttp,
    LegacySelfTest,
    LegacyUninstall,
    LegacySilentRefusal,
};

// Where a switch's value stands: nowhere, in the next argument ("/log FILE")
// or after its name ("/lang=CULTURE").
enum class Value { None, NextArgument, AfterName };

// Another installer's spelling that acts as the row's switch, its value
// where that installer puts it ("/log=FILE", "/l*v FILE").
struct Alias
{
    const char *text;
    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
    Value value = Value::None;
};

struct Row
{
    Switch what;
    const char *name;
    Value value;
    // As the help and the docs show it: "FILE", "CULTURE".
    const char *valueName;
    std::vector<Alias> aliases;
    // Acts in an interactive run too, not only in an unattended one.
    bool interactive;
    // Read only as the earlier window read it.
    bool legacy;
    const char *help;
};

// An argument read as a switch: its row (none for an argument that is no
// switch), and where the spelling it matched has its value.
struct Reading
{
    const Row *row = nullptr;
    Value value = Value::None;
    // With Value::AfterName, where the value starts in the argument.
    int valueStart = 0;
};

const std::vector<Row> &rows();
const Row &row(Switch what);
Reading read(const QString &argument);
// The row that an argument is; none for an argument that is no switch.
const Row *rowOf(const QString &argument);
// The name with its value as typed ("/log FILE"), then the aliases, each
// with its value as typed.
QStringList spellings(const Row &row);

// What /? shows, and the title of the box it shows it in.
QString helpText();
QString helpTitle();

} // namespace SwitchTable
