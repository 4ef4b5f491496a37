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

QString fixtureArchive()
{
    return qEnvironmentVariable("KEELVIEW_TEST_RESOURCES") + QStringLiteral("/verified.rcc");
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

private:
    bool useArchive(const QString &damagedFile);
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
    ManifestRules rules;
    rules.sourceNames << QStringLiteral("*");
    rules.sourceFolders << QStringLiteral("verified");
    rules.destinationNames << QStringLiteral("*");
    rules.destinationFolders << QString();
    rules.processors << QStringLiteral("na");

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

QTEST_GUILESS_MAIN(TestVerification)
#include "tst_verification.moc"
