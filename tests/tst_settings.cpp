/*
 * Checks how Settings reads, writes and removes the installation record and the entry in the list
 * of installed programs, and how the journal takes a run back. The registry of a test lives in two
 * files of the HostFixture, one for the machine and one for the user, so results can be read
 * through RegistryKey or compared as file text. Tests seed keys where they need them and then call
 * Settings, which is reached through the WorkerContext; folder, culture and setup path are set on
 * that context beforehand.
 */
#include "platform/registrykey.h"
#include "registry/settings.h"
#include "registry/uninstallentry.h"
#include "testsupport/endtoend.h"
#include "testsupport/hostfixture.h"
#include "testsupport/recorder.h"
#include "testsupport/registryseed.h"
#include "testsupport/workercontext.h"

#include <QtTest>

using EndToEnd::keysWithValues;

#include <memory>

namespace {

// Ends in a backslash so that a key name can follow directly. uninstallPath has none in front and
// is used below plain SOFTWARE as well, in uninstallEntryPlace.
const QString wow = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\");
const QString uninstallPath =
    QStringLiteral("Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quor Vel Keelview");

QVariant valueAt(const QString &path, const QString &name)
{
    return RegistryKey::openPath(path)->value(name);
}

} // namespace

// The installation record and the entry in the list of installed programs.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingRecorded();
    void legacyRecord_data();
    void legacyRecord();
    void fallbackToCompanyWithoutSpace_data();
    void fallbackToCompanyWithoutSpace();
    void installedStateStoredAsText();
    void readingCreatesNoKey_data();
    void readingCreatesNoKey();
    void recordedVersion_data();
    void recordedVersion();
    void writtenRecord();
    void writtenRecordFile();
    void installSource_data();
    void installSource();
    void deleteSettingsKey_data();
    void deleteSettingsKey();
    void removeAllSettingsTwice();
    void uninstallEntryPlace_data();
    void uninstallEntryPlace();
    void estimatedSize_data();
    void estimatedSize();
    void removalTakesBothEntriesOnly();
    void failedRunPutsRecordsBack_data();
    void failedRunPutsRecordsBack();

private:
    void install();

    std::unique_ptr<HostFixture> host;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<WorkerContext> context;
    // Borrowed from context: valid from init until cleanup resets the context.
    Settings *settings = nullptr;
};

// The host comes first because the context takes its install folder from it. The culture is a
// recognisable one, de-DE, which writtenRecord then expects in the record.
void TestSettings::init()
{
    host = std::make_unique<HostFixture>();
    recorder = std::make_unique<Recorder>();
    context = std::make_unique<WorkerContext>();
    settings = context->settings;
    context->installFolder = host->installFolder();
    context->culture = QStringLiteral("de-DE");
}

// The context goes first, while the recorder and the host are still there.
void TestSettings::cleanup()
{
    context.reset();
    recorder.reset();
    host.reset();
}

// State 3 is set before writing; writtenRecord expects it as isInstalled, and a record holding 3
// is read back as installedState 3.
void TestSettings::install()
{
    settings->SetInstallState(3);
    settings->WriteSettings();
}

void TestSettings::nothingRecorded()
{
    // The leftover folder shows that reading clears installFolder even when nothing is found;
    // otherwise an old value could pass for a recorded one.
    context->installFolder = QStringLiteral("left over/");
    QVERIFY(!settings->ReadLegacySettings());
    settings->ReadSettings();
    QVERIFY(settings->currentVersion.isEmpty());
    QVERIFY(settings->currentServiceVersion.isEmpty());
    QVERIFY(settings->savedCulture.isEmpty());
    QCOMPARE(settings->installedState, 0);
    QVERIFY(context->installFolder.isEmpty());
}

// isInstalled decides whether the record counts: with 0 it is reported as not found although it
// has a version. The service version is looked for under CurrentSrvVersion, and ServiceVersion is
// accepted where that is missing.
void TestSettings::legacyRecord_data()
{
    QTest::addColumn<QVariantMap>("record");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("serviceVersion");
    QTest::addRow("installed") << QVariantMap {{"CurrentVersion", "1.9.0.0"},
                                               {"CurrentSrvVersion", "1.0"},
                                               {"isInstalled", 1},
                                               {"InstallPath", "C:/Old/Keelview/"}}
                               << true << "1.0";
    QTest::addRow("service under its old name") << QVariantMap {{"CurrentVersion", "1.9.0.0"},
                                                                {"ServiceVersion", "0.9"},
                                                                {"isInstalled", 1},
                                                                {"InstallPath", "C:/Old/Keelview/"}}
                                                << true << "0.9";
    QTest::addRow("not installed")
        << QVariantMap {{"CurrentVersion", "1.9.0.0"}, {"isInstalled", 0}} << false << "";
}

void TestSettings::legacyRecord()
{
    QFETCH(QVariantMap, record);
    QFETCH(bool, found);
    QFETCH(QString, serviceVersion);
    seedRegistry(RegistryKey::UserScope, QStringLiteral("ZQ"), record);
    QCOMPARE(settings->ReadLegacySettings(), found);
    QCOMPARE(settings->currentServiceVersion, serviceVersion);
    // init has filled installFolder, so an empty result shows that a rejected record clears it.
    QCOMPARE(context->installFolder, found ? QStringLiteral("C:/Old/Keelview/") : QString());
    if (!found) {
        seedInstalledRecord(QStringLiteral("2.0.0.0"));
        settings->ReadSettings();
        QCOMPARE(settings->currentVersion, QStringLiteral("2.0.0.0"));
        QCOMPARE(settings->installedState, 3);
    }
}

void TestSettings::fallbackToCompanyWithoutSpace_data()
{
    QTest::addColumn<int>("scope");
    QTest::addRow("user key") << int(RegistryKey::UserScope);
    QTest::addRow("machine key") << int(RegistryKey::MachineScope);
}

void TestSettings::fallbackToCompanyWithoutSpace()
{
    QFETCH(int, scope);
    // This record has no version and no state, so the other company key is used, and for the whole
    // record: fr-FR and C:/Fallback/Keelview/ come back, not it-IT and C:/Current/.
    seedRegistry(RegistryKey::MachineScope, QStringLiteral("Quor Vel"),
                 {{"CurrentCulture", "it-IT"}, {"InstallPath", "C:/Current/"}});
    seedRegistry(RegistryKey::Scope(scope), QStringLiteral("Quorvel"),
                 {{"CurrentVersion", "2.1.0.0"},
                  {"CurrentSrvVersion", "1.1"},
                  {"CurrentCulture", "fr-FR"},
                  {"isInstalled", 3},
                  {"InstallPath", "C:/Fallback/Keelview/"}});
    settings->ReadSettings();
    QCOMPARE(settings->currentVersion, QStringLiteral("2.1.0.0"));
    QCOMPARE(settings->currentServiceVersion, QStringLiteral("1.1"));
    QCOMPARE(settings->savedCulture, QStringLiteral("fr-FR"));
    QCOMPARE(settings->installedState, 3);
    QCOMPARE(context->installFolder, QStringLiteral("C:/Fallback/Keelview/"));
}

// The text "3" is read as the number 3, so a record that holds the state as a string still counts.
void TestSettings::installedStateStoredAsText()
{
    seedRegistry(RegistryKey::MachineScope, QStringLiteral("Quor Vel"),
                 {{"CurrentVersion", "2.3.1.0"}, {"isInstalled", "3"}});
    settings->ReadSettings();
    QCOMPARE(settings->installedState, 3);
}

void TestSettings::readingCreatesNoKey_data()
{
    QTest::addColumn<bool>("othersRecorded");
    QTest::addRow("empty registry") << false;
    QTest::addRow("other programs' keys") << true;
}

// A run that only reads, and is then cancelled, leaves the registry as it was;
// a key opened for reading takes no change.
void TestSettings::readingCreatesNoKey()
{
    QFETCH(bool, othersRecorded);
    if (othersRecorded) {
        seedRegistry(RegistryKey::UserScope, QStringLiteral("Other"), {{"Kept", "yes"}});
        seedRegistry(RegistryKey::MachineScope, QStringLiteral("Other"), {{"Kept", "yes"}});
    }
    // A file that does not exist reads as empty, so an empty registry gives just the separator.
    // The separator keeps bytes of one file from passing for bytes of the other.
    const auto bytes = [this] {
        QFile machine(host->machineRegistryFile());
        QFile user(host->userRegistryFile());
        machine.open(QIODevice::ReadOnly);
        user.open(QIODevice::ReadOnly);
        return machine.readAll() + '|' + user.readAll();
    };
    const QByteArray before = bytes();
    QVERIFY(!settings->ReadLegacySettings());
    settings->ReadSettings();
    const auto key = RegistryKey::openForReading(
        RegistryKey::MachineScope, QStringLiteral("Quor Vel"), QStringLiteral("Keelview"));
    // Both changes are tried on purpose on a key opened for reading; sync has to report failure
    // and the bytes must stay as they were.
    key->setValue(QStringLiteral("CurrentVersion"), QStringLiteral("9.9"));
    key->clear();
    QVERIFY(!key->sync());
    QCOMPARE(bytes(), before);
    // Equal bytes are not enough, since an empty file reads like none; with nothing seeded, the
    // machine file must not exist at all.
    QCOMPARE(QFileInfo::exists(host->machineRegistryFile()), othersRecorded);
}

// The version is read as it stands, in the user's record (legacy and
// fallback) as in the machine's: the comparison reads it as numbers, and only
// a file name keeps out what is not digits and dots.
void TestSettings::recordedVersion_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::addRow("four parts") << "2.3.1.0";
    QTest::addRow("five parts") << "1.2.3.4.5";
    QTest::addRow("parent folder") << "..\\..\\Windows\\evil";
    QTest::addRow("letters") << "2.3.1.0b";
    QTest::addRow("trailing newline") << "2.3.1.0\n";
}

void TestSettings::recordedVersion()
{
    QFETCH(QString, recorded);
    // The same text goes through both readers, so a reader that trims or rejects a value shows up:
    // the trailing newline, for one, has to survive twice.
    seedRegistry(RegistryKey::UserScope, QStringLiteral("ZQ"),
                 {{"CurrentVersion", recorded}, {"isInstalled", 3}});
    QVERIFY(settings->ReadLegacySettings());
    QCOMPARE(settings->currentVersion, recorded);
    seedInstalledRecord(recorded);
    settings->ReadSettings();
    QCOMPARE(settings->currentVersion, recorded);
}

void TestSettings::writtenRecord()
{
    // One file of 4096 bytes makes EstimatedSize 4, as it counts whole units of 1024 bytes.
    host->writeFile(QStringLiteral("Program Files (x86)/Quor Vel/Keelview/a.bin"),
                    QByteArray(4096, 'a'));
    install();
    const QString key = wow + QStringLiteral("Quor Vel\\Keelview");
    const QList<QPair<QString, QVariant>> expected {
        {"CurrentVersion", "2.3.1.0"},
        {"CurrentSrvVersion", "1.2.0"},
        {"isInstalled", 3},
        {"CurrentCulture", "de-DE"},
        {"InstallPath", host->installFolder()},
        {"IsCachePolicy", "0"},
        {"StartMinimized", "0"},
        {"StartWithWindows", "0"},
    };
    for (const auto &[name, value] : expected)
        QCOMPARE(valueAt(key, name), value);
    QCOMPARE(valueAt(key, "isInstalled").userType(), int(QMetaType::Int));

    const QString entry = wow + uninstallPath;
    // The record keeps the folder with forward slashes, while the uninstall entry has backslashes.
    // The folder ends in a separator, so the file name is appended directly.
    const QString folder =
        QString(host->installFolder()).replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString setupCopy = folder + QStringLiteral("QuorvelKeelviewSetup.exe");
    // absolutePath gives no trailing slash except for a root, so one is added here; installSource
    // covers the root.
    const QString ranFrom = QFileInfo(context->setupProgram).absolutePath() + QLatin1Char('/');
    // What deployment tools and the docs rely on; the rest as the table makes it.
    const QMap<QString, QVariant> relied {
        {"EstimatedSize", 4},
        {"DisplayName", "Quor Vel Keelview"},
        {"Publisher", "Quor Vel Corporation or its affiliates"},
        {"DisplayVersion", "2.3.1.0"},
        {"InstallSource", QString(ranFrom).replace(QLatin1Char('/'), QLatin1Char('\\'))},
        {"DisplayIcon", setupCopy},
        {"UninstallString", '"' + setupCopy + '"'},
        {"QuietUninstallString", '"' + setupCopy + "\" /uninstall /quiet"},
        {"InstallLocation", folder},
        {"InstallDate", QDate::currentDate().toString("yyyyMMdd")},
        {"VersionMajor", 2},
        {"VersionMinor", 3},
        {"NoModify", 1},
        {"NoRepair", 1},
    };
    // QVariant's == takes 4 for "4": the type is compared on its own.
    for (auto value = relied.begin(); value != relied.end(); ++value) {
        QCOMPARE(valueAt(entry, value.key()), value.value());
        QCOMPARE(valueAt(entry, value.key()).userType(), value.value().userType());
    }
    QStringList names;
    // Goes through the table that defines the entry: each value must have its declared type, and
    // the sorted lists then show that nothing is missing or extra. Order is left to
    // writtenRecordFile.
    for (const UninstallEntry::Value &value : UninstallEntry::values()) {
        const int type = value.type == UninstallEntry::Type::Number ? int(QMetaType::Int)
                                                                    : int(QMetaType::QString);
        QCOMPARE(valueAt(entry, value.name).userType(), type);
        names.append(value.name);
    }
    QStringList written = RegistryKey::openPath(entry)->allKeys();
    std::sort(names.begin(), names.end());
    std::sort(written.begin(), written.end());
    QCOMPARE(written, names);
}

// The file as Windows' registry tools read it: typed values in their order.
void TestSettings::writtenRecordFile()
{
    install();
    const QString text = host->readRegistryFile(host->machineRegistryFile());
    QVERIFY(text.startsWith(QStringLiteral("Windows Registry Editor Version 5.00\r\n")));
    // One continuous piece of text fixes the order as well as the types: a number is a dword with
    // eight hex digits, so 3 becomes 00000003, text is quoted and lines end in CRLF.
    const QString section =
        QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Quor Vel\\Keelview]\r\n"
                       "\"CurrentVersion\"=\"2.3.1.0\"\r\n"
                       "\"CurrentSrvVersion\"=\"1.2.0\"\r\n"
                       "\"isInstalled\"=dword:00000003\r\n"
                       "\"CurrentCulture\"=\"de-DE\"\r\n");
    QVERIFY2(text.contains(section), qPrintable(text));
    // No file was put into the install folder here, hence size 0.
    QVERIFY(text.contains(QStringLiteral("\"EstimatedSize\"=dword:00000000\r\n\"DisplayName\"")));
}

void TestSettings::installSource_data()
{
    QTest::addColumn<QString>("setupProgram");
    QTest::addColumn<QString>("installSource");
    // A root is the edge case: its path already is the separator, so adding another would give
    // two.
    QTest::addRow("a folder") << "/srv/downloads/QuorvelKeelviewSetup.exe"
                              << "\\srv\\downloads\\";
    QTest::addRow("a root") << "/QuorvelKeelviewSetup.exe"
                            << "\\";
}

// The folder the setup ran from, as Windows Installer keeps it: one
// trailing separator, a root's own included.
void TestSettings::installSource()
{
    QFETCH(QString, setupProgram);
    QFETCH(QString, installSource);
    context->setupProgram = setupProgram;
    install();
    QCOMPARE(valueAt(wow + uninstallPath, "InstallSource"), QVariant(installSource));
}

// Whether the company key goes depends on other subkeys, not on its values: CompanyValue alone
// does not hold it, but with another product below it both the key and that value stay.
void TestSettings::deleteSettingsKey_data()
{
    QTest::addColumn<bool>("otherProduct");
    QTest::addRow("company holds only the product") << false;
    QTest::addRow("company holds another product") << true;
}

void TestSettings::deleteSettingsKey()
{
    QFETCH(bool, otherProduct);
    seedInstalledRecord(QStringLiteral("2.3.1.0"));
    const QString company = wow + QStringLiteral("Quor Vel");
    RegistryKey::openPath(company)->setValue(QStringLiteral("CompanyValue"), 1);
    if (otherProduct)
        RegistryKey::openPath(company + QStringLiteral("\\Other"))
            ->setValue(QStringLiteral("Kept"), 1);
    settings->DeleteSettingsKey(QStringLiteral("Quor Vel"), QStringLiteral("Keelview"), true);
    const QStringList left = RegistryKey::openPath(wow)->childGroups();
    QCOMPARE(left.contains(QStringLiteral("Quor Vel")), otherProduct);
    if (otherProduct) {
        QCOMPARE(RegistryKey::openPath(company)->childGroups(), QStringList {"Other"});
        QCOMPARE(valueAt(company, "CompanyValue"), QVariant(1));
    }
}

// The second removal finds nothing left to take and must leave both files exactly as the first one
// did.
void TestSettings::removeAllSettingsTwice()
{
    seedInstalledRecord(QStringLiteral("2.3.1.0"));
    seedRegistry(RegistryKey::UserScope, QStringLiteral("ZQ"), {{"CurrentVersion", "1.0"}});
    seedRegistry(RegistryKey::UserScope, QStringLiteral("Quorvel"), {{"CurrentVersion", "1.5"}});
    RegistryKey::openPath(QStringLiteral("HKEY_CURRENT_USER\\Software\\Other\\Thing"))
        ->setValue(QStringLiteral("Kept"), 1);
    install();
    settings->RemoveAllSettings();
    const QString machineAfterFirst = host->readRegistryFile(host->machineRegistryFile());
    const QString userAfterFirst = host->readRegistryFile(host->userRegistryFile());
    settings->RemoveAllSettings();
    QCOMPARE(host->readRegistryFile(host->machineRegistryFile()), machineAfterFirst);
    QCOMPARE(host->readRegistryFile(host->userRegistryFile()), userAfterFirst);
    // The closing bracket ties the name to the end of a key heading, so the same text inside a
    // value does not count.
    for (const QString gone : {"Quor Vel", "Quorvel", "ZQ", "Quor Vel Keelview"})
        QVERIFY2(!machineAfterFirst.contains(gone + QStringLiteral("]")), qPrintable(gone));
    QVERIFY(!userAfterFirst.contains(QStringLiteral("ZQ")));
    QVERIFY(userAfterFirst.contains(QStringLiteral("[HKEY_CURRENT_USER\\Software\\Other\\Thing]")));
}

// The 32-bit row expects the entry without WOW6432Node, the three 64-bit kinds expect it below
// that key, and an unknown architecture gets no entry rather than a guessed place.
void TestSettings::uninstallEntryPlace_data()
{
    QTest::addColumn<int>("architecture");
    QTest::addColumn<QString>("entryKey"); // empty: no entry anywhere
    QTest::addRow("32-bit") << 0
                            << QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") + uninstallPath;
    QTest::addRow("64-bit") << 9 << wow + uninstallPath;
    QTest::addRow("Itanium") << 6 << wow + uninstallPath;
    QTest::addRow("ARM64") << 12 << wow + uninstallPath;
    QTest::addRow("unknown") << 0xffff << QString();
}

void TestSettings::uninstallEntryPlace()
{
    QFETCH(int, architecture);
    QFETCH(QString, entryKey);
    recorder->architecture = architecture;
    install();
    const QString text = host->readRegistryFile(host->machineRegistryFile());
    // Counting would reveal a second copy in the other place. The record's own key has a backslash
    // before its last word, not a space, so it is not counted.
    QCOMPARE(text.count(QStringLiteral("Quor Vel Keelview]")), entryKey.isEmpty() ? 0 : 1);
    if (!entryKey.isEmpty())
        QVERIFY(text.contains(QLatin1Char('[') + entryKey + QLatin1Char(']')));
}

void TestSettings::estimatedSize_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("kibibytes");
    // Whole units only: 1023 / 1024 gives 0 and 1024 / 1024 gives 1.
    QTest::addRow("1023 bytes") << 1023 << 0;
    QTest::addRow("1024 bytes") << 1024 << 1;
}

void TestSettings::estimatedSize()
{
    QFETCH(int, bytes);
    QFETCH(int, kibibytes);
    // The file lies in a subfolder and its name begins with a dot, so the sum has to go down into
    // folders and include hidden files.
    host->writeFile(QStringLiteral("Program Files (x86)/Quor Vel/Keelview/sub/.hidden"),
                    QByteArray(bytes, 'x'));
    install();
    QCOMPARE(valueAt(wow + uninstallPath, "EstimatedSize"), QVariant(kibibytes));
}

// Removal takes the product's own entry and the older one and leaves the neighbour; the second
// install then shows that an entry can be written again after a removal.
void TestSettings::removalTakesBothEntriesOnly()
{
    const QString prefix = wow + QStringLiteral("Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    RegistryKey::openPath(prefix + QStringLiteral("ZQ Keelview"))->setValue("DisplayName", "old");
    RegistryKey::openPath(prefix + QStringLiteral("Neighbour"))->setValue("DisplayName", "kept");
    install();
    settings->RemoveAllSettings();
    QCOMPARE(RegistryKey::openPath(prefix)->childGroups(), QStringList {"Neighbour"});
    install();
    const auto entry = RegistryKey::openPath(prefix + QStringLiteral("Quor Vel Keelview"));
    QCOMPARE(entry->value("DisplayVersion"), QVariant("2.3.1.0"));
}

void TestSettings::failedRunPutsRecordsBack_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("removedFirst");
    QTest::addRow("removed, then written") << true << true;
    // Without the removal's own undo behind it, the write's undo alone must
    // give back what it wrote over or put where nothing was.
    QTest::addRow("written over the record") << true << false;
    QTest::addRow("written where none was") << false << false;
}

// Records of every name and scope, a subkey, a DWORD, a value of the company
// key itself, the legacy entry and a neighbour: the run removes and writes
// them, and its undo gives each back.
void TestSettings::failedRunPutsRecordsBack()
{
    QFETCH(bool, recorded);
    QFETCH(bool, removedFirst);
    if (recorded)
        seedInstalledRecord(QStringLiteral("2.2.0.0"), QStringLiteral("1.1"),
                            host->installFolder());
    seedRegistry(RegistryKey::UserScope, QStringLiteral("ZQ"),
                 {{"CurrentVersion", "1.0"}, {"isInstalled", 3}, {"Window/Width", 640}});
    const QString entries = wow + QStringLiteral("Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    RegistryKey::openPath(entries + "ZQ Keelview")->setValue("DisplayName", "ZQ Keelview");
    if (recorded)
        RegistryKey::openPath(entries + "Quor Vel Keelview")->setValue("EstimatedSize", 12);
    RegistryKey::openPath(entries + "Neighbour")->setValue("DisplayName", "kept");
    RegistryKey::openPath(wow + "Quor Vel")->setValue("CompanyValue", 1);
    // Types that QSettings reads as something else come back as they were.
    const auto utf16 = [](const QString &text) {
        // The length comes from the string, so embedded NULs are kept: a, NUL, b, NUL, NUL are 5
        // units and 10 bytes. The constructor copies them, so the result does not depend on the
        // string passed in.
        return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    };
    // The explicit length matters where a NUL is inside: without the 3, the first array would end
    // before its first byte.
    const QVector<QPair<QString, RegistryKey::TypedValue>> typed {
        {"Binary", {3, QByteArray("\x00\x01\xfe", 3)}},
        {"Strings", {7, utf16(QStringLiteral("a\0b\0\0"))}},
        {"Quad", {11, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8)}},
        {"Expandable", {2, utf16(QStringLiteral("%ProgramFiles%\0"))}}};
    const auto userKey = RegistryKey::openPath("HKEY_CURRENT_USER\\Software\\Quorvel\\Keelview");
    for (const auto &[name, value] : typed)
        QVERIFY(userKey->setTypedValue(name, value));
    // Taken after the seeding and before the run, as this is what rollBack has to restore.
    const QStringList machineBefore =
        keysWithValues(host->readRegistryFile(host->machineRegistryFile()));
    const QStringList userBefore = keysWithValues(host->readRegistryFile(host->userRegistryFile()));

    if (removedFirst)
        settings->RemoveAllSettings();
    install();
    // Removal and write go through the same context, so a single rollBack of its journal has to
    // cover both.
    QVERIFY(context->journal.rollBack());

    QCOMPARE(keysWithValues(host->readRegistryFile(host->machineRegistryFile())), machineBefore);
    QCOMPARE(keysWithValues(host->readRegistryFile(host->userRegistryFile())), userBefore);
    // The expected side is a filled optional, so a missing value fails as well as one with another
    // type or other bytes.
    for (const auto &[name, value] : typed)
        QCOMPARE(userKey->typedValue(name), std::optional<RegistryKey::TypedValue>(value));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
