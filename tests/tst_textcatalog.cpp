#include "testsupport/languagetable.h"
#include "ui/languagelist.h"
#include "ui/textcatalog.h"

#include <QTranslator>
#include <QtTest>

// The catalog's texts and the messages composed from them.
class TestTextCatalog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void englishMessages_data();
    void englishMessages();
    void languageNames_data();
    void languageNames();
    void translationWithoutPlaceholder();

private:
    // Installs the culture's catalog and loads the texts from it.
    TextCatalog catalogOf(const QString &culture);

    QTranslator translator;
};

namespace {

// The message named by the data row, as the window composes it.
QString composed(const TextCatalog &catalog, const QByteArray &message)
{
    if (message == "window title")
        return TextCatalog::windowTitle();
    if (message == "upgrade offer")
        return catalog.upgradeOffer(QStringLiteral("2.2.0.0"), QStringLiteral("2.3.1.0"));
    if (message == "newer-version refusal")
        return catalog.newerVersionRefusal(QStringLiteral("2.4.0.0"), QStringLiteral("2.3.1.0"));
    if (message == "install finished")
        return catalog.installFinished(QStringLiteral("2.3.1.0"));
    return QString();
}

} // namespace

TextCatalog TestTextCatalog::catalogOf(const QString &culture)
{
    if (!translator.load(culture + QStringLiteral(".qm"), QStringLiteral(":/Translations")))
        qFatal("no catalog for %s", qPrintable(culture));
    QCoreApplication::installTranslator(&translator);
    TextCatalog catalog;
    catalog.load();
    return catalog;
}

void TestTextCatalog::cleanup()
{
    QCoreApplication::removeTranslator(&translator);
}

void TestTextCatalog::englishMessages_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addRow("window title") << "Quor Vel Keelview Setup";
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
    QTest::addColumn<QStringList>("names");
    QTest::addRow("en-US") << "en-US"
                           << QStringList({"Čeština", "Dansk", "Nederlands", "English", "Français",
                                           "Deutsch", "Italiano", "日本語", "한국어", "Polski",
                                           "Português", "Pусский", "简体中文", "Español", "Svenskt",
                                           "繁體中文", "Türkçe"});
    QTest::addRow("es-ES, without names") << "es-ES" << languageKeys;
}

void TestTextCatalog::languageNames()
{
    QFETCH(QString, culture);
    QFETCH(QStringList, names);
    const LanguageList languages = buildLanguageList(catalogOf(culture));
    QStringList shown;
    QStringList codes;
    for (const auto &[name, code] : languages) {
        shown << name;
        codes << code;
    }
    QCOMPARE(shown, names);
    QCOMPARE(codes,
             QStringList({"cs-CZ", "da-DK", "nl-NL", "en-US", "fr-FR", "de-DE", "it-IT", "ja-JP",
                          "ko-KR", "pl-PL", "pt-PT", "ru-RU", "zh-CHS", "es-ES", "sv-SE", "zh-CHT",
                          "tr-TR"}));
}

// A translator may leave a value out; the message then goes without it.
void TestTextCatalog::translationWithoutPlaceholder()
{
    TextCatalog catalog = catalogOf(QStringLiteral("en-US"));
    catalog.IDS_TITLE_INSTALLATION = QStringLiteral("Thank you for downloading Keelview.");
    QCOMPARE(catalog.welcome(), QStringLiteral("Thank you for downloading Keelview."));
}

QTEST_GUILESS_MAIN(TestTextCatalog)
#include "tst_textcatalog.moc"
