#include "app/mainwindow.h"
#include "core/productnames.h"
#include "testsupport/hostfixture.h"
#include "testsupport/languagetable.h"
#include "testsupport/recorder.h"
#include "testsupport/registryseed.h"
#include "testsupport/widgetfinder.h"
#include "testsupport/windowviews.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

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

// What a screen reader announces for a widget.
QString accessibleName(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// The names of the widgets that label this one (a box's caption).
QStringList labelNames(QObject *object)
{
    QStringList names;
    const auto relations =
        QAccessible::queryAccessibleInterface(object)->relations(QAccessible::Label);
    for (const auto &relation : relations)
        names << relation.first->text(QAccessible::Name);
    return names;
}

const QString plantedCulture = QStringLiteral("<host>/evil");

} // namespace

// The window's languages: the start-up culture, changes through the language
// box, and the names that screen readers announce.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsInCulture_data();
    void startsInCulture();
    void languageSwitch_data();
    void languageSwitch();
    void noKeyInAnyViewForLocale_data();
    void noKeyInAnyViewForLocale();
    void switching_data();
    void switching();
    void storesTheCultureUsed_data();
    void storesTheCultureUsed();
    void accessibleNamesInCurrentLanguage_data();
    void accessibleNamesInCurrentLanguage();

private:
    void createWindow(const QString &culture);
    template<typename T> T *widget(const char *name) const
    {
        return findWidget<T>(window.get(), name);
    }
    QStringList shownTexts() const;
    QStringList boxNames() const;
    QStringList visibleTexts() const;
    void choose(const QString &culture);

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

// Every text the user can see or hear: window title, labels, buttons and the
// box's entries.
QStringList TestLanguages::visibleTexts() const
{
    QStringList texts {window->windowTitle()};
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible())
            texts << label->text();
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisible())
            texts << button->text();
    }
    if (widget<QComboBox>("comboBox")->isVisible())
        texts << boxNames();
    return texts;
}

void TestLanguages::choose(const QString &culture)
{
    widget<QComboBox>("comboBox")->setCurrentIndex(cultures.indexOf(culture));
}

void TestLanguages::startsInCulture_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("used");
    for (const QString &culture : cultures)
        QTest::addRow("%s", qPrintable(culture)) << culture << culture;
    QTest::addRow("en-GB, without catalog") << "en-GB"
                                            << "en-US";
    QTest::addRow("en-us, lower-case country") << "en-us"
                                               << "en-US";
    QTest::addRow("de_AT, a locale name") << "de_AT"
                                          << "de-DE";
    QTest::addRow("zh_HK, a locale name") << "zh_HK"
                                          << "zh-CHT";
    QTest::addRow("relative path") << "../../evil"
                                   << "en-US";
    QTest::addRow("path to a planted catalog") << plantedCulture << "en-US";
}

// A saved culture is a record that any user can write; it only ever picks
// one of the catalogs in the archive. An initial selection that changed the
// language would leave the culture and the texts of entry 0.
void TestLanguages::startsInCulture()
{
    QFETCH(QString, saved);
    QFETCH(QString, used);
    if (saved == plantedCulture) {
        // The German catalog, planted where the record points.
        saved.replace(QStringLiteral("<host>"), host->root());
        QVERIFY(QFile::copy(QStringLiteral(":/Translations/de-DE.qm"), saved + ".qm"));
    }
    createWindow(saved);
    const Catalog catalog(used);
    QVERIFY(catalog.isLoaded());
    QCOMPARE(window->culture, used);
    QCOMPARE(widget<QComboBox>("comboBox")->currentIndex(), cultures.indexOf(used));
    QCOMPARE(shownTexts(), catalog.windowTexts());
    QCOMPARE(boxNames(), catalog.languageNames());
}

void TestLanguages::languageSwitch_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("used");
    QTest::addRow("a culture") << "/lang=de-DE"
                               << "de-DE";
    QTest::addRow("upper-case switch") << "/LANG=ja-JP"
                                       << "ja-JP";
    QTest::addRow("a locale, its nearest culture") << "/lang=pt_BR"
                                                   << "pt-PT";
    QTest::addRow("unknown, the saved culture") << "/lang=xx-YY"
                                                << "fr-FR";
    QTest::addRow("empty, the saved culture") << "/lang="
                                              << "fr-FR";
    QTest::addRow("a path, the saved culture") << "/lang=../../evil"
                                               << "fr-FR";
}

// The administrator's choice comes before the saved culture, as the first
// language shown; one that names no language of the setup changes nothing.
void TestLanguages::languageSwitch()
{
    QFETCH(QString, argument);
    QFETCH(QString, used);
    seedCulture(QStringLiteral("fr-FR"));
    window = std::make_unique<MainWindow>(SetupSwitches({argument}));
    window->show();
    const Catalog catalog(used);
    QCOMPARE(window->culture, used);
    QCOMPARE(widget<QComboBox>("comboBox")->currentIndex(), cultures.indexOf(used));
    QCOMPARE(shownTexts(), catalog.windowTexts());
}

void TestLanguages::noKeyInAnyViewForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("used");
    QTest::addColumn<int>("view");
    const QList<QPair<QString, QString>> locales = {
        {"zh_CN", "zh-CHS"}, {"zh_TW", "zh-CHT"}, {"zh_HK", "zh-CHT"}, {"zh_SG", "zh-CHS"},
        {"en_GB", "en-US"},  {"de_AT", "de-DE"},  {"pt_BR", "pt-PT"},  {"fr_CA", "fr-FR"},
        {"sv_FI", "sv-SE"},  {"C", "en-US"},      {"xx_YY", "en-US"}};
    for (const auto &[locale, used] : locales) {
        for (int view = 0; view < viewCount; ++view)
            QTest::addRow("%s %s", qPrintable(locale), views[view].name) << locale << used << view;
    }
}

// A user with no saved choice gets the language of their locale, or the
// nearest one; no view shows a catalog key.
void TestLanguages::noKeyInAnyViewForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, used);
    QFETCH(int, view);
    recorder->userLocale = locale;
    recorder->admin = views[view].start != Start::NoAdministrator;
    seedStart(views[view].start, QString());
    window = std::make_unique<MainWindow>();
    window->show();
    enterView(*window, views[view]);
    QCOMPARE(window->culture, used);
    const QStringList texts = visibleTexts();
    for (const QString &text : texts)
        QVERIFY2(!text.contains(QLatin1String("IDS_")), qPrintable(text));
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
        choose(culture);
    const Catalog catalog(chosen.last());
    QVERIFY(catalog.isLoaded());
    QCOMPARE(window->culture, chosen.last());
    QCOMPARE(shownTexts(), catalog.windowTexts());
    QCOMPARE(boxNames(), names);
}

void TestLanguages::storesTheCultureUsed_data()
{
    QTest::addColumn<QString>("saved"); // empty: none saved
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("chosen"); // empty: the box left as it starts
    QTest::addColumn<QString>("stored");
    QTest::addRow("nearest to the locale") << ""
                                           << "de_AT"
                                           << ""
                                           << "de-DE";
    QTest::addRow("nearest to the saved culture") << "zh_TW"
                                                  << "de_AT"
                                                  << ""
                                                  << "zh-CHT";
    QTest::addRow("chosen in the box") << ""
                                       << "de_AT"
                                       << "fr-FR"
                                       << "fr-FR";
}

// The next run starts in the language this one spoke.
void TestLanguages::storesTheCultureUsed()
{
    QFETCH(QString, saved);
    QFETCH(QString, locale);
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    recorder->userLocale = locale;
    if (!saved.isEmpty())
        seedCulture(saved);
    window = std::make_unique<MainWindow>();
    window->show();
    if (!chosen.isEmpty())
        choose(chosen);
    widget<QPushButton>("butAction")->click();
    QTRY_COMPARE_WITH_TIMEOUT(window->setupState.load(), int(InstallDone), 20000);
    const auto record = RegistryKey::open(RegistryKey::MachineScope, QStringLiteral("Quor Vel"),
                                          QStringLiteral("Keelview"));
    QCOMPARE(record->value(QStringLiteral("CurrentCulture")).toString(), stored);
}

void TestLanguages::accessibleNamesInCurrentLanguage_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("chosen"); // empty: none
    for (const QString &culture : cultures)
        QTest::addRow("%s", qPrintable(culture)) << culture << QString();
    QTest::addRow("en-US, then de-DE") << "en-US"
                                       << "de-DE";
    QTest::addRow("ja-JP, then ru-RU") << "ja-JP"
                                       << "ru-RU";
}

// The box is named by its caption (a label relation: on Linux the box's own
// name is its current entry), the link by its words rather than its markup,
// the progress bar by the message above it.
void TestLanguages::accessibleNamesInCurrentLanguage()
{
    QFETCH(QString, start);
    QFETCH(QString, chosen);
    createWindow(start);
    if (!chosen.isEmpty())
        choose(chosen);
    const Catalog catalog(chosen.isEmpty() ? start : chosen);
    QCOMPARE(labelNames(widget<QComboBox>("comboBox")),
             QStringList {catalog.text(QStringLiteral("IDS_SELECT_LANGUAGE"))});
    QCOMPARE(accessibleName(widget<QLabel>("releaseNotesLink")),
             catalog.text(QStringLiteral("IDS_VIEW_RELEASE_NOTES")));
    QCOMPARE(accessibleName(widget<QPushButton>("butAction")),
             catalog.text(QStringLiteral("IDS_INSTALL")));
    QCOMPARE(accessibleName(widget<QPushButton>("butAction_2")),
             catalog.text(QStringLiteral("IDS_CANCEL")));
    window->setupState = Installing;
    window->applyStateTexts();
    QCOMPARE(accessibleName(widget<QProgressBar>("progressBar")),
             catalog.text(QStringLiteral("IDS_INSTALLING_TEXT")).arg(ProductNames::company));
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
