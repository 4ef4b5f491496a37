/*
 * Plants symbolic and hard links in a product folder, runs a removal, an installation or a bare
 * tree walk over it, and compares the folder that the links lead to before and after. Entries are
 * described as strings, which createEntries() turns into files and links on a Host that each test
 * creates for itself. The snapshot from outside() has to be taken after the entries and their
 * modes are set and before the worker or walk starts, or the comparison would prove nothing. Each
 * test also checks how the run ended, because a worker that did nothing would leave the links'
 * targets alone too.
 */
#include "install/installthread.h"
#include "testsupport/endtoend.h"
#include "testsupport/registryseed.h"
#include "uninstall/uninstallthread.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace EndToEnd;

// The elevated program never acts through a link it did not make: what links
// lead to outside the product stays as it was, byte for byte and mode for mode.
class TestLinks : public QObject
{
    Q_OBJECT

private slots:
    void removalLeavesLinkedFilesAlone_data();
    void removalLeavesLinkedFilesAlone();
    void installationLeavesLinkedFilesAlone_data();
    void installationLeavesLinkedFilesAlone();
    void folderSwappedForALinkDuringTheWalkGoesAsALink();
};

namespace {

// Ends in a slash so that names can be appended; where the folder itself is meant, as the target
// of a link, chopped(1) takes the slash off.
const QString elsewhere = QStringLiteral("Elsewhere/");

// Content and mode of every file below the host's outside folder.
QMap<QString, QString> outside(const Host &host)
{
    // Keyed by relative name and sorted by the map, so two snapshots compare equal whatever order
    // the files were listed in.
    QMap<QString, QString> files;
    for (const QString &file : filesBelow(host.path(elsewhere))) {
        const QString path = host.path(elsewhere + file);
        // lstat describes the entry itself, where stat would give the mode of whatever a link
        // leads to.
        struct stat status = {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        // A regular file of mode 0444 gives "100444 " followed by its content, so a change of file
        // type, permission or content each makes the string differ.
        files.insert(file, QString::number(status.st_mode, 8) + QLatin1Char(' ') + contentOf(path));
    }
    return files;
}

// "a => b" makes a a second name (a hard link) of the file b.
void createEntries(const Host &host, const QStringList &entries)
{
    for (const QString &entry : entries) {
        // "data.bin => secret.dat" splits into two parts and is linked below; a plain name or an
        // "a -> b" entry stays in one part and is left to Host::create().
        const QStringList hardLink = entry.split(QStringLiteral(" => "));
        if (hardLink.size() != 2) {
            host.create(entry);
            continue;
        }
        // link() creates no folders, so the parent of the new name has to exist first.
        QDir().mkpath(QFileInfo(host.path(hardLink.first())).path());
        // link() takes the existing file first and the new name second, the reverse of the entry.
        // The file must already exist, which is why the rows list it before the names that share
        // it.
        QCOMPARE(::link(QFile::encodeName(host.path(hardLink.last())).constData(),
                        QFile::encodeName(host.path(hardLink.first())).constData()),
                 0);
    }
}

// Follows symbolic links, so a symbolic link and a hard link both give the number of the file they
// lead to, while a copy gives its own.
ino_t inode(const QString &path)
{
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_ino;
}

// Sets mode 0444 on files that must already exist. The mode belongs to the file and not to a name,
// so a hard link made earlier becomes read-only with it.
void makeReadOnly(const Host &host, const QStringList &files)
{
    for (const QString &file : files)
        QVERIFY(QFile::setPermissions(host.path(file),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther));
}

} // namespace

void TestLinks::removalLeavesLinkedFilesAlone_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("readOnly");
    QTest::addColumn<int>("removal");

    // A read-only file that other names lead to goes as a name, its mode kept.
    const QString secret = elsewhere + "secret.dat";
    const struct
    {
        const char *name;
        QStringList entries;
    } cases[] = {
        {"hard link to a read-only file", {secret, productFolder + "data.bin => " + secret}},
        {"symbolic link to a read-only file", {secret, productFolder + "data.bin -> " + secret}},
        {"symbolic link to a folder",
         {secret, elsewhere + "inner/file.txt", productFolder + "Img -> " + elsewhere}},
    };
    const struct
    {
        const char *name;
        Removal removal;
    } removals[] = {{"plain removal", Removal::Plain},
                    {"removal before an upgrade", Removal::BeforeUpgradeWithService}};
    // Three layouts times two removals give six rows, each with the shared file read-only.
    for (const auto &entries : cases) {
        for (const auto &removal : removals)
            QTest::addRow("%s, %s", entries.name, removal.name)
                << entries.entries << QStringList {secret} << int(removal.removal);
    }
}

void TestLinks::removalLeavesLinkedFilesAlone()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, readOnly);
    QFETCH(int, removal);
    Host host;
    createEntries(host, entries + QStringList {productFolder + "QuorvelKeelview.exe"});
    makeReadOnly(host, readOnly);
    const QMap<QString, QString> before = outside(host);
    seedInstalledRecord("2.2.0.0", "1.1.0", host.path(productFolder));
    WorkerContext context;
    context.installFolder = host.path(productFolder);
    // The removal kind sets three fields together: a plain one gives SameVersion, 0 and
    // Uninstalling, one before an upgrade gives PayloadNewer, 1 and UpgradeRemoving.
    context.versionComparison = removal == int(Removal::Plain) ? SameVersion : PayloadNewer;
    context.serviceRecorded = removal == int(Removal::Plain) ? 0 : 1;
    context.setupState = removal == int(Removal::Plain) ? Uninstalling : UpgradeRemoving;
    UninstallThread worker(&context);

    runWorker(worker);

    QCOMPARE(outside(host), before);
    // Shows that the removal really ran, links included; the comparison above would also hold if
    // nothing had been removed.
    QVERIFY(!QFileInfo::exists(host.path(productFolder)));
}

void TestLinks::installationLeavesLinkedFilesAlone_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("state");

    const QString secret = elsewhere + "secret.dat";
    const QString setup = productFolder + "QuorvelKeelviewSetup.exe";
    QTest::addRow("earlier setup program a symbolic link")
        << QStringList {secret, setup + " -> " + secret} << int(InstallDone);
    // Moved aside as a name and deleted as one: the file it shares stays as it was.
    QTest::addRow("earlier setup program a hard link")
        << QStringList {secret, setup + " => " + secret} << int(InstallDone);
    // A link in place of the setup program lets the installation finish, but a link in place of a
    // folder on the way makes it fail. The slash is chopped because the link takes the folder's
    // own name.
    QTest::addRow("product folder a link")
        << QStringList {secret, elsewhere + "QuorvelKeelview.exe",
                        productFolder.chopped(1) + " -> " + elsewhere}
        << int(InstallFailed);
    QTest::addRow("company folder a link")
        << QStringList {secret, elsewhere + "Keelview/QuorvelKeelview.exe",
                        companyFolder.chopped(1) + " -> " + elsewhere}
        << int(InstallFailed);
    QTest::addRow("subfolder a link")
        << QStringList {secret, productFolder + "Img -> " + elsewhere} << int(InstallFailed);
}

void TestLinks::installationLeavesLinkedFilesAlone()
{
    QFETCH(QStringList, entries);
    QFETCH(int, state);
    Host host;
    createEntries(host, entries);
    // Comes before the snapshot, so that the owner-only mode is part of what must stay the same.
    QVERIFY(QFile::setPermissions(host.path(elsewhere + "secret.dat"), QFileDevice::ReadOwner));
    const QMap<QString, QString> before = outside(host);
    seedInstalledRecord("2.2.0.0", QString(), host.path(productFolder));
    WorkerContext context;
    context.settings->ReadSettings();
    context.setupState = Installing;
    InstallThread worker(&context);

    runWorker(worker);

    QCOMPARE(context.setupState.load(), state);
    QCOMPARE(outside(host), before);
    // Names below a linked product folder are those of the outside folder, which was compared
    // above.
    if (QFileInfo(host.path(productFolder.chopped(1))).isSymLink())
        return;
    // No copy of it: only the planted name itself may hold it.
    const QString secret = host.path(elsewhere + "secret.dat");
    for (const QString &file : filesBelow(host.path(productFolder))) {
        const QString path = host.path(productFolder + file);
        // A planted link has the secret's content and its inode, so it passes; a backup copy would
        // have the same content under another inode and fail.
        QVERIFY2(contentOf(path) != contentOf(secret) || inode(path) == inode(secret),
                 qPrintable(file));
    }
}

// The walk opens each folder once and acts on names inside it: a folder
// replaced by a link after it was listed is removed as a link.
void TestLinks::folderSwappedForALinkDuringTheWalkGoesAsALink()
{
    Host host;
    createEntries(
        host,
        {productFolder + "A/first.txt", productFolder + "B/second.txt", elsewhere + "kept.txt"});
    const QMap<QString, QString> before = outside(host);
    const QString folderB = host.path(productFolder + "B");
    bool swapped = false;
    // Waits for the walk to reach A/first.txt, then puts a link to the outside folder in B's
    // place. The flag turns true only when both the removal of B and the new link succeed, so
    // checking it later proves that the swap took place.
    const auto swapBeforeB = [&](const QString &path) {
        if (!swapped && path.endsWith(QLatin1String("/A/first.txt"))) {
            swapped = QDir(folderB).removeRecursively()
                && QFile::link(host.path(elsewhere.chopped(1)), folderB);
        }
        return false;
    };

    const QStringList left = Platform::removeTree(host.path(productFolder.chopped(1)), swapBeforeB);

    QVERIFY(swapped);
    QCOMPARE(left, QStringList());
    // If the walk had gone through the new link, kept.txt would be missing here.
    QCOMPARE(outside(host), before);
    QVERIFY(!QFileInfo::exists(host.path(productFolder)));
}

// The test class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestLinks)
#include "tst_links.moc"
