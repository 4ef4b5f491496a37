#include "core/filehelper.h"
#include "core/fileoperations.h"
#include "core/manifestrules.h"
#include "core/setupcontext.h"
#include "install/installthread.h"
#include "testsupport/deploymentfixture.h"

#include <QDirIterator>
#include <QResource>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {

// Rules written as "sourceName|sourceFolder|destinationName|destinationFolder".
ManifestRules rulesOf(const QStringList &lines)
{
    // The lists run in parallel, one entry per rule in each. Splitting keeps empty fields, so
    // "missing.dll|app|missing.dll|" still yields four, the last one empty.
    ManifestRules rules;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('|'));
        rules.sourceNames << fields.at(0);
        rules.sourceFolders << fields.at(1);
        rules.destinationNames << fields.at(2);
        rules.destinationFolders << fields.at(3);
        // The text form has no processor field, so a rule that went through linesOf comes back
        // with "na" whatever it held before.
        rules.processors << QStringLiteral("na");
    }
    return rules;
}

QStringList linesOf(const ManifestRules &rules)
{
    QStringList lines;
    for (int i = 0; i < rules.sourceNames.size(); ++i)
        lines << QStringList {rules.sourceNames.at(i), rules.sourceFolders.at(i),
                              rules.destinationNames.at(i), rules.destinationFolders.at(i)}
                     .join(QLatin1Char('|'));
    return lines;
}

// Paths relative to root, sorted.
QStringList entriesBelow(const QString &root, QDir::Filters kind)
{
    QStringList found;
    QDirIterator it(root, kind | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order. Sorting compares character codes, so capitals come before
    // small letters and a folder before what lies in it.
    found.sort();
    return found;
}

// Rules keep the archive's folder names below the root, "app" or "infos".
QString archiveSourceOf(const QString &installed)
{
    // The first folder that holds a file of this name wins; a folder of the same name does not
    // count. A null string means that the archive has no such file.
    for (const char *folder : {":/", ":/app/", ":/infos/"}) {
        const QString candidate = QLatin1String(folder) + installed;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // The marker tells a file that cannot be opened from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

int modeOf(const QString &path)
{
    struct stat info;
    // Keeps the permission bits with set-id and sticky, and drops the file type. The -1 for a
    // failed stat equals no real mode.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QList<int> values(const QSignalSpy &spy)
{
    QList<int> found;
    for (const QList<QVariant> &arguments : spy)
        found << arguments.at(0).toInt();
    return found;
}

QList<int> range(int from, int to)
{
    QList<int> found;
    // Both ends are included and the direction follows from them: range(1, 3) gives 1, 2, 3 and
    // range(-1, -3) gives -1, -2, -3.
    for (int value = from; from <= to ? value <= to : value >= to; value += from <= to ? 1 : -1)
        found << value;
    return found;
}

} // namespace

// Copying the payload out by the manifest's rules, and the walk that removes it again.
class TestDeployment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void deploysThePayload();
    void patternRuleSkipsSubFolders();
    void patternIgnoresCase_data();
    void patternIgnoresCase();
    void existingDestination_data();
    void existingDestination();
    void missingPlainFileFailsAfterEarlierRules();
    void emptyDestinationFolderIsTheInstallFolder();
    void laterRuleReplacesAnEarlierOnesFile();
    void folderSize_data();
    void folderSize();
    void removalAfterFullDeployment();

private:
    bool deploy(const ManifestRules &rules);
    QString installed(const QString &relative) const { return fixture->installed(relative); }

    QStringList payloadRules;
    std::unique_ptr<DeploymentFixture> fixture;
    HostFixture *host = nullptr;
    WorkerContext *window = nullptr;
    InstallThread *worker = nullptr;
    std::unique_ptr<QSignalSpy> progress;
};

void TestDeployment::initTestCase()
{
    ManifestRules rules;
    QVERIFY(FileHelper(nullptr).ParseManifest(rules));
    payloadRules = linesOf(rules);
    QCOMPARE(payloadRules.size(), 25);
}

void TestDeployment::init()
{
    fixture = std::make_unique<DeploymentFixture>();
    host = &fixture->host;
    window = &fixture->window;
    worker = &fixture->worker;
    progress = std::make_unique<QSignalSpy>(worker, &InstallThread::UpdateProgress);
}

void TestDeployment::cleanup()
{
    progress.reset();
    fixture.reset();
}

bool TestDeployment::deploy(const ManifestRules &rules)
{
    // Called directly rather than through start(), so it runs on the test's own thread and is
    // finished when the checks begin.
    return worker->deployManifest(true, rules);
}

void TestDeployment::deploysThePayload()
{
    QVERIFY(deploy(rulesOf(payloadRules)));
    QCOMPARE(values(*progress), range(1, 25));
    const QStringList files = entriesBelow(window->installFolder, QDir::Files);
    QCOMPARE(files.size(), 363);
    for (const QString &file : files) {
        const QString source = archiveSourceOf(file);
        QVERIFY2(!source.isEmpty(), qPrintable(file));
        QVERIFY2(contentOf(installed(file)) == contentOf(source), qPrintable(file));
        QCOMPARE(modeOf(installed(file)), file.endsWith(QLatin1String(".exe")) ? 0755 : 0644);
    }
}

void TestDeployment::patternRuleSkipsSubFolders()
{
    QVERIFY(deploy(rulesOf({payloadRules.at(8)})));
    const QStringList files = entriesBelow(window->installFolder, QDir::Files | QDir::Dirs);
    // The 16 .qm files and the translations folder itself, which sorts first. A copied subfolder
    // would raise the count.
    QCOMPARE(files.size(), 17);
    QCOMPARE(files.first(), QStringLiteral("translations"));
    QCOMPARE(files.filter(QRegularExpression(QStringLiteral("^translations/[^/]+\\.qm$"))).size(),
             16);
}

void TestDeployment::patternIgnoresCase_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addRow("lower-case pattern") << "*.dll";
    QTest::addRow("upper-case pattern") << "*.DLL";
}

void TestDeployment::patternIgnoresCase()
{
    QFETCH(QString, pattern);
    const QString archive =
        qEnvironmentVariable("KEELVIEW_TEST_RESOURCES") + QStringLiteral("/deployment.rcc");
    // Mounted at the resource root, so the rule's folder fixture/app is found there beside the
    // program's own resources.
    QVERIFY(QResource::registerResource(archive, QStringLiteral("/")));
    const bool deployed = deploy(rulesOf({pattern + QStringLiteral("|fixture/app|*|lib")}));
    // Comes before the check, because a failing QVERIFY returns at once and would leave the
    // archive registered for later tests.
    QResource::unregisterResource(archive, QStringLiteral("/"));
    QVERIFY(deployed);
    // Both patterns must find both files, and the names keep their case. "UPPER.DLL" sorts first
    // because capitals have lower codes.
    QCOMPARE(entriesBelow(window->installFolder, QDir::Files),
             QStringList({"lib/UPPER.DLL", "lib/lower.dll"}));
}

// A file that stood at a payload name, read-only or not, is kept aside until
// the run ends: back as it was when the run fails, gone when it completes.
void TestDeployment::existingDestination_data()
{
    // An index into payloadRules; the file named beside it must be one that this rule copies.
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("completed");
    QTest::addRow("plain rule, writable, failed run")
        << 1 << "iconengines/qsvgicon.dll" << true << false;
    QTest::addRow("pattern rule, writable, failed run")
        << 0 << "bearer/qgenericbearer.dll" << true << false;
    QTest::addRow("plain rule, read-only, failed run")
        << 1 << "iconengines/qsvgicon.dll" << false << false;
    QTest::addRow("pattern rule, read-only, completed run")
        << 0 << "bearer/qgenericbearer.dll" << false << true;
    QTest::addRow("plain rule, writable, completed run")
        << 1 << "iconengines/qsvgicon.dll" << true << true;
}

void TestDeployment::existingDestination()
{
    QFETCH(int, rule);
    QFETCH(QString, file);
    QFETCH(bool, writable);
    QFETCH(bool, completed);
    const QByteArray old("earlier version");
    host->writeFile(QDir(host->root()).relativeFilePath(installed(file)), old);
    // Neither 0600 nor 0400 equals the 0644 of a deployed file, so the mode checks can tell the
    // old file from the new one.
    const int oldMode = writable ? 0600 : 0400;
    QVERIFY(QFile::setPermissions(
        installed(file), writable ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner));
    // Taken before deploying, so that after a rollback it also shows that every file the rule
    // added has gone.
    const QStringList before = entriesBelow(window->installFolder, QDir::Files);
    QVERIFY(deploy(rulesOf({payloadRules.at(rule)})));
    QVERIFY(contentOf(installed(file)) != old);
    QCOMPARE(modeOf(installed(file)), 0644);
    if (completed) {
        window->journal.commit();
        // Committing must drop only the file kept aside and leave the new one in place.
        QVERIFY(contentOf(installed(file)) != old);
    } else {
        QVERIFY(window->journal.rollBack());
        QCOMPARE(contentOf(installed(file)), old);
        QCOMPARE(modeOf(installed(file)), oldMode);
        QCOMPARE(entriesBelow(window->installFolder, QDir::Files), before);
    }
    // Holds for both outcomes: no name containing ".~" may remain. The filter takes this as plain
    // text, not as a pattern.
    QCOMPARE(entriesBelow(window->installFolder, QDir::Files).filter(".~"), QStringList());
}

void TestDeployment::missingPlainFileFailsAfterEarlierRules()
{
    QStringList rules = payloadRules.mid(0, 3);
    // The missing file stands fourth, with a good rule after it that must no longer run.
    rules << QStringLiteral("missing.dll|app|missing.dll|") << payloadRules.at(3);
    QVERIFY(!deploy(rulesOf(rules)));
    // The failing rule sends no step, so the values stop at 3.
    QCOMPARE(values(*progress), range(1, 3));
    const QStringList folders = entriesBelow(window->installFolder, QDir::Dirs);
    QCOMPARE(folders, QStringList({"bearer", "iconengines", "imageformats"}));
    // What the first three rules copied stays: a failing deployment does not undo its own work,
    // which is left to the journal's rollback.
    QCOMPARE(entriesBelow(window->installFolder, QDir::Files).size(), 2 + 1 + 10);
}

void TestDeployment::emptyDestinationFolderIsTheInstallFolder()
{
    // This rule's last field is empty, so its file lands directly in the install folder and no
    // folder is made.
    QVERIFY(deploy(rulesOf({payloadRules.at(20)})));
    QCOMPARE(entriesBelow(window->installFolder, QDir::Files | QDir::Dirs),
             QStringList({"usb_config.xml"}));
}

// The second copy finds the file that the first made in a folder the
// deployment made: it is kept aside and replaced, and the roll-back leaves
// nothing of either.
void TestDeployment::laterRuleReplacesAnEarlierOnesFile()
{
    const QString archive =
        qEnvironmentVariable("KEELVIEW_TEST_RESOURCES") + QStringLiteral("/deployment.rcc");
    QVERIFY(QResource::registerResource(archive, QStringLiteral("/")));
    const bool deployed =
        deploy(rulesOf({QStringLiteral("readme.txt|fixture/app|readme.txt|docs"),
                        QStringLiteral("lower.dll|fixture/app|lower.dll|docs"),
                        QStringLiteral("readme.txt|fixture/app|readme.txt|docs")}));
    const QByteArray expected = contentOf(QStringLiteral(":/fixture/app/readme.txt"));
    QResource::unregisterResource(archive, QStringLiteral("/"));
    QVERIFY(deployed);
    QCOMPARE(contentOf(installed(QStringLiteral("docs/readme.txt"))), expected);
    QVERIFY(window->journal.rollBack());
    QCOMPARE(entriesBelow(window->installFolder, QDir::Files | QDir::Dirs), QStringList());
}

void TestDeployment::folderSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("size");
    // The four regular files, hidden ones and those in hidden folders included: 26 bytes. The path
    // of a single file gives 0, although that file holds 3 bytes.
    QTest::addRow("folder") << "measured" << qint64(3 + 5 + 7 + 11);
    QTest::addRow("file") << "measured/visible.bin" << qint64(0);
    QTest::addRow("missing") << "measured/missing" << qint64(0);
}

// Links lead outside the folder and are not counted.
void TestDeployment::folderSize()
{
    QFETCH(QString, path);
    QFETCH(qint64, size);
    host->writeFile(QStringLiteral("measured/visible.bin"), "abc");
    host->writeFile(QStringLiteral("measured/.hidden"), "abcde");
    host->writeFile(QStringLiteral("measured/sub/nested.bin"), "abcdefg");
    host->writeFile(QStringLiteral("measured/.sub/hidden folder.bin"), "abcdefghijk");
    host->writeFile(QStringLiteral("elsewhere/large.bin"), QByteArray(1000, 'x'));
    const QString root = host->root() + QLatin1Char('/');
    // Following one of the two links would add 1000 bytes and give 1026 instead of 26.
    QVERIFY(QFile::link(root + QStringLiteral("elsewhere/large.bin"),
                        root + QStringLiteral("measured/link.bin")));
    QVERIFY(
        QFile::link(root + QStringLiteral("elsewhere"), root + QStringLiteral("measured/link")));
    QCOMPARE(FolderSize(root + path), size);
}

// An upgrade's deployment takes no progress steps, so the walk starts at 0.
// Every file the rules copied goes, the pattern rules' too, and every folder
// they made but one that holds something else.
void TestDeployment::removalAfterFullDeployment()
{
    window->versionComparison = PayloadNewer;
    const ManifestRules rules = rulesOf(payloadRules);
    QVERIFY(deploy(rules));
    QVERIFY(progress->isEmpty());
    host->writeFile(QDir(host->root()).relativeFilePath(installed("bearer/mine.dll")), "kept");
    QVERIFY(worker->removeDeployedFiles(false, rules));
    QCOMPARE(values(*progress), range(-1, -25));
    QCOMPARE(fixture->recorder.events(), QStringList(QVector<QString>(25, "sleep 100").toList()));
    QCOMPARE(window->setupState.load(), int(Uninstalling));
    QCOMPARE(entriesBelow(window->installFolder, QDir::Files), QStringList({"bearer/mine.dll"}));
    QCOMPARE(entriesBelow(window->installFolder, QDir::Dirs), QStringList({"bearer"}));
}

// Runs each test slot once per data row, with init() before and cleanup() after it, even when the
// test fails.
QTEST_MAIN(TestDeployment)
#include "tst_deployment.moc"
