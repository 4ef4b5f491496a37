#include "platform/posix/emulatedhost.h"
#include "testsupport/endtoend.h"
#include "testsupport/registryseed.h"

#include <QProcess>

using namespace EndToEnd;

// Two setups started at once: the second, unattended, ends at once with
// "another installation in progress" and touches nothing.
class TestSingleSetup : public QObject
{
    Q_OBJECT

private slots:
    void secondSetupEndsWithoutTouchingAnything();
};

namespace {

// The real program, offscreen, in the given host.
void startSetup(QProcess *process, const Host &host, const QStringList &arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORVEL_HOST_ROOT"), host.fixture.root());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(qEnvironmentVariable("KEELVIEW_SETUP_PROGRAM"), arguments);
}

} // namespace

void TestSingleSetup::secondSetupEndsWithoutTouchingAnything()
{
    Host host;
    seedCulture(QStringLiteral("en-US"));
    QProcess first;
    startSetup(&first, host);
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(EmulatedHost::setupLockFile()), 30000);
    const QStringList entries = host.entries();
    const QByteArray user = contentOf(host.fixture.userRegistryFile());

    QProcess second;
    startSetup(&second, host, {"/quiet"});
    QVERIFY(second.waitForFinished(30000));

    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // A POSIX exit status keeps the low byte of 1618.
    QCOMPARE(second.exitCode(), 1618 & 0xff);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(host.entries(), entries);
    QCOMPARE(contentOf(host.fixture.userRegistryFile()), user);
    QVERIFY(!QFileInfo::exists(host.fixture.machineRegistryFile()));
    first.kill();
    first.waitForFinished();
}

QTEST_MAIN(TestSingleSetup)
#include "tst_singlesetup.moc"
