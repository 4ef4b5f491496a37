#include "mainwindow.h"
#include "versionorder.h"

#include "core/codehelper.h"
#include "core/filehelper.h"
#include "core/productnames.h"
#include "core/windowspath.h"
#include "install/installthread.h"
#include "platform/platform.h"
#include "registry/settings.h"
#include "ui_mainwindow.h"
#include "uninstall/uninstallthread.h"

#include <QLocale>
#include <QSysInfo>

namespace {

const int FixedWidth = 480;
const int FixedHeight = 320;

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    ui->setupUi(this);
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
    if (!settings->ReadLegacySettings())
        settings->ReadSettings();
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
    ui->selectLangLabel->setText(catalog.IDS_SELECT_LANGUAGE);
    ui->butAction->setText(catalog.IDS_INSTALL);
    connect(ui->comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::on_selectLanguageIndexChanged);
    ui->releaseNotesLink->setText(catalog.releaseNotesLink());
    ui->releaseNotesLink->setOpenExternalLinks(true);
    chooseSetupState();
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

QString MainWindow::startupCulture() const
{
    if (!settings->savedCulture.isEmpty())
        return settings->savedCulture;
    const QString system = QLocale::system().name();
    return system.isEmpty() ? QStringLiteral("en-US")
                            : QString(system).replace(QLatin1Char('_'), QLatin1Char('-'));
}

void MainWindow::showWithoutAdministratorRights()
{
    ui->messageLabel->setText(catalog.administratorMessage());
    ui->comboBox->hide();
    ui->progressBar->hide();
    ui->butAction_2->hide();
    ui->butAction->setText(catalog.IDS_OK);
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

void MainWindow::loadLanguage(const QString &newCulture)
{
    culture = newCulture;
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
    ui->releaseNotesLink->setText(catalog.releaseNotesLink());
    ui->selectLangLabel->setText(catalog.IDS_SELECT_LANGUAGE);
}

// Nothing fills the switch text, so no switch takes effect.
void MainWindow::readSwitches()
{
    const QString text = switchText.toUpper();
    auto found = [&text](const char *name) { return text.indexOf(QLatin1String(name)) >= 0; };
    listSwitch = listSwitch || found("-LISTA");
    debugSwitch = debugSwitch || found("-DEBUG");
    httpSwitch = httpSwitch || found("-HTTP");
    selfTestSwitch = selfTestSwitch || found("-SNTST");
    uninstallSwitch = found("-U");
    silentRefusal = found("-S");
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
    const QVector<int> installed = VersionOrder::parts(installedVersion);
    if (installed.isEmpty())
        return NotInstalled;
    const QVector<int> payload = VersionOrder::parts(payloadAppVersion);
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
        if (silentRefusal) {
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            return;
        }
        ui->messageLabel->setText(catalog.newerVersionRefusal(installedVersion, payloadAppVersion));
        ui->selectLangLabel->hide();
        ui->comboBox->hide();
        ui->progressBar->hide();
        ui->butAction->setText(catalog.IDS_OK);
        ui->butAction_2->hide();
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
        ui->butAction->show();
        ui->butAction->setText(catalog.IDS_FINISH);
        ui->butAction_2->hide();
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

void MainWindow::on_butAction_clicked()
{
    const QString caption = ui->butAction->text();
    if (caption.compare(catalog.IDS_INSTALL) == 0) {
        startWorker(installThread, Installing);
    } else if (caption.compare(catalog.IDS_FINISH) == 0) {
        // A failed installation ends here too, once its clean-up is done.
        if (setupState == UninstallDone || setupState == InstallFailed)
            QCoreApplication::exit(0);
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
            QCoreApplication::exit(0);
        }
    }
}

void MainWindow::on_butAction_2_clicked()
{
    QCoreApplication::quit();
}

void MainWindow::launchApplication()
{
    const QString commandLine = QLatin1Char('"')
        + WindowsPath::backslashed(installFolder + ProductNames::applicationFile)
        + QLatin1Char('"');
    Platform::launchApplication(commandLine);
    Platform::sleep(2000);
    QCoreApplication::exit(0);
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
