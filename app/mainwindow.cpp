#include "mainwindow.h"
#include "earlierrun.h"
#include "unattendeddriver.h"
#include "versionorder.h"

#include "core/codehelper.h"
#include "core/filehelper.h"
#include "core/installfolder.h"
#include "core/productnames.h"
#include "core/setuplog.h"
#include "install/installthread.h"
#include "platform/platform.h"
#include "registry/settings.h"
#include "ui/linkfocus.h"
#include "ui_mainwindow.h"
#include "uninstall/uninstallthread.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QSysInfo>

namespace {

const int FixedWidth = 480;
const int FixedHeight = 320;
// Between the message and the first control below it.
const int MessageMargin = 4;

} // namespace

MainWindow::MainWindow(const SetupSwitches &switches, QWidget *parent)
    : QMainWindow(parent)
    , switches(switches)
    , switchText(switches.text())
    , ui(new Ui_MainWindow)
    , holdsClaim(switches.unattended())
{
    ui->setupUi(this);
    messageFormHeight = ui->messageLabel->height();
    new LinkFocus(ui->releaseNotesLink);
    setStyleSheet(QStringLiteral("QWidget#MainWindow {image: url(:/background.png)}"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    setFixedSize(FixedWidth, FixedHeight);
    ui->progressBar->setStyleSheet(
        QStringLiteral("QProgressBar::chunk{background-color: rgb(21,159,218);; width: 31px;}"));
    ui->progressBar->hide();
    ui->butAction_2->hide();

    codeHelper = new CodeHelper(this);
    settings = new Settings(this);
    fileHelper = new FileHelper(this);
    installThread = new InstallThread(this);
    uninstallThread = new UninstallThread(this);

    settings->SetInstallState(InstallState::None);
    codeHelper->ReadManifestVersions();
    settings->ReadInstalledRecord(switches.unattended());
    desktopLinkWanted = switches.wantsDesktopLink(settings->desktopLinkLeftOut);
    startMenuLinkWanted = switches.wantsStartMenuLink(settings->startMenuLinkLeftOut);
    loadLanguage(startupCulture());

    if (!Platform::isUserAnAdmin()) {
        showWithoutAdministratorRights();
        return;
    }

    readSwitches();
    if (!checkOperatingSystem()) {
        supportedSystem = false;
        return;
    }
    versionComparison = compareInstalledVersion();
    fillLanguageBox();
    ui->messageLabel->setText(catalog.welcome());
    ui->butAction->setText(catalog.IDS_INSTALL);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::on_selectLanguageIndexChanged);
    applyCaptionAndLink();
    ui->releaseNotesLink->setOpenExternalLinks(true);
    if (switches.unattended())
        startUnattended();
    else
        chooseSetupState();
}

// Starts without a click what the window's first state would offer; the run,
// not the window, decides which sequence and how the run ends.
void MainWindow::startUnattended()
{
    const UnattendedDriver::View view {
        [this](SetupWorker *worker, int state) { startWorker(worker, state); },
        [this](const RunOutcome &outcome) { endRunLater(outcome); }};
    auto *driver =
        new UnattendedDriver(switches, *this, {installThread, uninstallThread}, view, this);
    driver->start();
}

// A worker still running when the program ends finishes its sequence first:
// its object must not be destroyed under it, and a half-done installation or
// removal would leave the machine worse off than either end.
MainWindow::~MainWindow()
{
    delete ui;
    ui = nullptr;
    hide();
    finishWorkers();
    delete installThread;
    delete uninstallThread;
    delete codeHelper;
    delete settings;
    delete fileHelper;
}

void MainWindow::finishWorkers()
{
    installThread->wait();
    uninstallThread->wait();
}

// Closed mid-sequence, the window would vanish while the work went on unseen,
// and an upgrade would never get from the removal to the installation.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (sequenceRunning())
        event->ignore();
    else
        event->accept();
}

// Between an upgrade's removal and its installation no worker runs.
bool MainWindow::sequenceRunning() const
{
    return installThread->isRunning() || uninstallThread->isRunning()
        || setupState == UpgradeRemoved;
}

// The administrator's /lang= before the user's earlier choice, the locale a
// first guess; loadLanguage turns each into a supported culture.
QString MainWindow::startupCulture() const
{
    if (switches.languageGiven() && !typedCulture(switches.language()).isEmpty())
        return switches.language();
    return settings->savedCulture.isEmpty() ? Platform::userLocaleName() : settings->savedCulture;
}

void MainWindow::showWithoutAdministratorRights()
{
    blockedOutcome = {RunOutcome::NotAllowed};
    showMessageWithOk(catalog.administratorMessage());
}

void MainWindow::showSetupRunning()
{
    setupState = Blocked;
    blockedOutcome = {RunOutcome::AnotherSetupRunning};
    showMessageWithOk(catalog.setupRunningMessage());
}

void MainWindow::showBlockedByEarlierRun(RunOutcome::Kind outcome)
{
    if (outcome == RunOutcome::EarlierJournalSetAside)
        showJournalSetAside();
    else
        showSetupRunning();
}

void MainWindow::showJournalSetAside()
{
    setupState = Blocked;
    blockedOutcome = {RunOutcome::EarlierJournalSetAside};
    showMessageWithOk(catalog.journalSetAsideMessage());
}

void MainWindow::showMessageWithOk(const QString &message)
{
    ui->messageLabel->setText(message);
    ui->selectLangLabel->hide();
    ui->comboBox->hide();
    ui->progressBar->hide();
    ui->butAction_2->hide();
    ui->butAction->show();
    ui->butAction->setText(catalog.IDS_OK);
    placeMessage();
}

void MainWindow::fillLanguageBox()
{
    ui->comboBox->clear();
    languages = buildLanguageList(catalog);
    int selected = 0;
    for (int i = 0; i < languages.size(); ++i) {
        ui->comboBox->addItem(languages.at(i).first);
        if (languages.at(i).second == culture)
            selected = i;
    }
    ui->comboBox->setCurrentIndex(selected);
}

// Any name, even one read from a record that any user can write, only ever
// selects one of the catalogs in the archive, never a file of its own.
void MainWindow::loadLanguage(const QString &newCulture)
{
    culture = nearestCulture(newCulture);
    translator.load(culture + QStringLiteral(".qm"), QStringLiteral(":/Translations"));
    QCoreApplication::installTranslator(&translator);
    loadTexts();
    ui->versionLabel->setText(catalog.versionLabel(payloadAppVersion));
    ui->versionLabel->setEnabled(false);
}

QString MainWindow::cultureAt(int index) const
{
    return languages.at(index).second;
}

void MainWindow::loadTexts()
{
    catalog.load();
}

void MainWindow::on_selectLanguageIndexChanged(int index)
{
    loadLanguage(cultureAt(index));
    applyStateTexts();
    applyStateButtons();
    applyCaptionAndLink();
}

// Screen readers name the link by its words, not by its markup.
void MainWindow::applyCaptionAndLink()
{
    ui->releaseNotesLink->setText(catalog.releaseNotesLink());
    ui->releaseNotesLink->setAccessibleName(catalog.IDS_VIEW_RELEASE_NOTES);
    ui->selectLangLabel->setText(catalog.IDS_SELECT_LANGUAGE);
}

// The switch text is the program's arguments; the earlier window's switches
// are rows of the one table that SetupSwitches reads.
void MainWindow::readSwitches()
{
    using SwitchTable::Switch;
    listSwitch = listSwitch || switches.asked(Switch::LegacyList);
    debugSwitch = debugSwitch || switches.asked(Switch::LegacyDebug);
    httpSwitch = httpSwitch || switches.asked(Switch::LegacyHttp);
    selfTestSwitch = selfTestSwitch || switches.asked(Switch::LegacySelfTest);
    uninstallSwitch = switches.asked(Switch::LegacyUninstall);
    silentRefusal = switches.asked(Switch::LegacySilentRefusal);
}

bool MainWindow::checkOperatingSystem()
{
    if (Platform::windowsVersion() > QSysInfo::WV_XP) {
        setupState = Blocked;
        return true;
    }
    return false;
}

int MainWindow::compareInstalledVersion()
{
    payloadNewer = false;
    serviceRecorded = 0;
    if (!codeHelper->ReadManifestVersions())
        return NoPayloadVersion;
    if (settings->installedState == InstallState::None || settings->currentVersion.isEmpty())
        return NotInstalled;
    installedVersion = settings->currentVersion;
    const QStringList installed = VersionOrder::parts(installedVersion);
    if (installed.isEmpty())
        return NotInstalled;
    const QStringList payload = VersionOrder::parts(payloadAppVersion);
    if (payload.isEmpty())
        return NoPayloadVersion;
    const int order = VersionOrder::comparePayload(payload, installed);
    if (order > 0) {
        payloadNewer = true;
        serviceRecorded = settings->currentServiceVersion.isEmpty() ? 0 : 1;
        return PayloadNewer;
    }
    return order == 0 ? SameVersion : PayloadOlder;
}

void MainWindow::chooseSetupState()
{
    if (versionComparison < 0) {
        if (silentRefusal)
            return endRunLater({RunOutcome::Refused});
        refuse();
    } else if (versionComparison == SameVersion) {
        setupState = OfferUninstall;
    } else if (versionComparison == PayloadNewer) {
        setupState = OfferUpgrade;
    } else {
        setupState = OfferInstall;
    }
    applyStateTexts();
    applyStateButtons();
}

void MainWindow::refuse()
{
    blockedOutcome = {RunOutcome::Refused};
    ui->messageLabel->setText(catalog.newerVersionRefusal(installedVersion, payloadAppVersion));
    ui->selectLangLabel->hide();
    ui->comboBox->hide();
    ui->progressBar->hide();
    ui->butAction->setText(catalog.IDS_OK);
    ui->butAction_2->hide();
}

// The window's Finish after a sequence.
RunOutcome MainWindow::finishedOutcome() const
{
    return sequenceOutcome(setupState, restartNeeded, versionComparison == PayloadNewer)
        .value_or(RunOutcome {});
}

// The user's way out of the window.
void MainWindow::endRun(const RunOutcome &outcome)
{
    QCoreApplication::exit(exitCode(outcome, switches.unattended()));
}

// The run's own end, logged, through the event loop, which may not run yet.
void MainWindow::endRunLater(const RunOutcome &outcome)
{
    ending = true;
    const int exitCode = loggedExitCode(outcome, switches.unattended());
    QMetaObject::invokeMethod(
        qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

void MainWindow::applyStateTexts()
{
    setWindowTitle(TextCatalog::windowTitle());
    switch (setupState) {
    case OfferInstall:
        ui->messageLabel->setText(catalog.welcome());
        break;
    case OfferUninstall:
        ui->messageLabel->setText(catalog.removalOffer());
        ui->selectLangLabel->hide();
        ui->comboBox->hide();
        break;
    case Installing:
    case Uninstalling:
    case UpgradeRemoving:
        ui->messageLabel->setText(setupState == Installing ? catalog.installing()
                                                           : catalog.removing());
        ui->selectLangLabel->hide();
        ui->comboBox->hide();
        ui->progressBar->setAccessibleName(ui->messageLabel->text());
        ui->progressBar->setValue(0);
        ui->progressBar->show();
        ui->butAction->hide();
        ui->butAction_2->hide();
        break;
    case InstallDone:
        ui->messageLabel->setText(catalog.installFinished(payloadAppVersion));
        ui->progressBar->hide();
        break;
    case UninstallDone:
    case UpgradeRemoved:
        ui->messageLabel->setText(catalog.removalFinished());
        ui->progressBar->hide();
        break;
    case UninstallFailed:
        ui->messageLabel->setText(failure == RunOutcome::UpgradeBlocked ? catalog.upgradeBlocked()
                                                                        : catalog.removalFailed());
        ui->progressBar->hide();
        break;
    case InstallFailed:
    case OfferUpgrade:
        ui->messageLabel->setText(setupState == InstallFailed
                                      ? catalog.installFailed()
                                      : catalog.upgradeOffer(installedVersion, payloadAppVersion));
        ui->butAction->setText(catalog.IDS_OK);
        ui->butAction_2->setText(catalog.IDS_CANCEL);
        ui->butAction_2->show();
        ui->selectLangLabel->hide();
        ui->comboBox->hide();
        ui->progressBar->hide();
        break;
    default:
        break;
    }
    placeMessage();
}

// The message keeps its top and grows downwards, into the room that the
// controls of the current state leave free, when its text needs more lines
// than the form gives it.
void MainWindow::placeMessage()
{
    QLabel *message = ui->messageLabel;
    const int needed = message->heightForWidth(message->width());
    message->resize(message->width(), qBound(messageFormHeight, needed, messageRoom()));
}

int MainWindow::messageRoom() const
{
    const QWidget *const controlsBelow[] = {ui->selectLangLabel, ui->comboBox, ui->progressBar,
                                            ui->versionLabel, ui->releaseNotesLink};
    int bottom = FixedHeight;
    for (const QWidget *below : controlsBelow) {
        if (!below->isHidden())
            bottom = qMin(bottom, below->y());
    }
    return bottom - MessageMargin - ui->messageLabel->y();
}

void MainWindow::applyStateButtons()
{
    switch (setupState) {
    case OfferInstall:
        ui->butAction->show();
        ui->butAction->setText(catalog.IDS_INSTALL);
        ui->butAction_2->show();
        ui->butAction_2->setText(catalog.IDS_CANCEL);
        break;
    case OfferUninstall:
        ui->butAction->setText(catalog.IDS_UNINSTALL);
        ui->butAction_2->show();
        ui->butAction_2->setText(catalog.IDS_CANCEL);
        break;
    case Installing:
    case Uninstalling:
        ui->butAction->hide();
        ui->butAction_2->hide();
        break;
    case InstallDone:
    case UninstallDone:
    case InstallFailed:
    case UninstallFailed:
        ui->butAction->show();
        ui->butAction->setText(catalog.IDS_FINISH);
        ui->butAction_2->hide();
        // While the buttons were hidden the focus went to the link, where
        // Return would open the release notes instead of finishing.
        ui->butAction->setFocus();
        break;
    default:
        break;
    }
}

void MainWindow::requestStateTexts()
{
    QMetaObject::invokeMethod(
        this, [this] { applyStateTexts(); }, Qt::QueuedConnection);
}

void MainWindow::requestStateView()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            applyStateTexts();
            applyStateButtons();
        },
        Qt::QueuedConnection);
}

void MainWindow::startWorker(SetupWorker *worker, int state)
{
    setupState = state;
    applyStateTexts();
    applyStateButtons();
    connect(worker, &SetupWorker::UpdateProgress, this, &MainWindow::updateProgressBar,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    worker->start(QThread::InheritPriority);
}

// The claim lasts to the end of the run. What another setup did while the
// window waited is read again: when the installed version changed, the
// window shows what it finds instead of acting on what it showed, and holds
// no claim while it waits for the next click.
bool MainWindow::claimForAction()
{
    if (holdsClaim)
        return true;
    if (!Platform::claimSingleSetup()) {
        showSetupRunning();
        return false;
    }
    // An earlier run cut off since the window started is finished first.
    if (const auto blocked = EarlierRun::finish()) {
        Platform::releaseSingleSetup();
        showBlockedByEarlierRun(blocked->outcome);
        return false;
    }
    holdsClaim = true;
    const int shown = versionComparison;
    settings->SetInstallState(InstallState::None);
    settings->ReadInstalledRecord(switches.unattended());
    versionComparison = compareInstalledVersion();
    if (versionComparison == shown)
        return true;
    Platform::releaseSingleSetup();
    holdsClaim = false;
    chooseSetupState();
    return false;
}

void MainWindow::on_butAction_clicked()
{
    const QString caption = ui->butAction->text();
    const bool starts = caption.compare(catalog.IDS_INSTALL) == 0
        || caption.compare(catalog.IDS_UNINSTALL) == 0
        || (caption.compare(catalog.IDS_OK) == 0 && setupState == OfferUpgrade);
    if (starts && !claimForAction())
        return;
    if (caption.compare(catalog.IDS_INSTALL) == 0) {
        startWorker(installThread, Installing);
    } else if (caption.compare(catalog.IDS_FINISH) == 0) {
        // A failed run ends here too, once its clean-up is done.
        if (setupState == UninstallDone || setupState == InstallFailed
            || setupState == UninstallFailed)
            endRun(finishedOutcome());
        else if (setupState == InstallDone)
            launchApplication();
    } else if (caption.compare(catalog.IDS_UNINSTALL) == 0) {
        startWorker(uninstallThread, setupState == OfferUpgrade ? UpgradeRemoving : Uninstalling);
    } else if (caption.compare(catalog.IDS_OK) == 0) {
        if (setupState == OfferUpgrade) {
            startWorker(uninstallThread, UpgradeRemoving);
        } else if (setupState == UpgradeRemoved) {
            setupState = OfferInstall;
            applyStateTexts();
            applyStateButtons();
        } else {
            endRun(blockedOutcome);
        }
    }
}

// Cancel ends an interactive run with 0; an unattended one shows it only
// after a failure, whose code it ends with.
void MainWindow::on_butAction_2_clicked()
{
    endRun(switches.unattended() ? RunOutcome {failure} : RunOutcome {RunOutcome::NothingToDo});
}

// Keys that no control took, as in a dialog: Return and Enter press the
// action button, Escape the Cancel button; a hidden button takes no key.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    QPushButton *button = nullptr;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        button = ui->butAction;
    else if (event->key() == Qt::Key_Escape)
        button = ui->butAction_2;
    if (button && button->isVisible())
        button->click();
    else
        QMainWindow::keyPressEvent(event);
}

void MainWindow::launchApplication()
{
    const QString commandLine = QLatin1Char('"')
        + InstallFolder::windowsPath(installFolder, ProductNames::applicationFile)
        + QLatin1Char('"');
    Platform::launchApplication(commandLine);
    Platform::sleep(2000);
    endRun(finishedOutcome());
}

void MainWindow::updateProgressBar(int percent)
{
    ui->progressBar->setValue(percent);
    if (percent != 100)
        return;
    if (setupState == UpgradeRemoved) {
        Platform::sleep(100);
        if (setupState == UpgradeRemoved)
            startWorker(installThread, Installing);
        return;
    }
    ui->butAction->setText(catalog.IDS_FINISH);
    applyStateTexts();
    applyStateButtons();
}
