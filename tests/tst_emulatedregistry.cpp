/*
 * Exercises RegistryKey against the .reg files in which the emulated registry keeps one root each.
 * Some tests put a fixture file in place and read it through keys; others write through keys and
 * compare the file's bytes. init gives each run an empty host folder and a Recorder whose
 * architecture number decides whether machine paths below SOFTWARE move to WOW6432Node. Results
 * are mostly read through newly opened keys, and inner blocks set the moment at which a key
 * closes, because a cleared key is deleted just then.
 */
#include "platform/registrykey.h"
#include "testsupport/hostfixture.h"
#include "testsupport/recorder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

// The emulated registry: regedit's file format, QSettings' look-up and deletion
// rules, and where a 32-bit program's keys land.
class TestEmulatedRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsRegeditFiles_data();
    void readsRegeditFiles();
    void rewriteKeepsEveryKeyAndValue();
    void writesRegeditExportFormat();
    void valuesKeepTheirTypes_data();
    void valuesKeepTheirTypes();
    void lookupOrder_data();
    void lookupOrder();
    void keyPlacement_data();
    void keyPlacement();
    void pathsWithoutRoot_data();
    void pathsWithoutRoot();
    void clearedKeyGoesWhenClosed_data();
    void clearedKeyGoesWhenClosed();
    void closingClearedKeyKeepsLaterRemoval();
    void remove_data();
    void remove();
    void unchangedHiveIsNotWritten_data();
    void unchangedHiveIsNotWritten();
    void damagedFile_data();
    void damagedFile();
    void unreadableFileIsNeverReplaced();
    void windowsLimits_data();
    void windowsLimits();

private:
    static QByteArray fixture(const QString &name);
    // Fixtures go in as the HKEY_LOCAL_MACHINE file, so the tests that use them read machine
    // paths.
    void installMachineFile(const QString &fixtureName) const;
    QByteArray machineFileBytes() const;
    QByteArray keptDamagedBytes() const;

    // The recorder is made after the host and goes before it. cleanup keeps this order, and so
    // does the order of these two members, as members are destroyed last to first.
    std::unique_ptr<HostFixture> host;
    std::unique_ptr<Recorder> recorder;
};

namespace {

// These are the paths as a 32-bit program asks for them. With a 64-bit architecture set they lead
// to the keys below WOW6432Node.
const QString company = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Quor Vel");
const QString product = company + QStringLiteral("\\Keelview");

// Lets a data row say in one string how a key is opened: the two scope names go to open(), and
// other text is taken as a full path.
std::unique_ptr<RegistryKey> openKey(const QString &opened)
{
    if (opened == QLatin1String("machine scope"))
        return RegistryKey::open(RegistryKey::MachineScope, QStringLiteral("Quor Vel"),
                                 QStringLiteral("Keelview"));
    if (opened == QLatin1String("user scope"))
        return RegistryKey::open(RegistryKey::UserScope, QStringLiteral("Quor Vel"),
                                 QStringLiteral("Keelview"));
    return RegistryKey::openPath(opened);
}

// A forward slash in a name leads into a subkey, so "Keelview/Deep/Value" creates two levels of
// keys. The key closes on return, before the caller reads anything back.
void setValues(const QString &path, const QVariantMap &values)
{
    const auto key = RegistryKey::openPath(path);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        key->setValue(value.key(), value.value());
}

} // namespace

// Qt Test calls this before each data row as well as before each plain test, so no row meets files
// left by another.
void TestEmulatedRegistry::init()
{
    host = std::make_unique<HostFixture>();
    recorder = std::make_unique<Recorder>();
    // 0 is x86, where paths are not redirected. Tests that need a 64-bit machine set 9 before they
    // open a key.
    recorder->architecture = 0;
}

void TestEmulatedRegistry::cleanup()
{
    recorder.reset();
    host.reset();
}

QByteArray TestEmulatedRegistry::fixture(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("data/registry/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestEmulatedRegistry::installMachineFile(const QString &fixtureName) const
{
    const QByteArray bytes = fixture(fixtureName);
    // fixture() returns an empty array when the file cannot be opened. Stopping here keeps that
    // from being installed as an empty registry file.
    QVERIFY(!bytes.isEmpty());
    host->writeFile(QStringLiteral("registry/HKEY_LOCAL_MACHINE.reg"), bytes);
}

// Returns the raw bytes, so comparisons with a fixture also cover the encoding, the line ends and
// the order of keys and values.
QByteArray TestEmulatedRegistry::machineFileBytes() const
{
    QFile file(host->machineRegistryFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A null result means that no damaged copy could be opened, and the tests use isNull() to show
// that none was made.
QByteArray TestEmulatedRegistry::keptDamagedBytes() const
{
    QFile file(host->machineRegistryFile() + QStringLiteral(".damaged"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestEmulatedRegistry::readsRegeditFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    const QString exported = QStringLiteral("regedit-export.reg");
    QTest::addRow("string") << exported << product << "CurrentVersion" << QVariant("2.3.1.0");
    QTest::addRow("escapes") << exported << company << "Note" << QVariant("say \"hi\" in C:\\Temp");
    QTest::addRow("non-ASCII text")
        << exported << product << "Unicode" << QVariant(QStringLiteral("Grüße ✓ 日本"));
    QTest::addRow("dword") << exported << product << "isInstalled" << QVariant(3);
    // A dword is read into a signed 32-bit int, so 4294967295, or ffffffff in the file, comes back
    // as -1.
    QTest::addRow("dword above 2^31") << exported << product << "Negative" << QVariant(-1);
    QTest::addRow("expandable string") << exported << product << "Expanded" << QVariant("%TEMP%");
    // An unsupported type reads like a missing value, as an invalid QVariant, although the data
    // stays in the file.
    QTest::addRow("multi-string kept, not read") << exported << product << "Lines" << QVariant();
    QTest::addRow("binary kept, not read") << exported << product << "Blob" << QVariant();
    QTest::addRow("names ignore case")
        << exported << product << "currentversion" << QVariant("2.3.1.0");

    QTest::addRow("string ends at its first NUL")
        << QStringLiteral("nul-in-string.reg") << product << "Nul" << QVariant("before");

    const QString imported = QStringLiteral("importable.reg");
    QTest::addRow("LF line ends, short dword")
        << imported << product << "isInstalled" << QVariant(3);
    // The continued lines have to be joined before they give the text ABC. The row after this one
    // checks that parsing goes on at the right line.
    QTest::addRow("wrapped binary data") << imported << product << "Wrapped" << QVariant("ABC");
    QTest::addRow("value after wrapped data")
        << imported << product << "CurrentVersion" << QVariant("2.3.1.0");
    // The parser has to create a parent that it has not met yet, and to accept the root of a
    // section line in any case.
    QTest::addRow("child listed before parent, root in lower case")
        << imported << product + QStringLiteral("\\Sub") << "Deep" << QVariant("yes");
}

void TestEmulatedRegistry::readsRegeditFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    installMachineFile(file);

    const QVariant read = RegistryKey::openPath(path)->value(name);

    // Equality of QVariants can convert between types, so a value of the wrong type might still
    // pass the second comparison; the type is therefore checked by itself.
    QCOMPARE(read.userType(), expected.userType());
    QCOMPARE(read, expected);
}

// Types the registry model does not know, the default value and empty keys
// survive when the file is written again.
void TestEmulatedRegistry::rewriteKeepsEveryKeyAndValue()
{
    installMachineFile(QStringLiteral("regedit-export.reg"));
    const auto key = RegistryKey::openPath(product);
    key->setValue(QStringLiteral("Added"), 1);
    // Shows that setValue reached the disk with the key still open and no sync(). Without a real
    // write in between, the comparison below would prove nothing.
    QVERIFY(machineFileBytes() != fixture(QStringLiteral("regedit-export.reg")));

    key->remove(QStringLiteral("Added"));

    QCOMPARE(machineFileBytes(), fixture(QStringLiteral("regedit-export.reg")));
    // Data of an unsupported type does not count as damage, so no copy was set aside.
    QVERIFY(keptDamagedBytes().isNull());
}

void TestEmulatedRegistry::writesRegeditExportFormat()
{
    // On x64 the machine scope lies below WOW6432Node, so the expected file holds the redirected
    // path.
    recorder->architecture = 9;
    {
        const auto key = openKey(QStringLiteral("machine scope"));
        key->setValue(QStringLiteral("CurrentVersion"), QStringLiteral("2.3.1.0"));
        key->setValue(QStringLiteral("isInstalled"), 3);
        // Dwords are written as eight hexadecimal digits, so 10 must appear as 0000000a and not as
        // 00000010.
        key->setValue(QStringLiteral("EstimatedSize"), 10);
        key->setValue(QStringLiteral("InstallSource"),
                      QStringLiteral(
                          "C:\\Program Files (x86)\\Quor Vel\\Keelview\\QuorvelKeelviewSetup.exe"));
        // Quotes inside a string get a backslash in the file, and the backslashes of the path
        // above are doubled.
        key->setValue(QStringLiteral("Publisher"), QStringLiteral("\"Quor Vel\" Corporation"));
        key->sync();
    }

    QCOMPARE(machineFileBytes(), fixture(QStringLiteral("written.reg")));
    // The file was replaced whole, through a temporary file that is gone.
    QCOMPARE(QDir(host->root() + QStringLiteral("/registry")).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("HKEY_LOCAL_MACHINE.reg")));
}

void TestEmulatedRegistry::valuesKeepTheirTypes_data()
{
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QVariant>("expected");

    QTest::addRow("string") << QVariant("2.3.1.0") << QVariant("2.3.1.0");
    QTest::addRow("empty string") << QVariant(QString("")) << QVariant(QString(""));
    // The text ends in a backslash. Unless that one is doubled in the file, it would escape the
    // closing quote and the value would run on.
    QTest::addRow("backslashes and quotes")
        << QVariant("\\\\server\\\"share\"\\") << QVariant("\\\\server\\\"share\"\\");
    // The file format is made of lines, so a break inside a string must not be taken for the end
    // of the value.
    QTest::addRow("line breaks") << QVariant("one\r\ntwo\n") << QVariant("one\r\ntwo\n");
    QTest::addRow("int") << QVariant(3) << QVariant(3);
    QTest::addRow("negative int") << QVariant(-2) << QVariant(-2);
    // 4294967295 has the same 32 bits as -1, and a dword does not record whether it was signed.
    QTest::addRow("uint reads as int") << QVariant(4294967295u) << QVariant(-1);
    QTest::addRow("number in a string stays a string") << QVariant("3") << QVariant("3");
    // A type with no registry form of its own is stored as its text, so true comes back as the
    // string "true" and not as a bool.
    QTest::addRow("other types as text") << QVariant(true) << QVariant("true");
}

void TestEmulatedRegistry::valuesKeepTheirTypes()
{
    QFETCH(QVariant, written);
    QFETCH(QVariant, expected);
    // The temporary key closes at the end of this statement, so the read below goes through
    // another object.
    RegistryKey::openPath(product)->setValue(QStringLiteral("Value"), written);

    const QVariant read = RegistryKey::openPath(product)->value(QStringLiteral("Value"));

    QCOMPARE(read.userType(), expected.userType());
    QCOMPARE(read, expected);
}

void TestEmulatedRegistry::lookupOrder_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    // Each name is set in fewer places than the one before: a in all four keys, b in all but the
    // user's own key, c in the two machine keys, d in the machine defaults, e nowhere. The value
    // found therefore names the key that answered.
    const QString user = QStringLiteral("user scope");
    QTest::addRow("user: own key first") << user << "a" << QVariant("user product");
    QTest::addRow("user: then its defaults") << user << "b" << QVariant("user defaults");
    QTest::addRow("user: then the machine key") << user << "c" << QVariant("machine product");
    QTest::addRow("user: then the machine defaults") << user << "d" << QVariant("machine defaults");
    QTest::addRow("user: missing is invalid") << user << "e" << QVariant();
    const QString machine = QStringLiteral("machine scope");
    QTest::addRow("machine: own key first") << machine << "a" << QVariant("machine product");
    // b is also set in the user defaults, so a look-up that strayed into the user's keys would
    // return that text.
    QTest::addRow("machine: user keys not read") << machine << "b" << QVariant("machine product");
    QTest::addRow("machine: then its defaults") << machine << "d" << QVariant("machine defaults");
    QTest::addRow("machine: missing is invalid") << machine << "e" << QVariant();
}

// Set up by path on a 64-bit machine: scope and path must find the same keys.
void TestEmulatedRegistry::lookupOrder()
{
    QFETCH(QString, opened);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    // The setup below uses plain paths and these are redirected too. If scope and path were
    // redirected differently, the machine rows would find nothing.
    recorder->architecture = 9;
    const QString user = QStringLiteral("HKEY_CURRENT_USER\\Software\\Quor Vel\\");
    const QString machine = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Quor Vel\\");
    setValues(user + QStringLiteral("Keelview"), {{"a", "user product"}});
    // OrganizationDefaults is the key in which QSettings on Windows keeps the settings shared by
    // all of a company's programs.
    setValues(user + QStringLiteral("OrganizationDefaults"),
              {{"a", "user defaults"}, {"b", "user defaults"}});
    setValues(machine + QStringLiteral("Keelview"),
              {{"a", "machine product"}, {"b", "machine product"}, {"c", "machine product"}});
    setValues(machine + QStringLiteral("OrganizationDefaults"),
              {{"a", "machine defaults"},
               {"b", "machine defaults"},
               {"c", "machine defaults"},
               {"d", "machine defaults"}});

    QCOMPARE(openKey(opened)->value(name), expected);
}

void TestEmulatedRegistry::keyPlacement_data()
{
    // The processor architecture number that Windows reports, named in the scope rows. 0 and 5 are
    // 32-bit systems with a single view of SOFTWARE; 6, 9 and 12 redirect a 32-bit program.
    QTest::addColumn<int>("architecture");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");

    const QString machine = QStringLiteral("HKEY_LOCAL_MACHINE");
    const QString user = QStringLiteral("HKEY_CURRENT_USER");
    const QString plain = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Quor Vel\\Keelview");
    const QString redirected =
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Quor Vel\\Keelview");
    QTest::addRow("machine scope, x86") << 0 << "machine scope" << machine << plain;
    QTest::addRow("machine scope, ARM") << 5 << "machine scope" << machine << plain;
    QTest::addRow("machine scope, IA64") << 6 << "machine scope" << machine << redirected;
    QTest::addRow("machine scope, x64") << 9 << "machine scope" << machine << redirected;
    QTest::addRow("machine scope, ARM64") << 12 << "machine scope" << machine << redirected;
    // Redirection concerns the machine's SOFTWARE key; the user's Software key is shared by 32-bit
    // and 64-bit programs.
    QTest::addRow("user scope, x64")
        << 9 << "user scope" << user << "HKEY_CURRENT_USER\\Software\\Quor Vel\\Keelview";

    const QString entry =
        QStringLiteral("Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quor Vel Keelview");
    const QString entryPath = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") + entry;
    const QString redirectedEntryPath =
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\") + entry;
    QTest::addRow("path, x86") << 0 << entryPath << machine << entryPath;
    QTest::addRow("path, x64") << 9 << entryPath << machine << redirectedEntryPath;
    // A path that already names WOW6432Node must not get a second one.
    QTest::addRow("WOW6432Node path, x64")
        << 9 << redirectedEntryPath << machine << redirectedEntryPath;
    // On a 32-bit system WOW6432Node is a key name like any other and stays in the path.
    QTest::addRow("WOW6432Node path, x86")
        << 0 << redirectedEntryPath << machine << redirectedEntryPath;
    // Key names are matched without regard to case, and the section still carries the usual
    // capitals.
    QTest::addRow("lower-case software, x64")
        << 9 << "HKEY_LOCAL_MACHINE\\software\\wow6432node\\Quor Vel" << machine
        << "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Quor Vel";
    QTest::addRow("outside SOFTWARE, x64") << 9 << "HKEY_LOCAL_MACHINE\\SYSTEM\\Quor Vel" << machine
                                           << "HKEY_LOCAL_MACHINE\\SYSTEM\\Quor Vel";
    QTest::addRow("user path, x64") << 9 << "HKEY_CURRENT_USER\\Software\\Quor Vel" << user
                                    << "HKEY_CURRENT_USER\\Software\\Quor Vel";
}

void TestEmulatedRegistry::keyPlacement()
{
    QFETCH(int, architecture);
    QFETCH(QString, opened);
    QFETCH(QString, file);
    QFETCH(QString, section);
    recorder->architecture = architecture;

    openKey(opened)->setValue(QStringLiteral("v"), QStringLiteral("x"));

    const QString written = host->root() + QStringLiteral("/registry/") + file + ".reg";
    // The value line follows the section line directly, so finding this text proves that the value
    // lies in this key and not just somewhere in the file.
    const QString expected = QLatin1Char('[') + section + QStringLiteral("]\r\n\"v\"=\"x\"\r\n");
    QVERIFY2(host->readRegistryFile(written).contains(expected),
             qPrintable(host->readRegistryFile(written)));
    // A write creates the file of its own root and no other, and leaves no temporary file that
    // this listing would show.
    QCOMPARE(QDir(host->root() + QStringLiteral("/registry")).entryList(QDir::Files),
             QStringList(file + QStringLiteral(".reg")));
    QCOMPARE(openKey(opened)->value(QStringLiteral("v")), QVariant("x"));
}

void TestEmulatedRegistry::pathsWithoutRoot_data()
{
    QTest::addColumn<QString>("path");

    QTest::addRow("bare entry name") << "Quor Vel Keelview";
    // A section line inside a file may spell the root in lower case, but openPath takes it in
    // capitals only.
    QTest::addRow("root in lower case") << "hkey_local_machine\\SOFTWARE\\Quor Vel";
    QTest::addRow("root followed by more letters") << "HKEY_LOCAL_MACHINEX\\SOFTWARE\\Quor Vel";
    QTest::addRow("root with forward slash") << "HKEY_LOCAL_MACHINE/SOFTWARE/Quor Vel";
}

void TestEmulatedRegistry::pathsWithoutRoot()
{
    QFETCH(QString, path);
    // Gives the calls below something to hit: if a path were resolved to the company key after
    // all, v would be found and Keelview would be listed or removed.
    setValues(company, {{"v", "x"}, {"Keelview/w", "y"}});
    const QByteArray before = machineFileBytes();
    {
        const auto key = RegistryKey::openPath(path);
        QCOMPARE(key->value(QStringLiteral("v")), QVariant());
        QCOMPARE(key->childGroups(), QStringList());
        key->setValue(QStringLiteral("v"), QStringLiteral("changed"));
        key->remove(QStringLiteral("Keelview"));
        key->clear();
    }
    // The comparison waits until the key is closed, because clear() has its final effect at that
    // point.
    QCOMPARE(machineFileBytes(), before);
    QVERIFY(!QFile::exists(host->userRegistryFile()));
}

void TestEmulatedRegistry::clearedKeyGoesWhenClosed_data()
{
    QTest::addColumn<bool>("existed");
    QTest::addColumn<QString>("writtenAfterClear");
    QTest::addColumn<QStringList>("groupsAfterClose");

    const QStringList both {"Keelview", "Other"};
    const QStringList other {"Other"};
    QTest::addRow("key with values and subkeys") << true << QString() << other;
    QTest::addRow("key that did not exist") << false << QString() << other;
    // A value written after clear() does not save the key, while the subkey in the next row does.
    // This matches RegDeleteKey on Windows, which removes a key with its values but refuses one
    // that has subkeys.
    QTest::addRow("value written after clear") << true << "late" << other;
    QTest::addRow("subkey written after clear") << true << "Sub/late" << both;
}

// Until it is closed, a cleared key still counts as a subkey of its parent, even
// one it had to create: that keeps a company key that holds other products.
void TestEmulatedRegistry::clearedKeyGoesWhenClosed()
{
    QFETCH(bool, existed);
    QFETCH(QString, writtenAfterClear);
    QFETCH(QStringList, groupsAfterClose);
    recorder->architecture = 9;
    // The sibling stands for another product of the company; it keeps the parent key in use and
    // must come through unharmed.
    setValues(company + QStringLiteral("\\Other"), {{"Name", "other"}});
    if (existed)
        setValues(product, {{"CurrentVersion", "2.3.1.0"}, {"Sub/Deep", 1}});
    {
        // The key lives until the end of this block, so the checks inside see the state before
        // deletion and those after it see the result.
        const auto key = openKey(QStringLiteral("machine scope"));
        key->clear();
        key->sync();
        QCOMPARE(key->value(QStringLiteral("CurrentVersion")), QVariant());
        QCOMPARE(key->childGroups(), QStringList());
        // The cleared key is already empty when read through itself, yet its parent still lists
        // it, even after sync(). Both names come back in alphabetical order.
        QCOMPARE(RegistryKey::openPath(company)->childGroups(), QStringList({"Keelview", "Other"}));
        if (!writtenAfterClear.isEmpty())
            key->setValue(writtenAfterClear, 1);
    }
    QCOMPARE(RegistryKey::openPath(company)->childGroups(), groupsAfterClose);
    QCOMPARE(RegistryKey::openPath(company + QStringLiteral("\\Other"))->value("Name"),
             QVariant("other"));
}

// A key removed by another object while a cleared key below it is open stays
// removed when the cleared key closes.
void TestEmulatedRegistry::closingClearedKeyKeepsLaterRemoval()
{
    // Both keys get a value, so anything that returned after the removal would show as a group or
    // as a value.
    setValues(product, {{"CurrentVersion", "2.3.1.0"}});
    setValues(company, {{"CompanyValue", "c"}});
    {
        const auto key = openKey(QStringLiteral("machine scope"));
        key->clear();
        key->sync();
        // This takes away the parent of the open key, which has yet to carry out its own deletion
        // on closing.
        RegistryKey::openPath(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE"))
            ->remove(QStringLiteral("Quor Vel"));
    }
    // If closing created the path again in order to delete its last key, the company key would be
    // back here as an empty parent.
    QCOMPARE(RegistryKey::openPath(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE"))->childGroups(),
             QStringList());
    QCOMPARE(RegistryKey::openPath(company)->value(QStringLiteral("CompanyValue")), QVariant());
}

void TestEmulatedRegistry::remove_data()
{
    QTest::addColumn<QString>("name");
    // The values and subkeys that must be left after the removal, not the ones removed.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("groups");

    QTest::addRow("value") << "Version" << QStringList {"Both"}
                           << QStringList {"Both", "Keelview", "Spare"};
    QTest::addRow("subkey with its subtree")
        << "Keelview" << QStringList {"Version", "Both"} << QStringList {"Both", "Spare"};
    // Values and subkeys are separate in the registry, so one name can stand for both; remove()
    // takes the two together.
    QTest::addRow("value and subkey of one name")
        << "Both" << QStringList {"Version"} << QStringList {"Keelview", "Spare"};
    QTest::addRow("name in another case")
        << "keelview" << QStringList {"Version", "Both"} << QStringList {"Both", "Spare"};
    QTest::addRow("missing name") << "Missing" << QStringList {"Version", "Both"}
                                  << QStringList {"Both", "Keelview", "Spare"};
}

void TestEmulatedRegistry::remove()
{
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    QFETCH(QStringList, groups);
    // Creates two values, Version and Both, and three subkeys, Keelview, Both and Spare. Keelview
    // holds its value one level further down, in Deep.
    setValues(company,
              {{"Version", "1"},
               {"Both", "v"},
               {"Keelview/Deep/Value", 1},
               {"Both/Value", 2},
               {"Spare/Value", 3}});

    RegistryKey::openPath(company)->remove(name);

    const auto key = RegistryKey::openPath(company);
    for (const QString &value : {QStringLiteral("Version"), QStringLiteral("Both")})
        QCOMPARE(key->value(value).isValid(), values.contains(value));
    QCOMPARE(key->childGroups(), groups);
    // A removed subkey has to take its whole subtree along. Opening Deep by its full path would
    // reveal a key that had merely lost its parent.
    const bool deepKept = groups.contains(QStringLiteral("Keelview"));
    QCOMPARE(RegistryKey::openPath(product + QStringLiteral("\\Deep"))->value("Value").isValid(),
             deepKept);
}

void TestEmulatedRegistry::unchangedHiveIsNotWritten_data()
{
    QTest::addColumn<QString>("operation");

    QTest::addRow("read") << "read";
    QTest::addRow("same value again") << "set";
    QTest::addRow("remove a missing value") << "remove";
}

// The fixture is not in the form this program writes, so any write would show.
void TestEmulatedRegistry::unchangedHiveIsNotWritten()
{
    QFETCH(QString, operation);
    installMachineFile(QStringLiteral("importable.reg"));
    {
        const auto key = RegistryKey::openPath(product);
        // "set" writes the text that the fixture already holds, so it has to be recognised as no
        // change.
        if (operation == QLatin1String("read"))
            QVERIFY(key->value(QStringLiteral("CurrentVersion")).isValid());
        else if (operation == QLatin1String("set"))
            key->setValue(QStringLiteral("CurrentVersion"), QStringLiteral("2.3.1.0"));
        else
            key->remove(QStringLiteral("Missing"));
        // An explicit sync() with nothing changed must not write either, and neither must closing
        // the key just below.
        key->sync();
    }
    QCOMPARE(machineFileBytes(), fixture(QStringLiteral("importable.reg")));
}

void TestEmulatedRegistry::damagedFile_data()
{
    QTest::addColumn<QString>("file");
    // The remaining columns tell what can still be read: the company's subkeys, two values of the
    // product key and one of its sibling. An invalid QVariant means that the value is lost.
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QVariant>("currentVersion");
    QTest::addColumn<QVariant>("installed");
    QTest::addColumn<QVariant>("otherName");

    // When the header or the encoding is wrong, nothing in the file is used, as the empty group
    // list shows.
    QTest::addRow("regedit 4 header")
        << "wrong-header.reg" << QStringList() << QVariant() << QVariant() << QVariant();
    QTest::addRow("UTF-8 without byte-order mark")
        << "utf8-without-bom.reg" << QStringList() << QVariant() << QVariant() << QVariant();
    QTest::addRow("UTF-16 without byte-order mark")
        << "utf16-without-bom.reg" << QStringList() << QVariant() << QVariant() << QVariant();
    // Damage to one value costs that value alone: the rest of its key and the key after it are
    // still read.
    QTest::addRow("escape regedit does not write")
        << "odd-escapes.reg" << QStringList {"Keelview", "Other"} << QVariant("2.3.1.0")
        << QVariant() << QVariant("other");
    // UTF-16 text takes two bytes for each unit, so an odd count cannot be whole and the file is
    // refused altogether.
    QTest::addRow("odd byte count")
        << "odd-byte-count.reg" << QStringList() << QVariant() << QVariant() << QVariant();
    // What stands before the cut is kept. The value that was cut off is dropped rather than read
    // in part, and the sibling key is not there any more.
    QTest::addRow("truncated inside a value") << "truncated.reg" << QStringList {"Keelview"}
                                              << QVariant("2.3.1.0") << QVariant() << QVariant();
    // After a line that makes no sense, the values that follow are skipped until the next section
    // line, which is why the sibling key is read again.
    QTest::addRow("garbage lines end their key")
        << "garbage-lines.reg" << QStringList {"Keelview", "Other"} << QVariant("2.3.1.0")
        << QVariant() << QVariant("other");
}

// Damaged files keep what can be read safely and are not rewritten by reading.
// The next write keeps the damaged file whole beside a sound one, which holds
// what could be read.
void TestEmulatedRegistry::damagedFile()
{
    QFETCH(QString, file);
    QFETCH(QStringList, groups);
    QFETCH(QVariant, currentVersion);
    QFETCH(QVariant, installed);
    QFETCH(QVariant, otherName);
    installMachineFile(file);

    const auto key = RegistryKey::openPath(product);
    QCOMPARE(RegistryKey::openPath(company)->childGroups(), groups);
    QCOMPARE(key->value(QStringLiteral("Stray")), QVariant());
    QCOMPARE(key->value(QStringLiteral("CurrentVersion")), currentVersion);
    QCOMPARE(key->value(QStringLiteral("isInstalled")), installed);
    QCOMPARE(RegistryKey::openPath(company + QStringLiteral("\\Other"))->value("Name"), otherName);
    // Nothing has been written so far, so the damaged file must still be in place byte for byte.
    QCOMPARE(machineFileBytes(), fixture(file));

    // The first change triggers the replacement: the damaged bytes move to the .damaged file and a
    // sound file takes the old name.
    key->setValue(QStringLiteral("isInstalled"), 3);

    QVERIFY(host->readRegistryFile(host->machineRegistryFile())
                .startsWith(QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n")));
    QCOMPARE(RegistryKey::openPath(product)->value(QStringLiteral("isInstalled")), QVariant(3));
    QCOMPARE(RegistryKey::openPath(product)->value(QStringLiteral("CurrentVersion")),
             currentVersion);
    QCOMPARE(RegistryKey::openPath(company + QStringLiteral("\\Other"))->value("Name"), otherName);
    QCOMPARE(keptDamagedBytes(), fixture(file));

    // The file is sound by now, so a second write must neither overwrite the first copy nor add
    // another one.
    key->setValue(QStringLiteral("isInstalled"), 4);
    QCOMPARE(keptDamagedBytes(), fixture(file));
    QVERIFY(!QFile::exists(host->machineRegistryFile() + QStringLiteral(".damaged-2")));
}

// A file that is there but cannot be read is neither replaced nor taken as empty.
void TestEmulatedRegistry::unreadableFileIsNeverReplaced()
{
    // Writing a file below this name turns HKEY_LOCAL_MACHINE.reg into a folder. Opening it as a
    // file then fails for root too, which removing the read permission would not ensure.
    host->writeFile(QStringLiteral("registry/HKEY_LOCAL_MACHINE.reg/inside"), "kept");

    RegistryKey::openPath(product)->setValue(QStringLiteral("isInstalled"), 3);

    // The folder is the single entry, so the refused write left neither a temporary file nor a
    // damaged copy.
    QCOMPARE(QDir(host->root() + QStringLiteral("/registry"))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList(QStringLiteral("HKEY_LOCAL_MACHINE.reg")));
    QVERIFY(QFile::exists(host->machineRegistryFile() + QStringLiteral("/inside")));
}

namespace {

// Builds a whole file in memory: the header line, a blank line and the given sections, so the
// limits can be tried without huge fixtures.
QByteArray registryFile(const QString &sections)
{
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n") + sections;
    // The bytes ff fe mark little-endian UTF-16. utf16() yields units in the machine's own byte
    // order, so mark and text agree on a little-endian machine. Each unit is two bytes, hence the
    // doubled size.
    return QByteArray("\xff\xfe")
        + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The root is not counted as a level: nested(2) gives HKEY_LOCAL_MACHINE\k\k.
QString nested(int levels)
{
    return QStringLiteral("HKEY_LOCAL_MACHINE") + QStringLiteral("\\k").repeated(levels);
}

} // namespace

void TestEmulatedRegistry::windowsLimits_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size"); // of the value read, -1 when it is refused

    // Name and data go into the quotes as they are, so they must not contain quotes or
    // backslashes.
    const auto section = [](const QString &key, const QString &name, const QString &data) {
        return QLatin1Char('[') + key + QStringLiteral("]\r\n\"") + name + QStringLiteral("\"=\"")
            + data + QStringLiteral("\"\r\n\r\n");
    };
    // The expected size 4 is the length of "deep". The next row has one level more and expects a
    // refusal, so the two rows pin the limit exactly.
    QTest::addRow("512 levels") << registryFile(section(nested(512), "v", "deep")) << nested(512)
                                << "v" << 4;
    QTest::addRow("513 levels") << registryFile(section(nested(513), "v", "deep")) << nested(513)
                                << "v" << -1;
    // Code that calls itself once for each level could run out of stack on such a path; it has to
    // be refused like any other path that is too deep.
    QTest::addRow("100,000 levels")
        << registryFile(section(nested(100000), "v", "deep")) << nested(100000) << "v" << -1;
    QString siblings;
    // Counting down puts key1 at the very end, so the row passes only when all the unsorted input
    // before it has been worked through.
    for (int i = 20000; i > 0; --i)
        siblings += section(company + QStringLiteral("\\key") + QString::number(i), "v", "x");
    QTest::addRow("20,000 sibling keys in reverse order")
        << registryFile(siblings) << company + QStringLiteral("\\key1") << "v" << 1;
    // 10 << 20 is 10 times 1,048,576, so the string has 10,485,760 characters and takes twice as
    // many bytes in the file.
    const QString bigValue(10 << 20, QLatin1Char('x'));
    QTest::addRow("10 MB value") << registryFile(section(product, "Big", bigValue)) << product
                                 << "Big" << bigValue.size();
    // The longest key name that is accepted; the row after next adds one n to reach 256
    // characters.
    const QString longName(255, QLatin1Char('n'));
    QTest::addRow("key name of 255 characters")
        << registryFile(section(company + QLatin1Char('\\') + longName, "v", "x"))
        << company + QLatin1Char('\\') + longName << "v" << 1;
    QTest::addRow("key name of 256 characters")
        << registryFile(section(company + QLatin1Char('\\') + longName + 'n', "v", "x"))
        << company + QLatin1Char('\\') + longName + 'n' << "v" << -1;
    // The same pair of rows for value names: 16,383 characters are read and one more is refused.
    const QString longValueName(16383, QLatin1Char('n'));
    QTest::addRow("value name of 16,383 characters")
        << registryFile(section(product, longValueName, "x")) << product << longValueName << 1;
    QTest::addRow("value name of 16,384 characters")
        << registryFile(section(product, longValueName + 'n', "x")) << product
        << longValueName + 'n' << -1;
}

// What Windows allows is read; what lies beyond is refused like any line that
// cannot be read, and the file is kept when it is next written.
void TestEmulatedRegistry::windowsLimits()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(int, size);
    host->writeFile(QStringLiteral("registry/HKEY_LOCAL_MACHINE.reg"), file);

    const QVariant read = RegistryKey::openPath(path)->value(name);

    // An invalid value counts as -1, which keeps a refused value apart from an empty one, whose
    // size is 0.
    QCOMPARE(read.isValid() ? read.toString().size() : -1, size);
    // The company key can be written whether or not the tested key was accepted, so each row
    // forces the file to be written again.
    RegistryKey::openPath(company)->setValue(QStringLiteral("Written"), 1);
    // A copy must exist exactly when something was refused: none for size 4, one for size -1.
    QCOMPARE(keptDamagedBytes().isNull(), size >= 0);
    // Accepted keys and names also survive being written out, and a refused one does not turn up
    // in the new file.
    QCOMPARE(RegistryKey::openPath(path)->value(name).isValid(), size >= 0);
}

// These tests show no windows, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestEmulatedRegistry)
#include "tst_emulatedregistry.moc"
