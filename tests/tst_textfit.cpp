#include "app/mainwindow.h"
#include "app/screenscaling.h"
#include "testsupport/hostfixture.h"
#include "testsupport/languagetable.h"
#include "testsupport/recorder.h"
#include "testsupport/windowviews.h"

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
// pinned fonts. The screen's scale comes from QT_FONT_DPI, as Windows gives
// it (96 for 100 %, 120 for 125 %, ...). With KEELVIEW_GALLERY set to a
// folder, each view is also saved there as "<culture>-<view>.png", or as
// "<culture>-<view>-<percent>.png" on a scaled screen.
namespace {

const int unscaledDpi = 96;

int screenPercent()
{
    return qEnvironmentVariableIntValue("QT_FONT_DPI") * 100 / unscaledDpi;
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

public:
    static void initMain() { enableScreenScaling(); }

private slots:
    void init();
    void cleanup();

    void windowGrowsWithTheScreen();
    void backgroundDrawnForTheScreen();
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
        for (int view = 0; view < viewCount; ++view)
            QTest::addRow("%s %s", qPrintable(culture), views[view].name) << culture << view;
    }
}

void TestTextFit::showView(const View &view, const QString &culture)
{
    recorder->admin = view.start != Start::NoAdministrator;
    seedStart(view.start, culture);
    window = std::make_unique<MainWindow>();
    window->show();
    enterView(*window, view);
}

// The whole window grows by the screen's own factor, not by a rounded one.
void TestTextFit::windowGrowsWithTheScreen()
{
    QVERIFY2(screenPercent() > 0, "QT_FONT_DPI gives the screen's scale");
    showView(views[0], QStringLiteral("en-US"));
    const qreal factor = screenPercent() / 100.0;
    QCOMPARE(window->devicePixelRatioF(), factor);
    QCOMPARE(window->grab().size(), QSize(qRound(480 * factor), qRound(320 * factor)));
}

// Not the 100 % picture stretched, which blurs.
void TestTextFit::backgroundDrawnForTheScreen()
{
    if (screenPercent() != 200)
        QSKIP("Compared pixel for pixel where the screen has twice the pixels");
    showView(views[0], QStringLiteral("en-US"));
    const QRect topRight(660, 0, 300, 60); // nothing but the background there
    const QImage shown = window->grab().toImage().copy(topRight);
    const QImage drawn = QImage(QStringLiteral(":/background@2x.png")).copy(topRight);
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             drawn.convertToFormat(QImage::Format_RGB32));
}

void TestTextFit::check(const QWidget *widget, const QString &text, const QString &clipping)
{
    const QString missing = missingGlyphs(text, widget->font());
    if (!clipping.isEmpty())
        faults << QStringLiteral("%1 %2: \"%3\"").arg(widget->objectName(), clipping, text);
    if (!missing.isEmpty())
        faults << QStringLiteral("%1 has no glyph for \"%2\" in \"%3\"")
                      .arg(widget->objectName(), missing, text);
}

void TestTextFit::saveToGallery(const QString &culture, const char *view) const
{
    const QString folder = qEnvironmentVariable("KEELVIEW_GALLERY");
    if (folder.isEmpty())
        return;
    QString name = QStringLiteral("%1-%2").arg(culture, view);
    if (screenPercent() != 100)
        name += QStringLiteral("-%1").arg(screenPercent());
    QVERIFY(window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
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
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
