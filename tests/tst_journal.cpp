/*
 * Tests the setup's rollback journal, from its raw bytes to the files and registry values that it
 * protects. The parse rows build journals in memory with the line helpers and compare the entries,
 * the damage flag and the whole length that come out. The middle tests record real changes on a
 * host through Journal, then break the run with a torn line, a full disk or something that cannot
 * be saved, and check what rollback leaves. One test drives the entire setup and watches the
 * journal's size through a platform hook, and the last asks JournalPlaces which entries may be
 * acted on.
 */
#include "core/journal.h"
#include "core/shortcuts.h"
#include "platform/posix/emulatedhost.h"
#include "testsupport/endtoend.h"
#include "testsupport/fulldisk.h"
#include "testsupport/registryseed.h"

#include <optional>

using namespace EndToEnd;

// What a journal file proves about itself: each line its own check and id,
// a torn or damaged line known for what it is, and the format before still
// read; and what the setup writes always stays within what it reads.
class TestJournal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in declaration order. A slot with the suffix _data is no test
    // itself: it fills the table whose rows the slot of the same name then reads with QFETCH, one
    // run per row.
    void parse_data();
    void parse();
    void writesNeverFollowATornLine();
    void whatCannotBeSavedStays_data();
    void whatCannotBeSavedStays();
    void unwritableCommitRollsBack();
    void aKeyTooLargeToSaveStays_data();
    void aKeyTooLargeToSaveStays();
    void placesAdmit_data();
    void placesAdmit();
};

namespace {

using Kind = JournalEntry::Kind;

QByteArray line(Kind kind, int id, const QString &path = QString())
{
    JournalEntry entry;
    entry.kind = kind;
    entry.id = id;
    entry.path = path;
    return entry.toLine();
}

// Two ids meet here: id is the mark's own place in the journal, undone is the id of the entry that
// it cancels.
QByteArray undoneLine(int id, int undone)
{
    JournalEntry entry;
    entry.kind = Kind::Undone;
    entry.id = id;
    entry.undoneEntry = undone;
    return entry.toLine();
}

// Has to stay above plainCreated, which reads it during static initialisation. The forward slashes
// let it go into the hand-written JSON without escaping.
const QString file = QStringLiteral("C:/Program Files (x86)/Quor Vel/Keelview/a.dll");
// Written by hand because toLine() gives the current format; this line has neither id nor check,
// so its id can only come from its position.
const QByteArray plainCreated = "{\"kind\":\"created\",\"path\":\"" + file.toUtf8() + "\"}\n";
const QByteArray plainUndone = "{\"entry\":0,\"kind\":\"undone\"}\n";

} // namespace

// A bad line at the very end counts as torn: it is dropped and damaged stays false. In each
// damaged row another line follows the bad one, and nothing from the bad line on is read.
// wholeBytes is the length of the accepted start, header included.
void TestJournal::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<int>("wholeBytes"); // -1: all of them

    const QByteArray header = JournalContents::header();
    const QByteArray created = line(Kind::FileCreated, 0, file);
    const QByteArray whole = header + created + undoneLine(1, 0);
    QTest::addRow("empty") << QByteArray() << QList<int>() << false << 0;
    QTest::addRow("a header torn as it is written")
        << header.left(10) << QList<int>() << false << 0;
    QTest::addRow("whole") << whole << QList<int> {0, 1} << false << -1;
    QTest::addRow("a torn last line")
        << whole + created.left(30) << QList<int> {0, 1} << false << whole.size();
    // The replacement has the same length and leaves valid JSON with its newline, so only the
    // check can tell that the line changed.
    QTest::addRow("a last line whose check fails")
        << whole + QByteArray(created).replace("a.dll", "b.dll") << QList<int> {0, 1} << false
        << whole.size();
    QTest::addRow("a last line zero-filled by a power cut")
        << whole + QByteArray(40, '\0') << QList<int> {0, 1} << false << whole.size();
    // The 30 bytes have no newline, so the mark with id 1 is glued to them and both form one bad
    // line. The mark with id 2 makes that line no longer the last, hence damaged, and is itself
    // not read although it is intact.
    QTest::addRow("a torn line that a later line follows")
        << header + created.left(30) + undoneLine(1, 0) + undoneLine(2, 0) << QList<int>() << true
        << header.size();
    QTest::addRow("a line whose check fails before the last")
        << header + QByteArray(created).replace("a.dll", "b.dll") + undoneLine(1, 0) << QList<int>()
        << true << header.size();
    // The commit mark reuses id 0, so reading stops after the first entry: one id is found, and
    // the whole part ends with that entry.
    QTest::addRow("an id twice") << header + created + line(Kind::Committed, 0) + created
                                 << QList<int> {0} << true << (header + created).size();
    QTest::addRow("a line without a check in a checked journal")
        << header + plainCreated + created << QList<int>() << true << header.size();
    QTest::addRow("a format this setup does not know")
        << QByteArray(header).replace("\"format\":2", "\"format\":3") + created << QList<int>()
        << true << 0;
    QTest::addRow("the format before, by position")
        << plainCreated + plainUndone << QList<int> {0, 1} << false << -1;
    // Positions give the two old lines ids 0 and 1, so the first checked line has to carry on with
    // 2.
    QTest::addRow("the format before, gone on in this one")
        << plainCreated + plainUndone + undoneLine(2, 0) << QList<int> {0, 1, 2} << false << -1;
    QTest::addRow("the format before, a torn line glued to a mark")
        << plainCreated.left(20) + plainUndone + plainUndone << QList<int>() << true << 0;
}

void TestJournal::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, ids);
    QFETCH(bool, damaged);
    QFETCH(int, wholeBytes);

    const JournalContents contents = JournalContents::parse(bytes);

    QList<int> found;
    for (const JournalEntry &entry : contents.entries)
        found.append(entry.id);
    QCOMPARE(found, ids);
    QCOMPARE(contents.damaged, damaged);
    QCOMPARE(contents.wholeBytes, wholeBytes < 0 ? qint64(bytes.size()) : qint64(wholeBytes));
    // Works for all rows because each one that yields entries begins with a created line for this
    // path.
    if (!contents.entries.isEmpty())
        QCOMPARE(contents.entries.constFirst().path, file);
}

// A power cut tore the journal's last line; the start that finds it rolls
// back, and what it writes meanwhile reads whole.
void TestJournal::writesNeverFollowATornLine()
{
    Host host;
    host.create(productFolder);
    const QString inUse = host.path(productFolder + "in-use.txt");
    const QString made = host.path(productFolder + "made.txt");
    {
        // The scope ends with neither commitPoint() nor rollBack(), which leaves an unfinished
        // journal on disk as an interrupted run would.
        Journal journal;
        for (const QString &path : {inUse, made})
            QVERIFY(journal.fileCreated(
                path, [&path] { return QFile(path).open(QIODevice::WriteOnly); }));
    }
    QFile torn(Journal::filePath());
    QVERIFY(torn.open(QIODevice::Append));
    // Cut from a commit mark on purpose: the rollback expected below shows that a fragment of one
    // does not commit the run.
    torn.write(line(Kind::Committed, 7).left(25));
    torn.close();
    // A file in use cannot be deleted, so the first attempt undoes only made.txt and has to keep
    // the journal for a later start.
    QVERIFY(EmulatedHost::markInUse(inUse));

    QCOMPARE(Journal::finishUnfinished(JournalPlaces::ofThisSystem(QString())),
             Journal::Finished::Kept);

    QVERIFY(!QFileInfo::exists(made));
    const QByteArray left = contentOf(Journal::filePath());
    // Undoing made.txt added a mark after the tear. No damage and a whole length equal to the
    // file's size together show that the fragment was gone before that mark was written, not glued
    // to it.
    const JournalContents contents = JournalContents::parse(left);
    QVERIFY(!contents.damaged);
    QCOMPARE(contents.wholeBytes, qint64(left.size()));
    QCOMPARE(contents.entries.constLast().kind, Kind::Undone);
    EmulatedHost::restart();
    QCOMPARE(Journal::finishUnfinished(JournalPlaces::ofThisSystem(QString())),
             Journal::Finished::RolledBack);
    QVERIFY(!QFileInfo::exists(inUse));
    QVERIFY(!QFileInfo::exists(Journal::filePath()));
}

void TestJournal::whatCannotBeSavedStays_data()
{
    QTest::addColumn<QString>("standing"); // as Host::create takes it, at the link's name
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("removed");
    QTest::addRow("a link") << currentLink + " -> " + productFolder + "QuorvelKeelview.exe" << 0
                            << true;
    QTest::addRow("a user's file") << currentLink << 1000 << true;
    QTest::addRow("a file larger than any link")
        << currentLink << Shortcuts::largestLink + 1 << false;
    QTest::addRow("a folder") << currentLink + "/" << 0 << false;
}

// What stands at a link's name goes only where the journal can put it back;
// what it cannot hold stays, and no link is made over it.
void TestJournal::whatCannotBeSavedStays()
{
    QFETCH(QString, standing);
    QFETCH(int, size);
    QFETCH(bool, removed);
    Host host;
    host.create(standing);
    // The file object lives only in this block, so its bytes are flushed and closed before the
    // snapshot below is taken.
    if (size > 0) {
        QFile file(host.path(currentLink));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    const QMap<QString, QByteArray> before = host.contents();
    Journal journal;

    Shortcuts::removeShortcuts(&journal);
    QCOMPARE(Shortcuts::standsAt(host.path(currentLink)), !removed);
    // Returns true even where the old item stays: a link that cannot be made is not reported as a
    // failure. The next check tells the two outcomes apart.
    QVERIFY(Shortcuts::create(host.path(productFolder.chopped(1)), &journal));
    QCOMPARE(QFileInfo(host.path(currentLink)).isSymLink(), removed);

    QVERIFY(journal.rollBack());
    QCOMPARE(host.contents(), before);
}

// A commit mark that cannot be written is no commit: the run is undone at
// once, not at the next start.
void TestJournal::unwritableCommitRollsBack()
{
    Host host;
    host.create(productFolder);
    const QString made = host.path(productFolder + "made.txt");
    Journal journal;
    QVERIFY(journal.fileCreated(made, [&] { return QFile(made).open(QIODevice::WriteOnly); }));
    // Held in an optional so that the full disk can end at reset(). rollBack() runs before that,
    // so undoing must succeed without room for new journal lines.
    std::optional<FullDisk> full;
    full.emplace();
    const bool committed = journal.commitPoint();
    QVERIFY(!committed);
    QVERIFY(journal.rollBack());
    full.reset();
    QVERIFY(!QFileInfo::exists(made));
    QVERIFY(!QFileInfo::exists(Journal::filePath()));
}

void TestJournal::aKeyTooLargeToSaveStays_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("stays");
    QTest::addRow("an upgrade, which saves it") << QStringList {"/quiet"} << "2.2.0.0" << true;
    QTest::addRow("a removal, which saves only its name")
        << QStringList {"/uninstall", "/quiet"} << payloadVersion << false;
}

// Any user's programs can fill the per-user legacy key: an upgrade leaves it
// as it is rather than write a journal that no start could read.
void TestJournal::aKeyTooLargeToSaveStays()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, installed);
    QFETCH(bool, stays);
    Host host;
    seedInstalledRecord(installed, QString(), host.path(productFolder));
    host.create(productFolder + "QuorvelKeelview.exe");
    // The filler alone has as many characters as the limit allows, so together with the key's
    // other value it is too much to save.
    const QString filler(SavedKey::largestSaved, QLatin1Char('x'));
    seedRegistry(RegistryKey::UserScope, "ZQ", {{"CurrentVersion", "1.0.0.0"}, {"Filler", filler}});
    qint64 largest = 0;
    // Keeps the peak size seen during the run, which a look at the file afterwards could not give.
    Platform::hooks().wroteThrough = [&largest](const QString &journal) {
        largest = std::max(largest, QFileInfo(journal).size());
    };

    QCOMPARE(runWholeSetup(arguments), 0);
    Platform::hooks().wroteThrough = nullptr;

    QCOMPARE(registryValue("HKEY_CURRENT_USER\\Software\\ZQ\\Keelview", "Filler").toString(),
             stays ? filler : QString());
    // Above zero proves that the hook ran. Below the limit proves that the filler never went into
    // the journal, since it would take at least one byte per character.
    QVERIFY(largest > 0 && largest < SavedKey::largestSaved);
}

// Lets the enum serve as a test data column; it belongs at global scope and ahead of the first
// addColumn<Kind>.
Q_DECLARE_METATYPE(JournalEntry::Kind)

void TestJournal::placesAdmit_data()
{
    // The verdict depends on kind and path together: the company folder is refused for
    // RemovesFolder but admitted for RemovesFolderButService and FolderCreated.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("admitted");
    const QString company = QStringLiteral("/pf/Quor Vel");
    QTest::newRow("the product folder removed whole")
        << Kind::RemovesFolder << company + "/Keelview" << true;
    QTest::newRow("the company folder removed whole") << Kind::RemovesFolder << company << false;
    QTest::newRow("the company folder removed whole but the service")
        << Kind::RemovesFolderButService << company << false;
    QTest::newRow("the company folder made") << Kind::FolderCreated << company << true;
    QTest::newRow("another program's folder") << Kind::FolderCreated << company + "/Other" << false;
}

// What a journal that was tampered with may still do: a folder removed with
// everything in it is the product's, never the company's that others share.
void TestJournal::placesAdmit()
{
    QFETCH(Kind, kind);
    QFETCH(QString, path);
    QFETCH(bool, admitted);
    // Each row's path lies under this one root, so a refusal comes from the rules within it and
    // not from a path outside.
    const JournalPlaces places {QStringLiteral("/pf"), {}, {}};
    JournalEntry entry;
    entry.kind = kind;
    entry.path = path;
    QCOMPARE(places.admits(entry), admitted);
}

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT is included below,
// after the full declaration.
QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
