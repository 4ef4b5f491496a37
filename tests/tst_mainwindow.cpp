/*
 * Drives a real MainWindow through Qt Test and checks what a user sees, presses and gets back.
 * Before a test row, init prepares the fixture, the event recorder and an English culture; the
 * test calls createWindow, after changing the recorder where the window has to start differently,
 * and cleanup takes everything down. Several tests assign setupState and apply texts and buttons
 * themselves, so no worker has to run; two let the worker install and wait for its end state.
 * Tests in which the program ends run the event loop through exitCodeAfter and compare the exit
 * code.
 */
#include "app/mainwindow.h"
#include "testsupport/hostfixture.h"
#include "testsupport/languagetable.h"
#include "testsupport/recorder.h"
#include "testsupport/registryseed.h"
#include "testsupport/widgetfinder.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Stands in for the system's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Qt looks the handler up by name when a URL is opened, so open must stay a slot of a Q_OBJECT
    // class; renaming it compiles but collects nothing.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // The handler is registered for the whole process; giving it back here limits it to the test
    // that creates a catcher.
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// The setup window: its form, the administrator gate, the state machine and
// the keyboard.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formGeometry_data();
    void formGeometry();
    void formCreationOrder();
    void fixedSizeWithoutMaximise();
    void withoutAdministratorRights();
    void blockedByAnEarlierRun_data();
    void blockedByAnEarlierRun();
    void freshInstallationOffer();
    void stateView_data();
    void stateView();
    void endingButtons_data();
    void endingButtons();
    void progressOtherThan100MovesOnlyTheBar();
    void second100ShowsTheEndAgain();
    void upgradeRemovedStartsInstallationOnce();
    void finishLaunchesTheApplication();
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void keys_data();
    void keys();
    void keyboardOnlyInstallation();
    void returnOnTheLinkOpensTheNotes();

private:
    void createWindow();
    void showState(int state);
    void pressKey(Qt::Key key);
    template<typename T> T *widget(const char *name) const
    {
        return findWidget<T>(window.get(), name);
    }
    QString message() const { return widget<QLabel>("messageLabel")->text(); }
    // Runs the event loop until the program asks to end; -1 if it never does.
    int exitCodeAfter(const std::function<void()> &action);
    void waitForWorkerEnd();

    std::unique_ptr<HostFixture> host;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<MainWindow> window;
};

// Qt Test calls this before each data row too, so a row gets a fixture and a recorder of its own.
void TestMainWindow::init()
{
    host = std::make_unique<HostFixture>();
    recorder = std::make_unique<Recorder>();
    // Seeded before a window exists: the expected captions are the English ones, and
    // freshInstallationOffer expects index 3 in the language box under this culture.
    seedCulture(QStringLiteral("en-US"));
}

// Reverse of init: the window goes while the recorder and the host are still there. Qt Test calls
// this after a failed test as well, so a check that returns early leaves no window behind for the
// next row.
void TestMainWindow::cleanup()
{
    window.reset();
    recorder.reset();
    host.reset();
}

// Separate from init so that a test can set the recorder first. The show call matters to the
// checks: isVisible is true only when the ancestors are shown too, so in a hidden window every
// button would look hidden.
void TestMainWindow::createWindow()
{
    window = std::make_unique<MainWindow>();
    window->show();
}

// Puts the window into a state without the work that leads there. The assignment has to come
// first, as the two calls after it bring texts and buttons into line with the new state.
void TestMainWindow::showState(int state)
{
    window->setupState = state;
    window->applyStateTexts();
    window->applyStateButtons();
}

// As the keyboard gives it: to the widget with the focus.
void TestMainWindow::pressKey(Qt::Key key)
{
    // The window has to be active before this is called, otherwise no widget has the focus and
    // there is nothing to send the key to; the callers wait with qWaitForWindowActive first.
    QTest::keyClick(QApplication::focusWidget(), key);
}

int TestMainWindow::exitCodeAfter(const std::function<void()> &action)
{
    // The action has to run inside the loop started below: QCoreApplication::exit does nothing
    // while no loop runs, so a click made before exec would be lost and the guard would report -1.
    QTimer::singleShot(0, action);
    // Ends with the call: a guard left pending would end a later test's loop.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(5000);
    return QCoreApplication::exec();
}

// Polls the state while the event loop keeps running, so what the worker queues for the window is
// still delivered. UpgradeRemoved is not an end: the window goes on from it to Installing. On a
// timeout the macro fails the test but returns only from this helper, so the caller runs on to its
// own checks.
void TestMainWindow::waitForWorkerEnd()
{
    QTRY_VERIFY_WITH_TIMEOUT(window->setupState == InstallDone
                                 || window->setupState == InstallFailed
                                 || window->setupState == UninstallDone,
                             20000);
}

void TestMainWindow::formGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addRow("icon") << "iconLabel"
                          << "QLabel" << QRect(7, 0, 35, 34);
    QTest::addRow("action") << "butAction"
                            << "QPushButton" << QRect(350, 270, 120, 31);
    QTest::addRow("message") << "messageLabel"
                             << "QLabel" << QRect(10, 40, 460, 71);
    // The bar and the language box further down share the corner 10,170 and overlap. That works
    // because stateView expects at most one of them visible in a state.
    QTest::addRow("progress") << "progressBar"
                              << "QProgressBar" << QRect(10, 170, 461, 21);
    QTest::addRow("language caption") << "selectLangLabel"
                                      << "QLabel" << QRect(10, 135, 121, 21);
    QTest::addRow("language box") << "comboBox"
                                  << "QComboBox" << QRect(10, 170, 261, 31);
    QTest::addRow("version") << "versionLabel"
                             << "QLabel" << QRect(10, 230, 101, 21);
    QTest::addRow("release notes") << "releaseNotesLink"
                                   << "QLabel" << QRect(310, 230, 161, 21);
    QTest::addRow("layout holder") << "verticalLayoutWidget"
                                   << "QWidget" << QRect(20, 20, 441, 131);
    QTest::addRow("cancel") << "butAction_2"
                            << "QPushButton" << QRect(220, 270, 120, 31);
}

void TestMainWindow::formGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    createWindow();
    QWidget *found = window->findChild<QWidget *>(name);
    QVERIFY(found);
    // Compares the exact class, so a subclass put in place of the plain Qt widget fails although
    // the lookup by QWidget finds it.
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
    QCOMPARE(found->geometry(), geometry);
}

void TestMainWindow::formCreationOrder()
{
    createWindow();
    QStringList names;
    // Qt lists children in the order they were created, and that order also decides the default
    // tab order and which sibling lies on top. Limited to direct children, the list leaves out
    // messageLabel1, which sits inside verticalLayoutWidget and is checked through the layout.
    for (QWidget *child :
         window->centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        names << child->objectName();
    QCOMPARE(names,
             QStringList({"iconLabel", "butAction", "messageLabel", "progressBar",
                          "selectLangLabel", "comboBox", "versionLabel", "releaseNotesLink",
                          "verticalLayoutWidget", "butAction_2"}));
    QCOMPARE(window->centralWidget()->objectName(), QStringLiteral("centralWidget"));
    auto *holder = widget<QWidget>("verticalLayoutWidget");
    QCOMPARE(holder->layout()->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(holder->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(holder->layout()->itemAt(0)->widget()->objectName(), QStringLiteral("messageLabel1"));
    QVERIFY(widget<QLabel>("iconLabel")->pixmap(Qt::ReturnByValue).isNull());
}

void TestMainWindow::fixedSizeWithoutMaximise()
{
    createWindow();
    QCOMPARE(window->size(), QSize(480, 320));
    QCOMPARE(window->minimumSize(), QSize(480, 320));
    QCOMPARE(window->maximumSize(), QSize(480, 320));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes hold the window: a request for 600 by 400 is cut back to 480
    // by 320.
    window->resize(600, 400);
    QCOMPARE(window->size(), QSize(480, 320));
}

void TestMainWindow::withoutAdministratorRights()
{
    // Set before createWindow, because the blocked view is expected as soon as the window is up,
    // with no further call.
    recorder->admin = false;
    createWindow();
    QCOMPARE(
        message(),
        QStringLiteral("You need to have Administrative rights to use the Quor Vel Keelview."));
    QCOMPARE(window->windowTitle(), QStringLiteral("Brellin Keelview Setup"));
    QVERIFY(widget<QPushButton>("butAction")->isVisible());
    QCOMPARE(widget<QPushButton>("butAction")->text(), QStringLiteral("OK"));
    QVERIFY(!widget<QPushButton>("butAction_2")->isVisible());
    QVERIFY(!widget<QComboBox>("comboBox")->isVisible());
    // The box is not merely hidden, it is not filled either; caption and link stay without text,
    // while the version is still given.
    QCOMPARE(widget<QComboBox>("comboBox")->count(), 0);
    QVERIFY(!widget<QProgressBar>("progressBar")->isVisible());
    QVERIFY(widget<QLabel>("selectLangLabel")->text().isEmpty());
    QVERIFY(widget<QLabel>("releaseNotesLink")->text().isEmpty());
    QCOMPARE(widget<QLabel>("versionLabel")->text(), QStringLiteral("Version: 2.3.1.0"));
    QCOMPARE(window->setupState.load(), int(Blocked));
    QCOMPARE(exitCodeAfter([this] { widget<QPushButton>("butAction")->click(); }), 0);
}

void TestMainWindow::blockedByAnEarlierRun_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addRow("a file of it in use")
        << int(RunOutcome::EarlierRunUnfinished)
        << "Another Quor Vel Keelview setup is running. Please wait until it has finished, then "
           "try again.";
    QTest::addRow("its journal set aside")
        << int(RunOutcome::EarlierJournalSetAside)
        << "The record of an earlier Quor Vel Keelview setup could not be read. It has been kept "
           "for support. Please run the setup again.";
}

// The window says what stands in the way, and OK ends the run with 0.
void TestMainWindow::blockedByAnEarlierRun()
{
    QFETCH(int, outcome);
    QFETCH(QString, message);
    // Unlike in the administrator test, the window starts with its normal offer and is turned into
    // the blocked view afterwards, so Cancel and the language box have to be hidden again.
    createWindow();
    window->showBlockedByEarlierRun(RunOutcome::Kind(outcome));
    // The this-> is needed: the fetched local message hides the method of the same name.
    QCOMPARE(this->message(), message);
    QCOMPARE(widget<QPushButton>("butAction")->text(), QStringLiteral("OK"));
    QVERIFY(!widget<QPushButton>("butAction_2")->isVisible());
    QVERIFY(!widget<QComboBox>("comboBox")->isVisible());
    QCOMPARE(window->setupState.load(), int(Blocked));
    QCOMPARE(exitCodeAfter([this] { widget<QPushButton>("butAction")->click(); }), 0);
}

void TestMainWindow::freshInstallationOffer()
{
    createWindow();
    QCOMPARE(window->setupState.load(), int(OfferInstall));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quor Vel Keelview Setup"));
    QVERIFY(
        message().startsWith(QStringLiteral("Thank you for downloading the Quor Vel Keelview.")));
    QCOMPARE(widget<QLabel>("selectLangLabel")->text(), QStringLiteral("Select Language:"));
    auto *box = widget<QComboBox>("comboBox");
    QCOMPARE(box->count(), cultures.size());
    // Index 3 is the entry chosen under the seeded en-US culture, not just the first one; item 0
    // checks that a non-ASCII name arrives intact.
    QCOMPARE(box->currentIndex(), 3);
    QCOMPARE(box->itemText(0), QStringLiteral("Čeština"));
    QVERIFY(!widget<QLabel>("versionLabel")->isEnabled());
    QVERIFY(widget<QLabel>("releaseNotesLink")
                ->text()
                .endsWith(QStringLiteral("View Release Notes</a>")));
    QVERIFY(widget<QLabel>("releaseNotesLink")->openExternalLinks());
    QCOMPARE(widget<QPushButton>("butAction")->text(), QStringLiteral("Install"));
    QCOMPARE(widget<QPushButton>("butAction_2")->text(), QStringLiteral("Cancel"));
    QVERIFY(widget<QPushButton>("butAction_2")->isVisible());
    QVERIFY(!widget<QProgressBar>("progressBar")->isVisible());
}

// A row is a state with what is expected on the screen. The three working states show the bar and
// no button, so a run under way offers nothing to press.
void TestMainWindow::stateView_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("messageStart");
    QTest::addColumn<QString>("action"); // caption, or "-" when hidden
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<bool>("progressShown");
    QTest::addColumn<bool>("languageShown");

    QTest::addRow("install offer") << int(OfferInstall) << "Thank you for downloading"
                                   << "Install"
                                   << "Cancel" << false << true;
    QTest::addRow("removal offer")
        << int(OfferUninstall) << "Welcome to the Quor Vel Keelview Installer"
        << "Uninstall"
        << "Cancel" << false << false;
    QTest::addRow("installing") << int(Installing)
                                << "Please wait while the Quor Vel Keelview is being installed"
                                << "-"
                                << "-" << true << false;
    QTest::addRow("uninstalling") << int(Uninstalling)
                                  << "Please wait while the Quor Vel Keelview is being uninstalled"
                                  << "-"
                                  << "-" << true << false;
    QTest::addRow("upgrade removing")
        << int(UpgradeRemoving) << "Please wait while the Quor Vel Keelview is being uninstalled"
        << "-"
        << "-" << true << false;
    QTest::addRow("installed") << int(InstallDone)
                               << "Quor Vel Keelview version 2.3.1.0 was successfully installed."
                               << "Finish"
                               << "-" << false << true;
    QTest::addRow("removed") << int(UninstallDone)
                             << "Quor Vel Keelview was successfully uninstalled."
                             << "Finish"
                             << "-" << false << true;
    QTest::addRow("failed") << int(InstallFailed)
                            << "The Installation failed. Please try again later."
                            << "Finish"
                            << "-" << false << false;
    QTest::addRow("upgrade offer") << int(OfferUpgrade) << "Quor Vel Keelview  has been detected"
                                   << "OK"
                                   << "Cancel" << false << false;
}

void TestMainWindow::stateView()
{
    QFETCH(int, state);
    QFETCH(QString, messageStart);
    QFETCH(QString, action);
    QFETCH(QString, cancel);
    QFETCH(bool, progressShown);
    QFETCH(bool, languageShown);
    createWindow();
    window->setupState = state;
    window->applyStateTexts();
    window->applyStateButtons();
    QVERIFY2(message().startsWith(messageStart), qPrintable(message()));
    auto caption = [](QPushButton *button) {
        return button->isVisible() ? button->text() : QStringLiteral("-");
    };
    QCOMPARE(caption(widget<QPushButton>("butAction")), action);
    QCOMPARE(caption(widget<QPushButton>("butAction_2")), cancel);
    QCOMPARE(widget<QProgressBar>("progressBar")->isVisible(), progressShown);
    QCOMPARE(widget<QComboBox>("comboBox")->isVisible(), languageShown);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quor Vel Keelview Setup"));
}

// InstallDone is left out because its Finish starts the application before ending;
// finishLaunchesTheApplication covers it.
void TestMainWindow::endingButtons_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("button");
    QTest::addRow("cancel in install offer") << int(OfferInstall) << "butAction_2";
    QTest::addRow("cancel in removal offer") << int(OfferUninstall) << "butAction_2";
    QTest::addRow("cancel in upgrade offer") << int(OfferUpgrade) << "butAction_2";
    QTest::addRow("finish after removal") << int(UninstallDone) << "butAction";
    QTest::addRow("finish after failure") << int(InstallFailed) << "butAction";
}

void TestMainWindow::endingButtons()
{
    QFETCH(int, state);
    QFETCH(QString, button);
    createWindow();
    window->setupState = state;
    window->applyStateTexts();
    window->applyStateButtons();
    auto *pushed = window->findChild<QPushButton *>(button);
    QCOMPARE(exitCodeAfter([pushed] { pushed->click(); }), 0);
    QVERIFY(recorder->events(QStringLiteral("launch")).isEmpty());
}

// A value of 42 may move the bar and nothing else. It is 100 that, together with setupState,
// changes the view, as the next two tests show.
void TestMainWindow::progressOtherThan100MovesOnlyTheBar()
{
    createWindow();
    window->setupState = Installing;
    window->applyStateTexts();
    window->applyStateButtons();
    const QString before = message();
    window->updateProgressBar(42);
    QCOMPARE(widget<QProgressBar>("progressBar")->value(), 42);
    QCOMPARE(message(), before);
    QVERIFY(!widget<QPushButton>("butAction")->isVisible());
}

// A 100 arriving twice must not toggle or restart anything: with InstallDone set, the view after
// the second call still has the closing message, the Finish button and no bar.
void TestMainWindow::second100ShowsTheEndAgain()
{
    createWindow();
    window->setupState = InstallDone;
    window->updateProgressBar(100);
    window->updateProgressBar(100);
    QVERIFY(message().startsWith(QStringLiteral("Quor Vel Keelview version 2.3.1.0")));
    QVERIFY(
        message().endsWith(QStringLiteral("Click on the Finish button to run the application.\n")));
    QCOMPARE(widget<QPushButton>("butAction")->text(), QStringLiteral("Finish"));
    QVERIFY(widget<QPushButton>("butAction")->isVisible());
    QVERIFY(!widget<QProgressBar>("progressBar")->isVisible());
}

// With UpgradeRemoved set, 100 does not end the run but starts the installation: the state is
// Installing and the bar is back at 0 by the time updateProgressBar returns.
void TestMainWindow::upgradeRemovedStartsInstallationOnce()
{
    createWindow();
    window->setupState = UpgradeRemoved;
    window->updateProgressBar(100);
    QCOMPARE(window->setupState.load(), int(Installing));
    QCOMPARE(widget<QProgressBar>("progressBar")->value(), 0);
    QCOMPARE(recorder->events().value(0), QStringLiteral("sleep 100"));
    waitForWorkerEnd();
    QCOMPARE(recorder->events(QStringLiteral("waited")).filter(QStringLiteral("vcredist")).size(),
             1);
}

void TestMainWindow::finishLaunchesTheApplication()
{
    createWindow();
    // The folder is given with forward slashes; the recorded command has backslashes and quotes
    // round the path. The wait of 2000 follows the launch, so the order of the two events is
    // checked as well.
    window->installFolder = QStringLiteral("C:/Apps/K/");
    window->setupState = InstallDone;
    window->updateProgressBar(100);
    QCOMPARE(exitCodeAfter([this] { widget<QPushButton>("butAction")->click(); }), 0);
    QCOMPARE(recorder->events(),
             QStringList({"launch \"C:\\Apps\\K\\QuorvelKeelview.exe\"", "sleep 2000"}));
}

void TestMainWindow::tabFollowsTheScreen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("order");
    QTest::addRow("Tab") << int(Qt::Key_Tab)
                         << QStringList({"comboBox", "releaseNotesLink", "butAction_2", "butAction",
                                         "comboBox"});
    QTest::addRow("Shift+Tab") << int(Qt::Key_Backtab)
                               << QStringList({"comboBox", "butAction", "butAction_2",
                                               "releaseNotesLink", "comboBox"});
}

// Round the window from the top left, as the controls are placed, one key
// per control.
void TestMainWindow::tabFollowsTheScreen()
{
    QFETCH(int, key);
    QFETCH(QStringList, order);
    createWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    widget<QComboBox>("comboBox")->setFocus();
    QStringList visited {QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        pressKey(Qt::Key(key));
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

// Return in the language box goes to butAction and Escape to butAction_2, so neither key depends
// on a button having the focus. An empty focus sends the key to the window itself, as the buttons
// are hidden while installing.
void TestMainWindow::keys_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed"); // the button clicked, or empty
    QTest::addRow("Return on the action button")
        << int(OfferUninstall) << "butAction" << int(Qt::Key_Return) << "butAction";
    QTest::addRow("Enter on the action button")
        << int(OfferUninstall) << "butAction" << int(Qt::Key_Enter) << "butAction";
    QTest::addRow("Return on Cancel")
        << int(OfferUninstall) << "butAction_2" << int(Qt::Key_Return) << "butAction_2";
    QTest::addRow("Return in the language box")
        << int(OfferInstall) << "comboBox" << int(Qt::Key_Return) << "butAction";
    QTest::addRow("Escape in the language box")
        << int(OfferInstall) << "comboBox" << int(Qt::Key_Escape) << "butAction_2";
    QTest::addRow("Escape on the action button")
        << int(OfferUpgrade) << "butAction" << int(Qt::Key_Escape) << "butAction_2";
    QTest::addRow("Escape without Cancel")
        << int(UninstallDone) << "butAction" << int(Qt::Key_Escape) << "";
    QTest::addRow("Return while installing") << int(Installing) << "" << int(Qt::Key_Return) << "";
    QTest::addRow("Escape while installing") << int(Installing) << "" << int(Qt::Key_Escape) << "";
}

// As in a dialog: the focused button takes Return, the action button is the
// default, and Escape is Cancel where there is one.
void TestMainWindow::keys()
{
    QFETCH(int, state);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    createWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    showState(state);
    QWidget *focused = focus.isEmpty() ? window.get() : widget<QWidget>(qPrintable(focus));
    focused->setFocus();
    QStringList clicked;
    for (auto *button : window->findChildren<QPushButton *>()) {
        // The recording connection has the test as its receiver, so the disconnect below, limited
        // to the window as receiver, leaves it in place. The lambda borrows clicked, so no click
        // may follow the end of this function; cleanup then destroys the buttons and the
        // connections with them.
        connect(button, &QPushButton::clicked, this,
                [&clicked, button] { clicked << button->objectName(); });
        // Only which button a key presses counts here, not what the button does.
        disconnect(button, &QPushButton::clicked, window.get(), nullptr);
    }
    QTest::keyClick(focused, Qt::Key(key));
    QCOMPARE(clicked, pressed.isEmpty() ? QStringList() : QStringList {pressed});
}

// Tab to Install, Return, and once it is done Return on Finish: installed,
// application started, setup ended. Escape, with no Cancel on the way, does nothing.
void TestMainWindow::keyboardOnlyInstallation()
{
    createWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *action = widget<QPushButton>("butAction");
    int tabs = 0;
    // At most four presses: the counter rises after a miss and stops the loop at 4, one full round
    // of the four controls. The comparison after the loop then tells a miss from a hit.
    do
        pressKey(Qt::Key_Tab);
    while (QApplication::focusWidget() != action && ++tabs < 4);
    QCOMPARE(QApplication::focusWidget(), action);
    pressKey(Qt::Key_Return);
    waitForWorkerEnd();
    QCOMPARE(window->setupState.load(), int(InstallDone));
    QVERIFY(QFile::exists(host->installFolder() + QStringLiteral("QuorvelKeelview.exe")));
    pressKey(Qt::Key_Escape);
    QVERIFY(window->isVisible());
    // No Tab is pressed after the installation, so Return has to find Finish from where the focus
    // was left. The key goes through exitCodeAfter because it ends the program.
    QCOMPARE(exitCodeAfter([this] { pressKey(Qt::Key_Return); }), 0);
    QCOMPARE(recorder->events(QStringLiteral("launch")).size(), 1);
}

// One Tab selects the link, and Return opens it rather than pressing the
// default button.
void TestMainWindow::returnOnTheLinkOpensTheNotes()
{
    // Created before the window so that the link goes to the list and not to a real browser.
    const UrlCatcher browser;
    createWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    widget<QComboBox>("comboBox")->setFocus();
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Return);
    QCOMPARE(browser.opened,
             QList<QUrl>({QUrl(QStringLiteral("https://support.quorvel.com/download/notes/"
                                              "ZQ_Keelview_Release_Notes.pdf"))}));
    // Return on the link must not reach Install; the unchanged state shows that no installation
    // began.
    QCOMPARE(window->setupState.load(), int(OfferInstall));
}

// Creates the application object that widgets need. The moc include below is required because both
// Q_OBJECT classes are declared in a .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
