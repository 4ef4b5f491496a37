#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Every switch the setup reads, each written once: the parser, the /? text
// and the check of the deployment docs are made from these rows. A new switch
// is a row here and its line in the docs.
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

// Another installer's spelling that acts as the row's switch.
struct Alias
{
    const char *text;
    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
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

const std::vector<Row> &rows();
const Row &row(Switch what);
// The row that an argument is; none for an argument that is no switch.
const Row *rowOf(const QString &argument);
// The name with its value as typed ("/log FILE"), then the aliases.
QStringList spellings(const Row &row);

// What /? shows, and the title of the box it shows it in.
QString helpText();
QString helpTitle();

} // namespace SwitchTable
