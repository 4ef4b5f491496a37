/*
 * Compares composed setup messages, language names and culture lookups with literal expected
 * values, mostly one data row per case. The tests that need texts go through one helper, which
 * loads a culture's translation into a translator shared by the whole class, installs it in the
 * application and only then fills a catalog. After each row the translator is taken out again, so
 * no row sees the language of the one before. The two culture lookups are free functions tested
 * without a catalog: one falls back to en-US, the other answers unusable input with an empty
 * string.
 */
#include "testsupport/languagetable.h"
#include "ui/languagelist.h"
#include "ui/textcatalog.h"

#include <QTranslator>
#include <QtTest>

// The catalog's texts, the messages composed from them and the choice of a
// catalog for a culture or locale.
class TestTextCatalog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data, and runs it once per row
    // added there.
    void englishMessages_data();
    void englishMessages();
    void languageNames_data();
    void languageNames();
    void translationWithoutPlaceholder();
    void nearestCulture_data();
    void nearestCulture();
    void typedCulture_data();
    void typedCulture();
    void versionsAreInsertedAsText_data();
    void versionsAreInsertedAsText();

private:
    // Installs the culture's catalog and loads the texts from it.
    TextCatalog catalogOf(const QString &culture);

    // A member because the application keeps only a pointer to an installed translator, and a
    // translator local to catalogOf would be gone when that returns. Each load replaces what the
    // previous one held.
    QTranslator translator;
};

namespace {

// The message named by the data row, as the window composes it.
QString composed(const TextCatalog &catalog, const QByteArray &message)
{
    // The title comes from a static function, so it takes nothing from the catalog passed in.
    if (message == "window title")
        return TextCatalog::windowTitle();
    if (message == "upgrade offer")
        return catalog.upgradeOffer(QStringLiteral("2.2.0.0"), QStringLiteral("2.3.1.0"));
    if (message == "newer-version refusal")
        return catalog.newerVersionRefusal(QStringLiteral("2.4.0.0"), QStringLiteral("2.3.1.0"));
    if (message == "install finished")
        return catalog.installFinished(QStringLiteral("2.3.1.0"));
    // A row name that matches no branch gives a null string, which equals none of the expected
    // texts, so a misspelt name fails its row.
    return QString();
}

} // namespace

TextCatalog TestTextCatalog::catalogOf(const QString &culture)
{
    // For en-US this reads en-US.qm from the resource folder. A missing catalog ends the whole
    // program, since QVERIFY returns without a value and so can't be used in a function that
    // returns one.
    if (!translator.load(culture + QStringLiteral(".qm"), QStringLiteral(":/Translations")))
        qFatal("no catalog for %s", qPrintable(culture));
    // Must come before the texts are loaded, or they would be looked up without this culture's
    // translation.
    QCoreApplication::installTranslator(&translator);
    TextCatalog catalog;
    catalog.load();
    return catalog;
}

void TestTextCatalog::cleanup()
{
    // Qt Test calls this after every row, also when a check failed and left the test early. For
    // rows that installed nothing the call has no effect.
    QCoreApplication::removeTranslator(&translator);
}

void TestTextCatalog::englishMessages_data()
{
    // The row's name is the second input: it selects the message in composed, so the two spellings
    // must agree.
    QTest::addColumn<QString>("expected");
    QTest::addRow("window title") << "Quor Vel Keelview Setup";
    // The trailing space belongs to the text, as the comparison is exact.
    QTest::addRow("upgrade offer")
        << "Quor Vel Keelview 2.2.0.0 has been detected on this system. The Quor Vel Keelview "
           "installer will uninstall the current version and install version 2.3.1.0 ";
    // The company finds no placeholder left and is dropped.
    QTest::addRow("newer-version refusal")
        << "<br><br> Keelview version 2.4.0.0 is already installed. <br><br> You must uninstall "
           "it before you can install version 2.3.1.0.";
    QTest::addRow("install finished") << "Quor Vel Keelview version 2.3.1.0 was successfully "
                                         "installed.\n\nClick on the Finish button to run the "
                                         "application.\n";
}

void TestTextCatalog::englishMessages()
{
    QFETCH(QString, expected);
    const TextCatalog catalog = catalogOf(QStringLiteral("en-US"));
    QCOMPARE(composed(catalog, QTest::currentDataTag()), expected);
}

void TestTextCatalog::languageNames_data()
{
    QTest::addColumn<QString>("culture");
    for (const QString &culture : cultures)
        QTest::addRow("%s", qPrintable(culture)) << culture;
}

// Each language is named in its own words whatever language the window
// speaks, so that a user finds their own in the box.
void TestTextCatalog::languageNames()
{
    QFETCH(QString, culture);
    // The list is built while the row's language is installed, yet the expected names are the same
    // for each row.
    const LanguageList languages = buildLanguageList(catalogOf(culture));
    QStringList shown;
    QStringList codes;
    for (const auto &[name, code] : languages) {
        shown << name;
        codes << code;
    }
    // List comparison includes the order, so ownNames and cultures must stay parallel: the name at
    // an index belongs to the code at that index.
    QCOMPARE(shown, ownNames);
    QCOMPARE(codes, cultures);
}

// A translator may leave a value out; the message then goes without it.
void TestTextCatalog::translationWithoutPlaceholder()
{
    TextCatalog catalog = catalogOf(QStringLiteral("en-US"));
    // Overwrites the loaded text in this copy only, so the other tests still see the real
    // translation.
    catalog.IDS_TITLE_INSTALLATION = QStringLiteral("Thank you for downloading Keelview.");
    QCOMPARE(catalog.welcome(), QStringLiteral("Thank you for downloading Keelview."));
}

void TestTextCatalog::nearestCulture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("culture");
    for (const QString &culture : cultures)
        QTest::addRow("%s, supported", qPrintable(culture)) << culture << culture;
    // Chinese by country or script.
    QTest::addRow("zh_CN") << "zh_CN"
                           << "zh-CHS";
    QTest::addRow("zh_SG") << "zh_SG"
                           << "zh-CHS";
    QTest::addRow("zh_Hans") << "zh_Hans"
                             << "zh-CHS";
    // With neither country nor script, Chinese goes to the simplified catalog.
    QTest::addRow("zh") << "zh"
                        << "zh-CHS";
    QTest::addRow("zh_TW") << "zh_TW"
                           << "zh-CHT";
    QTest::addRow("zh_HK") << "zh_HK"
                           << "zh-CHT";
    QTest::addRow("zh_MO") << "zh_MO"
                           << "zh-CHT";
    QTest::addRow("zh_Hant") << "zh_Hant"
                             << "zh-CHT";
    QTest::addRow("zh-Hant-HK") << "zh-Hant-HK"
                                << "zh-CHT";
    // Another country of a supported language.
    QTest::addRow("en_GB") << "en_GB"
                           << "en-US";
    QTest::addRow("de_AT") << "de_AT"
                           << "de-DE";
    QTest::addRow("de-CH") << "de-CH"
                           << "de-DE";
    QTest::addRow("pt_BR") << "pt_BR"
                           << "pt-PT";
    QTest::addRow("es_MX") << "es_MX"
                           << "es-ES";
    QTest::addRow("fr_CA") << "fr_CA"
                           << "fr-FR";
    QTest::addRow("sv_FI") << "sv_FI"
                           << "sv-SE";
    QTest::addRow("nl_BE") << "nl_BE"
                           << "nl-NL";
    // The code set is passed over here, whereas typedCulture refuses the same name.
    QTest::addRow("with a code set") << "de_DE.UTF-8"
                                     << "de-DE";
    // A supported code written in another case.
    QTest::addRow("en-us") << "en-us"
                           << "en-US";
    QTest::addRow("ZH-CHT") << "ZH-CHT"
                            << "zh-CHT";
    // Nothing to go by.
    QTest::addRow("C") << "C"
                       << "en-US";
    QTest::addRow("xx_YY") << "xx_YY"
                           << "en-US";
    QTest::addRow("%s, no catalog of its language", qPrintable(unsupportedLocaleName()))
        << unsupportedLocaleName() << "en-US";
    QTest::addRow("empty") << ""
                           << "en-US";
    // The answer is one of the known cultures, never a piece of the input, which matters because a
    // culture becomes part of a file name, as in catalogOf.
    QTest::addRow("absolute path") << "/home/user/evil"
                                   << "en-US";
    QTest::addRow("Windows path") << "C:\\Users\\Public\\evil"
                                  << "en-US";
    QTest::addRow("relative path") << "../../evil"
                                   << "en-US";
    // Read by its language; the rest goes nowhere.
    QTest::addRow("code with a path behind it") << "de-DE/../../evil"
                                                << "de-DE";
}

void TestTextCatalog::nearestCulture()
{
    QFETCH(QString, name);
    QFETCH(QString, culture);
    // The leading colons are needed: inside the class the plain name finds this test slot, which
    // takes no argument.
    QCOMPARE(::nearestCulture(name), culture);
}

void TestTextCatalog::typedCulture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("culture"); // empty: refused
    for (const QString &culture : cultures)
        QTest::addRow("%s, supported", qPrintable(culture)) << culture << culture;
    QTest::addRow("another case") << "zh-chs"
                                  << "zh-CHS";
    QTest::addRow("a language alone") << "de"
                                      << "de-DE";
    QTest::addRow("another country") << "de-AT"
                                     << "de-DE";
    // Three digits pass as a region, while three letters, as in de-DEU below, do not.
    QTest::addRow("a region by number") << "es_419"
                                        << "es-ES";
    QTest::addRow("a script and a country") << "zh_Hant_HK"
                                            << "zh-CHT";
    QTest::addRow("a script alone") << "zh-Hans"
                                    << "zh-CHS";
    QTest::addRow("%s, no language of the setup", qPrintable(unsupportedLocaleName()))
        << unsupportedLocaleName() << "";
    QTest::addRow("empty") << ""
                           << "";
    QTest::addRow("a code and a dash") << "de-"
                                       << "";
    // Three characters and 4997 more make a name of 5000, which must be refused whole and not cut
    // down to de.
    QTest::addRow("a code and letters") << "de-" + QString(4997, 'x') << "";
    QTest::addRow("a code set") << "de_DE.UTF-8"
                                << "";
    QTest::addRow("a modifier") << "de_DE@euro"
                                << "";
    QTest::addRow("a path behind a code") << "de-DE/../../evil"
                                          << "";
    QTest::addRow("a space behind a code") << "de-DE "
                                           << "";
    // A pattern that ends in a dollar sign would let this through, because that also matches just
    // before a final newline.
    QTest::addRow("a newline behind a code") << "de-DE\n"
                                             << "";
    QTest::addRow("a country too long") << "de-DEU"
                                        << "";
    // The é is a letter in Unicode but not one of the ASCII letters that codes are made of.
    QTest::addRow("other letters") << QString::fromUtf8("dé-DE") << "";
}

// What an administrator types is a culture or a locale name as it is, never
// one with something behind it that a lenient reading would pass over.
void TestTextCatalog::typedCulture()
{
    QFETCH(QString, name);
    QFETCH(QString, culture);
    QCOMPARE(::typedCulture(name), culture);
}

void TestTextCatalog::versionsAreInsertedAsText_data()
{
    QTest::addColumn<QString>("installedVersion");
    QTest::addColumn<QString>("expected");

    // Only the installed version is left open; the new version is already written in, so building
    // the expected text takes a single replacement.
    const QString offer = QStringLiteral(
        "Quor Vel Keelview %1 has been detected on this system. The Quor Vel Keelview installer "
        "will uninstall the current version and install version 2.3.1.0 ");
    // These values expose replacement in two passes. In a text "%1 to %2", inserting "%2" first
    // gives "%2 to %2", and the second pass would then overwrite both. The row name goes through
    // "%s" so that its percent sign isn't read as a format.
    for (const char *version : {"%1", "%2", "%3 %4", "%", "%99"})
        QTest::addRow("%s", version) << version << offer.arg(version);
}

// The installed version comes from a record that anyone may write: any
// placeholder in it stays text.
void TestTextCatalog::versionsAreInsertedAsText()
{
    QFETCH(QString, installedVersion);
    QFETCH(QString, expected);
    const TextCatalog catalog = catalogOf(QStringLiteral("en-US"));

    QCOMPARE(catalog.upgradeOffer(installedVersion, QStringLiteral("2.3.1.0")), expected);
    // Only the part around the version is checked here. For "%2" it must read "version %2 is", so
    // the words on both sides show that the value arrived unchanged.
    QVERIFY(catalog.newerVersionRefusal(installedVersion, QStringLiteral("2.3.1.0"))
                .contains(QStringLiteral("version ") + installedVersion + QStringLiteral(" is")));
}

// No window is opened, so a core application is enough; one must exist for the translator to be
// installed in.
QTEST_GUILESS_MAIN(TestTextCatalog)
#include "tst_textcatalog.moc"
