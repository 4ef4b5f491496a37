/*
 * Feeds the two manifest readers, ReadManifestVersions and ParseManifest, with a resource archive
 * per case and checks both the result and what is left in the output. useManifest registers the
 * archive that supplies the manifest and cleanup takes it away again, so two cases do not overlap.
 * In the table-driven tests the outputs hold recognisable old values before the call; that way a
 * field left alone can be told from one that was emptied.
 */
#include "core/codehelper.h"
#include "core/filehelper.h"
#include "core/manifestrules.h"
#include "core/setupcontext.h"
#include "testsupport/workercontext.h"

#include <QResource>
#include <QtTest>

#include <algorithm>

namespace {

const QString keptAppVersion = QStringLiteral("0.0.0.1");
const QString keptServiceVersion = QStringLiteral("0.1");
// Filled by position, in the order of the fields in ManifestRules; keptRule is the same rule as
// ruleLines prints it, so the two have to change together.
const ManifestRules keptRules = {{"old.dll"}, {"old"}, {"old.dll"}, {"old"}, {"x86"}};
const QString keptRule = QStringLiteral("old.dll|old|old.dll|old|x86");

// One line per rule, "sourceName|sourceFolder|destinationName|destinationFolder|processor";
// a list shorter than the others shows as "<none>".
QStringList ruleLines(const ManifestRules &rules)
{
    const QList<QStringList> lists = {rules.sourceNames, rules.sourceFolders,
                                      rules.destinationNames, rules.destinationFolders,
                                      rules.processors};
    // Counting by the longest list makes a short one visible. With two source names and one source
    // folder, the second line carries the marker in its folder field instead of disappearing.
    int count = 0;
    for (const QStringList &list : lists)
        count = std::max(count, int(list.size()));
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        QStringList fields;
        for (const QStringList &list : lists)
            fields << list.value(i, QStringLiteral("<none>"));
        lines << fields.join(QLatin1Char('|'));
    }
    return lines;
}

} // namespace

// The manifest readers, each case a manifest of its own registered as ":/manifest.xml".
class TestManifest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void versions_data();
    void versions();
    void rules_data();
    void rules();
    void payloadRules();
    void nonAsciiValueIsNotKept();

private:
    // Registers the case's archive; an empty name leaves ":/manifest.xml" missing.
    bool useManifest(const QString &name);

    QString registered;
    // One context serves the whole class, so a test has to set the fields it checks before the
    // call, as versions does.
    WorkerContext window;
};

// False when the archive cannot be registered, for example when the environment variable does not
// name its folder. The name malformed becomes manifest-malformed.rcc in that folder.
bool TestManifest::useManifest(const QString &name)
{
    if (name.isEmpty())
        return true;
    registered = qEnvironmentVariable("KEELVIEW_TEST_RESOURCES")
        + QStringLiteral("/manifest-%1.rcc").arg(name);
    return QResource::registerResource(registered, QStringLiteral("/"));
}

// The archives supply the same manifest path, so one left registered could answer for the next
// case. Removal needs the path used for registering, which is why it is kept; the case without a
// manifest has none and is skipped.
void TestManifest::cleanup()
{
    if (!registered.isEmpty())
        QResource::unregisterResource(registered, QStringLiteral("/"));
    registered.clear();
}

void TestManifest::versions_data()
{
    QTest::addColumn<QString>("manifest");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("appVersion");
    QTest::addColumn<QString>("serviceVersion");
    QTest::addRow("payload") << "payload" << true << "2.3.1.0"
                             << "1.2.0";
    // An absent app_version leaves the old value and the call still succeeds, but an absent
    // srv_version, further down, clears its field. An empty app_version fails, and the service
    // version then keeps its old value.
    QTest::addRow("app_version absent")
        << "app-version-absent" << true << keptAppVersion << "1.2.0";
    QTest::addRow("app_version empty") << "app-version-empty" << false << "" << keptServiceVersion;
    QTest::addRow("srv_version absent") << "srv-version-absent" << true << "2.3.1.0"
                                        << "";
    QTest::addRow("other root") << "other-root" << true << keptAppVersion << keptServiceVersion;
    QTest::addRow("tab and line feed") << "tab-and-line-feed" << true << "2.3.1.0"
                                       << "1.2.0";
    QTest::addRow("malformed") << "malformed" << false << keptAppVersion << keptServiceVersion;
    QTest::addRow("missing") << "" << false << keptAppVersion << keptServiceVersion;
}

void TestManifest::versions()
{
    QFETCH(QString, manifest);
    QFETCH(bool, result);
    QFETCH(QString, appVersion);
    QFETCH(QString, serviceVersion);
    QVERIFY(useManifest(manifest));
    window.payloadAppVersion = keptAppVersion;
    window.payloadServiceVersion = keptServiceVersion;
    CodeHelper helper(&window);
    QCOMPARE(helper.ReadManifestVersions(), result);
    QCOMPARE(window.payloadAppVersion, appVersion);
    QCOMPARE(window.payloadServiceVersion, serviceVersion);
}

void TestManifest::rules_data()
{
    QTest::addColumn<QString>("manifest");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("rules");
    const QString platforms =
        QStringLiteral("qwindows.dll|app/platforms|qwindows.dll|platforms|na");
    const QString smart = QStringLiteral("*.xml|smart|*.xml|smart|na");
    const QString usbConfig = QStringLiteral("usb_config.xml|infos|usb_config.xml||na");
    QTest::addRow("foreign element after the first rule")
        << "foreign-element-after-first-rule" << true << QStringList {platforms, smart};
    QTest::addRow("rule without destination-folder")
        << "rule-without-destination-folder" << true << QStringList {platforms, smart};
    // An empty destination folder is a value, not a gap: the field is empty and the processor
    // still lines up. Both ways of writing it give the same rule.
    QTest::addRow("empty destination-folder tag")
        << "destination-folder-empty-tag" << true << QStringList {usbConfig};
    QTest::addRow("destination-folder opened and closed")
        << "destination-folder-open-close" << true << QStringList {usbConfig};
    QTest::addRow("tab and line feed")
        << "tab-and-line-feed" << true
        << QStringList {"qsvgicon.dll|app/iconengines|qsvgicon.dll|iconengines|na"};
    // A failure mid-way does not restore the output: the old rule is gone and the rule read before
    // the empty name remains. With another root, malformed text or no manifest, the old rule stays
    // untouched.
    QTest::addRow("empty source-name mid-way")
        << "source-name-empty" << false << QStringList {platforms};
    QTest::addRow("empty destination-name mid-way")
        << "destination-name-empty" << false << QStringList {platforms};
    QTest::addRow("other root") << "other-root" << false << QStringList {keptRule};
    QTest::addRow("malformed") << "malformed" << false << QStringList {keptRule};
    QTest::addRow("missing") << "" << false << QStringList {keptRule};
}

void TestManifest::rules()
{
    QFETCH(QString, manifest);
    QFETCH(bool, result);
    QFETCH(QStringList, rules);
    QVERIFY(useManifest(manifest));
    ManifestRules parsed = keptRules;
    QCOMPARE(FileHelper(&window).ParseManifest(parsed), result);
    QCOMPARE(ruleLines(parsed), rules);
}

void TestManifest::payloadRules()
{
    QVERIFY(useManifest(QStringLiteral("payload")));
    ManifestRules parsed;
    QVERIFY(FileHelper(&window).ParseManifest(parsed));
    const QStringList lines = ruleLines(parsed);
    QCOMPARE(lines.size(), 25);
    QVERIFY(lines.filter(QStringLiteral("<none>")).isEmpty());
    // Rules 0 to 19 name a destination folder, and rules 20 to 24 have an empty one.
    for (int rule = 0; rule < 25; ++rule)
        QCOMPARE(parsed.destinationFolders.at(rule).isEmpty(), rule >= 20);
    QCOMPARE(parsed.processors.count(QStringLiteral("na")), 25);
    QCOMPARE(lines.at(1),
             QStringLiteral("qsvgicon.dll|app/iconengines|qsvgicon.dll|iconengines|na"));
    QCOMPARE(
        lines.at(15),
        QStringLiteral("*|Img/to-esp/boot/grub/x86_64-efi|*|Img/to-esp/boot/grub/x86_64-efi|na"));
}

// The text passes through Latin-1 on its way to the XML reader.
void TestManifest::nonAsciiValueIsNotKept()
{
    QVERIFY(useManifest(QStringLiteral("non-ascii-value")));
    ManifestRules parsed;
    QVERIFY(FileHelper(&window).ParseManifest(parsed));
    QCOMPARE(parsed.destinationFolders.size(), 1);
    // Two facts are fixed: the ASCII part comes through, and the whole does not equal the
    // original. What takes the place of the accented letter is left open.
    QVERIFY(parsed.destinationFolders.first() != QStringLiteral("Café"));
    QVERIFY(parsed.destinationFolders.first().startsWith(QStringLiteral("Caf")));
}

// A core application without a GUI is enough, as no widget is created here.
QTEST_GUILESS_MAIN(TestManifest)
#include "tst_manifest.moc"
