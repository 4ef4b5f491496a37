#include "core/filehelper.h"
#include "core/fileoperations.h"
#include "core/manifestrules.h"
#include "core/setuplog.h"
#include "install/installthread.h"
#include "testsupport/deploymentfixture.h"

#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString storedFile = QStringLiteral("stored.bin");
const QString compressedFile = QStringLiteral("compressed.txt");
const QByteArray zstdMagic("\x28\xb5\x2f\xfd", 4);

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QString fixtureData(const QString &name)
{
    return qEnvironmentVariable("KEELVIEW_TEST_DATA") + QStringLiteral("/verified/") + name;
}

QString fixtureResource(const QString &name)
{
    return qEnvironmentVariable("KEELVIEW_TEST_RESOURCES") + QLatin1Char('/') + name;
}

QString fixtureArchive()
{
    return fixtureResource(QStringLiteral("verified.rcc"));
}

// The read-ahead fixture's files, in the rules' order, and what each holds.
const QStringList readAheadFiles {QStringLiteral("1-small.txt"), QStringLiteral("2-large.txt"),
                                  QStringLiteral("3-stored.bin"), QStringLiteral("4-small.txt")};

QString readAheadData(const QString &name)
{
    if (name == readAheadFiles.at(1))
        return fixtureResource(QStringLiteral("readahead-large.txt"));
    return fixtureData(name.endsWith(QLatin1String(".bin")) ? storedFile : compressedFile);
}

ManifestRules allFilesOf(const QString &folder)
{
    ManifestRules rules;
    rules.sourceNames << QStringLiteral("*");
    rules.sourceFolders << folder;
    rules.destinationNames << QStringLiteral("*");
    rules.destinationFolders << QString();
    rules.processors << QStringLiteral("na");
    return rules;
}

// Where in the archive one byte of the file's data stands: a stored file's
// bytes are in it as they are, the compressed file is its one zstd frame.
int dataOffset(const QByteArray &archive, const QString &file)
{
    if (file == storedFile) {
        const int at = archive.indexOf(contentOf(fixtureData(storedFile)));
        return at < 0 ? -1 : at + 5000;
    }
    const int frame = archive.indexOf(zstdMagic);
    return frame < 0 || archive.indexOf(zstdMagic, frame + 1) >= 0 ? -1 : frame + 200;
}

} // namespace

// Every byte deployment writes is checked against the checksum the build recorded.
class TestVerification : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fixtureHoldsBothKinds();
    void damagedFileFailsTheDeployment_data();
    void damagedFileFailsTheDeployment();
    void archiveCheckedBeforeTheFirstChange();
    void filesReadAheadArriveWhole_data();
    void filesReadAheadArriveWhole();

private:
    bool useArchive(const QString &damagedFile);
    bool registerArchive(const QByteArray &archive);
    QString installed(const QString &name) const { return fixture->installed(name); }

    QTemporaryDir scratch;
    QString registered;
    std::unique_ptr<DeploymentFixture> fixture;
};

void TestVerification::initTestCase()
{
    QVERIFY(scratch.isValid());
    QVERIFY(SetupLog::open(scratch.filePath(QStringLiteral("setup.log"))));
}

void TestVerification::init()
{
    fixture = std::make_unique<DeploymentFixture>();
}

void TestVerification::cleanup()
{
    fixture.reset();
    if (!registered.isEmpty())
        QResource::unregisterResource(registered, QStringLiteral("/"));
    registered.clear();
}

// The fixture archive, with one byte of the named file flipped where one is named.
bool TestVerification::useArchive(const QString &damagedFile)
{
    QByteArray archive = contentOf(fixtureArchive());
    if (!damagedFile.isEmpty()) {
        const int at = dataOffset(archive, damagedFile);
        if (at < 0)
            return false;
        archive[at] = char(archive.at(at) ^ 0x10);
    }
    return registerArchive(archive);
}

bool TestVerification::registerArchive(const QByteArray &archive)
{
    registered = scratch.filePath(QStringLiteral("archive.rcc"));
    QFile file(registered);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(archive) == archive.size() && file.flush()
        && QResource::registerResource(registered, QStringLiteral("/"));
}

void TestVerification::fixtureHoldsBothKinds()
{
    QVERIFY(useArchive(QString()));
    QCOMPARE(QResource(QStringLiteral(":/verified/") + storedFile).compressionAlgorithm(),
             QResource::NoCompression);
    QCOMPARE(QResource(QStringLiteral(":/verified/") + compressedFile).compressionAlgorithm(),
             QResource::ZstdCompression);
}

void TestVerification::damagedFileFailsTheDeployment_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addRow("intact") << QString();
    QTest::addRow("stored file") << storedFile;
    QTest::addRow("compressed file") << compressedFile;
}

// The earlier version stands in the install folder: a damaged file fails the
// deployment, and the roll-back puts the earlier version back.
void TestVerification::damagedFileFailsTheDeployment()
{
    QFETCH(QString, damaged);
    QVERIFY(useArchive(damaged));
    const QByteArray earlier("earlier version");
    for (const QString &name : {storedFile, compressedFile})
        fixture->host.writeFile(QDir(fixture->host.root()).relativeFilePath(installed(name)),
                                earlier);
    const ManifestRules rules = allFilesOf(QStringLiteral("verified"));
    const bool deployed = fixture->worker.deployManifest(true, rules);
    const QString log = QString::fromUtf8(contentOf(scratch.filePath(QStringLiteral("setup.log"))));
    if (damaged.isEmpty()) {
        QVERIFY(deployed);
        for (const QString &name : {storedFile, compressedFile})
            QCOMPARE(contentOf(installed(name)), contentOf(fixtureData(name)));
        return;
    }
    QVERIFY(!deployed);
    QVERIFY2(log.contains(QStringLiteral("damaged in the archive: :/verified/") + damaged),
             qPrintable(log));
    QVERIFY(!QFileInfo::exists(installed(damaged)) || contentOf(installed(damaged)) == earlier);
    QVERIFY(fixture->window.journal.rollBack());
    for (const QString &name : {storedFile, compressedFile})
        QCOMPARE(contentOf(installed(name)), earlier);
}

// The archive's records match it; without them nothing can be checked.
void TestVerification::archiveCheckedBeforeTheFirstChange()
{
    QVERIFY(!ArchiveIntact());
    QVERIFY(useArchive(QString()));
    QVERIFY(ArchiveIntact());
}

void TestVerification::filesReadAheadArriveWhole_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::addRow("the rules' order") << QList<int> {0, 1, 2, 3};
    QTest::addRow("backwards") << QList<int> {3, 2, 1, 0};
    QTest::addRow("one skipped and copied later") << QList<int> {0, 2, 1, 3};
}

// The deployment's next files, as its rules give them, are decoded ahead;
// copies in another order are each still whole and exact.
void TestVerification::filesReadAheadArriveWhole()
{
    QFETCH(QList<int>, order);
    QVERIFY(registerArchive(contentOf(fixtureResource(QStringLiteral("readahead.rcc")))));
    fixture->window.manifestRules = allFilesOf(QStringLiteral("readahead"));
    const QString folder = QDir::cleanPath(installed(QString()));
    for (const int file : order) {
        const QString &name = readAheadFiles.at(file);
        QVERIFY2(fixture->window.fileHelper->CopyFromResource(name, QStringLiteral("readahead"),
                                                              folder, false),
                 qPrintable(name));
        QCOMPARE(contentOf(installed(name)), contentOf(readAheadData(name)));
    }
}

QTEST_GUILESS_MAIN(TestVerification)
#include "tst_verification.moc"
