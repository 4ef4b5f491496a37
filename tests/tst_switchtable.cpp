#include "app/switchtable.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <set>

// The table of switches against what is made from it and what names it.
class TestSwitchTable : public QObject
{
    Q_OBJECT

private slots:
    void everySpellingIsItsOwnRow();
    void docsNameTheRows_data();
    void docsNameTheRows();
};

namespace {

QString deploymentDocs()
{
    QFile file(qEnvironmentVariable("KEELVIEW_DOCS") + QStringLiteral("/deployment.md"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What the first column of each table in the docs' section on switches names.
std::set<QString> documentedSpellings(const QString &docs)
{
    const int start = docs.indexOf(QStringLiteral("\n## Switches\n"));
    const int end = docs.indexOf(QStringLiteral("\n## "), start + 1);
    std::set<QString> spellings;
    const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    for (const QString &line : docs.mid(start, end - start).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('|')))
            continue;
        auto found = quoted.globalMatch(line.section(QLatin1Char('|'), 1, 1));
        while (found.hasNext())
            spellings.insert(found.next().captured(1));
    }
    return spellings;
}

std::set<QString> tableSpellings()
{
    std::set<QString> spellings;
    for (const SwitchTable::Row &row : SwitchTable::rows()) {
        for (const QString &spelling : SwitchTable::spellings(row))
            spellings.insert(spelling);
    }
    return spellings;
}

// Named on one side only.
QStringList differences(const std::set<QString> &documented, const std::set<QString> &table)
{
    QStringList named;
    std::set_symmetric_difference(documented.begin(), documented.end(), table.begin(), table.end(),
                                  std::back_inserter(named));
    return named;
}

} // namespace

// An argument is read as the row it spells, so that no new row takes
// another's spelling.
void TestSwitchTable::everySpellingIsItsOwnRow()
{
    for (const SwitchTable::Row &row : SwitchTable::rows()) {
        for (const QString &spelling : SwitchTable::spellings(row)) {
            const QString argument = spelling.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(SwitchTable::rowOf(argument) == &row, qPrintable(spelling));
        }
    }
}

void TestSwitchTable::docsNameTheRows_data()
{
    QTest::addColumn<QString>("docs");
    QTest::addColumn<QStringList>("addedRows");
    QTest::addColumn<QStringList>("named");
    const QString docs = deploymentDocs();
    QVERIFY(!docs.isEmpty());
    QString withoutRepair = docs;
    withoutRepair.remove(QRegularExpression(QStringLiteral("\n\\| `/repair` [^\n]*")));
    QTest::addRow("the docs as they are") << docs << QStringList() << QStringList();
    QTest::addRow("a row without its docs line")
        << docs << QStringList {"/newswitch"} << QStringList {"/newswitch"};
    QTest::addRow("a docs line removed")
        << withoutRepair << QStringList() << QStringList {"/repair"};
}

// The switch tables of docs/deployment.md name exactly the table's rows,
// each with its aliases.
void TestSwitchTable::docsNameTheRows()
{
    QFETCH(QString, docs);
    QFETCH(QStringList, addedRows);
    QFETCH(QStringList, named);
    std::set<QString> table = tableSpellings();
    table.insert(addedRows.begin(), addedRows.end());
    QCOMPARE(differences(documentedSpellings(docs), table), named);
}

QTEST_GUILESS_MAIN(TestSwitchTable)
#include "tst_switchtable.moc"
