#include "app/mainwindow.h"
#include "core/productnames.h"
#include "testsupport/hostfixture.h"
#include "testsupport/languagetable.h"
#include "testsupport/recorder.h"
#include "testsupport/registryseed.h"
#include "testsupport/widgetfinder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QStringList catalogsWithNames = {"cs-CZ", "da-DK", "de-DE", "en-US", "fr-FR", "nl-NL"};

// A culture's catalog read on its own, apart from the window; a missing
// catalog or message gives the key, as it does in the window.
class Catalog
{
public:
    explicit Catalog(const QString &culture)
    {
        loaded = translator.load(culture + QStringLiteral(".qm"), QStringLiteral(":/Translations"));
    }

    bool isLoaded() const { return loaded; }

    QString text(const QString &key) const
    {
        const QString found = translator.translate("MainWindow", qPrintable(key));
        return found.isEmpty() ? key : found;
    }

    // The texts a language change re-applies, in the order of shownTexts().
    QStringList windowTexts() const
    {
        return {text(QStringLiteral("IDS_KEELVIEW_SETUP")).arg(ProductNames::company),
                text(QStringLiteral("IDS_TITLE_INSTALLATION")).arg(ProductNames::company),
                text(QStringLiteral("IDS_INSTALL")),
                text(QStringLiteral("IDS_CANCEL")),
                text(QStringLiteral("IDS_VERSION")) + QStringLiteral(": 2.3.1.0"),
                releaseNotesPrefix + text(QStringLiteral("IDS_VIEW_RELEASE_NOTES"))
                    + QStringLiteral("</a>"),
                text(QStringLiteral("IDS_SELECT_LANGUAGE"))};
    }

    QStringList languageNames() const
    {
        QStringList names;
        for (const QString &key : languageKeys)
            names << text(key);
        return names;
    }

private:
    QTranslator translator;
    bool loaded = false;
};

} // namespace

// The window's languages: the start-up culture and changes through the language box.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsInCulture_data();
    void startsInCulture();
    void switching_data();
    void switching();

private:
    void createWindow(const QString &culture);
    template<typename T> T *widget(const char *name) const
    {
        return findWidget<T>(window.get(), name);
    }
    QStringList shownTexts() const;
    QStringList boxNames() const;

    std::unique_ptr<HostFixture> host;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<MainWindow> window;
};

void TestLanguages::init()
{
    host = std::make_unique<HostFixture>();
    recorder = std::make_unique<Recorder>();
}

void TestLanguages::cleanup()
{
    window.reset();
    recorder.reset();
    host.reset();
}

void TestLanguages::createWindow(const QString &culture)
{
    seedCulture(culture);
    window = std::make_unique<MainWindow>();
    window->show();
}

QStringList TestLanguages::shownTexts() const
{
    return {window->windowTitle(),
            widget<QLabel>("messageLabel")->text(),
            widget<QPushButton>("butAction")->text(),
            widget<QPushButton>("butAction_2")->text(),
            widget<QLabel>("versionLabel")->text(),
            widget<QLabel>("releaseNotesLink")->text(),
            widget<QLabel>("selectLangLabel")->text()};
}

QStringList TestLanguages::boxNames() const
{
    QStringList names;
    auto *box = widget<QComboBox>("comboBox");
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    return names;
}

void TestLanguages::startsInCulture_data()
{
    QTest::addColumn<QString>("culture");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("hasCatalog");
    QTest::addColumn<bool>("namesAreKeys");
    for (int i = 0; i < cultures.size(); ++i)
        QTest::addRow("%s", qPrintable(cultures.at(i)))
            << cultures.at(i) << i << true << !catalogsWithNames.contains(cultures.at(i));
    QTest::addRow("en-GB, without catalog") << "en-GB" << 0 << false << true;
    QTest::addRow("en-us, lower-case country") << "en-us" << 0 << false << true;
}

// An initial selection that changed the language would leave the culture
// and the texts of entry 0 for the two cultures outside the box.
void TestLanguages::startsInCulture()
{
    QFETCH(QString, culture);
    QFETCH(int, selected);
    QFETCH(bool, hasCatalog);
    QFETCH(bool, namesAreKeys);
    createWindow(culture);
    const Catalog catalog(culture);
    QCOMPARE(catalog.isLoaded(), hasCatalog);
    QCOMPARE(window->culture, culture);
    QCOMPARE(widget<QComboBox>("comboBox")->currentIndex(), selected);
    QCOMPARE(shownTexts(), catalog.windowTexts());
    QCOMPARE(boxNames(), namesAreKeys ? languageKeys : catalog.languageNames());
    QCOMPARE(boxNames() == languageKeys, namesAreKeys);
}

void TestLanguages::switching_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("chosen");
    QTest::addRow("en-US to de-DE") << "en-US" << QStringList {"de-DE"};
    QTest::addRow("en-US to de-DE to fr-FR") << "en-US" << QStringList {"de-DE", "fr-FR"};
    QTest::addRow("es-ES to en-US") << "es-ES" << QStringList {"en-US"};
    QTest::addRow("en-GB to de-DE") << "en-GB" << QStringList {"de-DE"};
}

// The box keeps the names it was filled with; every other text follows the last choice.
void TestLanguages::switching()
{
    QFETCH(QString, start);
    QFETCH(QStringList, chosen);
    createWindow(start);
    const QStringList names = boxNames();
    for (const QString &culture : chosen)
        widget<QComboBox>("comboBox")->setCurrentIndex(cultures.indexOf(culture));
    const Catalog catalog(chosen.last());
    QVERIFY(catalog.isLoaded());
    QCOMPARE(window->culture, chosen.last());
    QCOMPARE(shownTexts(), catalog.windowTexts());
    QCOMPARE(boxNames(), names);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
