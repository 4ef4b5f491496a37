#include "platform/posix/emulatedhost.h"
#include "testsupport/endtoend.h"
#include "testsupport/registryseed.h"

#include <QProcess>

using namespace EndToEnd;

// Two setups at once: an unattended one beside a setup that changes the
// machine ends at once with "another installation in progress" and touches
// nothing; beside a window that waits for a click it proceeds.
class TestSingleSetup : public QObject
{
    Q_OBJECT

private slots:
    void secondSetupEndsWithoutTouchingAnything();
    void idleWindowHoldsNoClaim();
};

namespace {

// The real program, offscreen, in the given host.
void startSetup(QProcess *process, const Host &host, const QStringList &arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVEL_HOST_ROOT"), host.fixture.root());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt's own folder, which it would otherwise make in the host's temporary folder.
    const QString runtime = QCoreApplication::applicationDirPath() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(qEnvironmentVariable("KEELVIEW_SETUP_PROGRAM"), arguments);
}

} // namespace

void TestSingleSetup::secondSetupEndsWithoutTouchingAnything()
{
    Host host;
    seedCulture(QStringLiteral("en-US"));
    const HeldClaim first;
    const QStringList entries = host.entries();
    const QByteArray user = contentOf(host.fixture.userRegistryFile());

    QProcess second;
    startSetup(&second, host, {"/quiet"});
    QVERIFY(second.waitForFinished(30000));

    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // A POSIX exit status keeps the low byte of 1618.
    QCOMPARE(second.exitCode(), 1618 & 0xff);
    QCOMPARE(host.entries(), entries);
    QCOMPARE(contentOf(host.fixture.userRegistryFile()), user);
    QVERIFY(!QFileInfo::exists(host.fixture.machineRegistryFile()));
}

void TestSingleSetup::idleWindowHoldsNoClaim()
{
    Host host;
    seedCulture(QStringLiteral("en-US"));
    seedInstalledRecord(payloadVersion, QString(), host.path(productFolder));
    QProcess window;
    startSetup(&window, host);
    QVERIFY(window.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(EmulatedHost::setupLockFile()), 30000);
    QTest::qWait(500); // past its start, where it looks for a running setup

    QProcess quiet;
    startSetup(&quiet, host, {"/quiet"});
    QVERIFY(quiet.waitForFinished(30000));

    QCOMPARE(quiet.exitCode(), 0); // this version is installed already
    QCOMPARE(window.state(), QProcess::Running);
    window.kill();
    window.waitForFinished();
}

QTEST_MAIN(TestSingleSetup)
#include "tst_singlesetup.moc"
