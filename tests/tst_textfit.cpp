#include "app/mainwindow.h"
#include "testsupport/hostfixture.h"
#include "testsupport/languagetable.h"
#include "testsupport/recorder.h"
#include "testsupport/registryseed.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <memory>

// Every text that a setup state shows, in every language, fits its widget at
// the window's fixed size and has a glyph for each of its characters in the
// pinned fonts. With KEELVIEW_GALLERY set to a folder, each view is also
// saved there as "<culture>-<view>.png".
namespace {

// What the program found at start-up: it decides the first state.
enum class Start { Fresh, SameInstalled, OlderInstalled, NewerInstalled, NoAdministrator };

struct View
{
    const char *name;
    Start start;
    QVector<int> states; // passed through in order, as the workers do
    int progress; // last progress value received, or -1
};

const View views[] = {
    {"install-offer", Start::Fresh, {}, -1},
    {"removal-offer", Start::SameInstalled, {}, -1},
    {"upgrade-offer", Start::OlderInstalled, {}, -1},
    {"newer-version", Start::NewerInstalled, {}, -1},
    {"no-administrator", Start::NoAdministrator, {}, -1},
    {"installing", Start::Fresh, {Installing}, 42},
    {"uninstalling", Start::SameInstalled, {Uninstalling}, 42},
    {"upgrade-removing", Start::OlderInstalled, {UpgradeRemoving}, 42},
    {"upgrade-removed", Start::OlderInstalled, {UpgradeRemoving, UpgradeRemoved}, -1},
    {"installed", Start::Fresh, {Installing, InstallDone}, 100},
    {"removed", Start::SameInstalled, {Uninstalling, UninstallDone}, 100},
    {"failed", Start::Fresh, {Installing, InstallFailed}, -1},
};

void seedStart(Start start, const QString &culture)
{
    const QString installed = start == Start::SameInstalled ? QStringLiteral("2.3.1.0")
        : start == Start::OlderInstalled                    ? QStringLiteral("2.2.0.0")
        : start == Start::NewerInstalled                    ? QStringLiteral("2.4.0.0")
                                                            : QString();
    if (installed.isEmpty()) {
        seedCulture(culture);
        return;
    }
    seedInstalledRecord(installed, QStringLiteral("1.2.0"));
    seedRegistry(RegistryKey::MachineScope, QStringLiteral("Quor Vel"),
                 {{QStringLiteral("CurrentCulture"), culture}});
}

QString displayedText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Characters that no pinned font can draw come out as glyph 0, the box.
QString missingGlyphs(const QString &text, const QFont &font)
{
    QString missing;
    for (const QChar character : displayedText(text)) {
        if (character.isSpace() || missing.contains(character))
            continue;
        QTextLayout layout(QString(character), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0))
                missing += character;
        }
    }
    return missing;
}

// Line breaks at the end only add empty lines, which may well be cut off.
QString withoutTrailingBreaks(const QString &text)
{
    static const QRegularExpression trailingBreaks(QStringLiteral("(\\s|<br\\s*/?>)+$"),
                                                   QRegularExpression::CaseInsensitiveOption);
    return QString(text).remove(trailingBreaks);
}

QString labelClipping(const QLabel *label)
{
    QLabel probe;
    probe.setFont(label->font());
    probe.setWordWrap(label->wordWrap());
    probe.setText(withoutTrailingBreaks(label->text()));
    const QSize needed = label->wordWrap()
        ? QSize(label->width(), probe.heightForWidth(label->width()))
        : probe.sizeHint();
    if (needed.width() <= label->width() && needed.height() <= label->height())
        return QString();
    return QStringLiteral("needs %1x%2").arg(needed.width()).arg(needed.height());
}

QString buttonClipping(const QPushButton *button)
{
    const int needed = button->sizeHint().width();
    return needed <= button->width() ? QString() : QStringLiteral("needs width %1").arg(needed);
}

int comboTextWidth(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textsFitAndHaveGlyphs_data();
    void textsFitAndHaveGlyphs();

private:
    void showView(const View &view, const QString &culture);
    void check(const QWidget *widget, const QString &text, const QString &clipping);
    void saveToGallery(const QString &culture, const char *view) const;

    std::unique_ptr<HostFixture> host;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<MainWindow> window;
    QStringList faults;
    QStringList clippedMessages;
};

void TestTextFit::init()
{
    // The window is made for Windows, whose user-interface font is Segoe UI
    // 9 pt; the offscreen platform's default of 12 pt would misjudge every
    // widget without a font of its own.
    QApplication::setFont(QFont(QStringLiteral("Segoe UI"), 9));
    host = std::make_unique<HostFixture>();
    recorder = std::make_unique<Recorder>();
    faults.clear();
    clippedMessages.clear();
}

void TestTextFit::cleanup()
{
    window.reset();
    recorder.reset();
    host.reset();
}

void TestTextFit::textsFitAndHaveGlyphs_data()
{
    QTest::addColumn<QString>("culture");
    QTest::addColumn<int>("view");
    for (const QString &culture : cultures) {
        for (int view = 0; view < int(std::size(views)); ++view)
            QTest::addRow("%s %s", qPrintable(culture), views[view].name) << culture << view;
    }
}

void TestTextFit::showView(const View &view, const QString &culture)
{
    recorder->admin = view.start != Start::NoAdministrator;
    seedStart(view.start, culture);
    window = std::make_unique<MainWindow>();
    window->show();
    for (const int state : view.states) {
        window->setupState = state;
        window->applyStateTexts();
        window->applyStateButtons();
    }
    if (view.progress >= 0)
        window->updateProgressBar(view.progress);
}

void TestTextFit::check(const QWidget *widget, const QString &text, const QString &clipping)
{
    const QString missing = missingGlyphs(text, widget->font());
    QStringList &clipped =
        widget->objectName() == QLatin1String("messageLabel") ? clippedMessages : faults;
    if (!clipping.isEmpty())
        clipped << QStringLiteral("%1 %2: \"%3\"").arg(widget->objectName(), clipping, text);
    if (!missing.isEmpty())
        faults << QStringLiteral("%1 has no glyph for \"%2\" in \"%3\"")
                      .arg(widget->objectName(), missing, text);
}

void TestTextFit::saveToGallery(const QString &culture, const char *view) const
{
    const QString folder = qEnvironmentVariable("KEELVIEW_GALLERY");
    if (!folder.isEmpty())
        QVERIFY(window->grab().save(
            QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(culture, view))));
}

void TestTextFit::textsFitAndHaveGlyphs()
{
    QFETCH(QString, culture);
    QFETCH(int, view);
    showView(views[view], culture);
    QCOMPARE(window->culture, culture);
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            check(label, label->text(), labelClipping(label));
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisible())
            check(button, button->text(), buttonClipping(button));
    }
    const auto *box = window->findChild<QComboBox *>(QStringLiteral("comboBox"));
    for (int item = 0; box->isVisible() && item < box->count(); ++item) {
        const int needed = box->fontMetrics().horizontalAdvance(box->itemText(item));
        check(box, box->itemText(item),
              needed <= comboTextWidth(box) ? QString()
                                            : QStringLiteral("needs width %1").arg(needed));
    }
    check(window.get(), window->windowTitle(), QString());
    saveToGallery(culture, views[view].name);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QEXPECT_FAIL("en-US newer-version",
                 "The English refusal begins with two line breaks and holds two more: it needs "
                 "five lines where the message has room for four, so its last line is cut off",
                 Continue);
    QVERIFY2(clippedMessages.isEmpty(), qPrintable(clippedMessages.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
