#pragma once

#include "core/runoutcome.h"
#include "core/setupcontext.h"
#include "setupswitches.h"
#include "ui/languagelist.h"
#include "ui/textcatalog.h"

#include <QMainWindow>
#include <QTranslator>

class InstallThread;
class UninstallThread;
class SetupWorker;
class Ui_MainWindow;

// The setup window: what each state shows, and the buttons and the progress
// that move it on. An unattended run's course is UnattendedDriver's.
class MainWindow : public QMainWindow, public SetupContext
{
    Q_OBJECT

public:
    explicit MainWindow(const SetupSwitches &switches = SetupSwitches(), QWidget *parent = nullptr);
    ~MainWindow();

    // False when the operating system is not supported: the program then ends
    // without showing the window.
    bool operatingSystemSupported() const { return supportedSystem; }
    // The run has decided to end before the window would be shown.
    bool endsAtOnce() const { return ending; }

    void applyStateTexts();
    void applyStateButtons();
    void requestStateTexts() override;
    void requestStateView() override;
    // Another setup holds the claim and its window cannot be raised: the
    // window says so and OK ends the program.
    void showSetupRunning();
    // An earlier run's journal stands in the way, as EarlierRun found it.
    void showBlockedByEarlierRun(RunOutcome::Kind outcome);

    void loadLanguage(const QString &culture);
    QString cultureAt(int index) const;
    void loadTexts();

    void readSwitches();
    bool checkOperatingSystem();
    int compareInstalledVersion();
    void chooseSetupState();

public slots:
    void updateProgressBar(int percent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_butAction_clicked();
    void on_selectLanguageIndexChanged(int index);
    void on_butAction_2_clicked();

private:
    void showWithoutAdministratorRights();
    void showJournalSetAside();
    QString startupCulture() const;
    void fillLanguageBox();
    void applyCaptionAndLink();
    void placeMessage();
    int messageRoom() const;
    bool claimForAction();
    void startWorker(SetupWorker *worker, int state);
    void launchApplication();
    void finishWorkers();
    bool sequenceRunning() const;
    void showMessageWithOk(const QString &message);
    void refuse();
    void startUnattended();
    RunOutcome finishedOutcome() const;
    void endRun(const RunOutcome &outcome);
    void endRunLater(const RunOutcome &outcome);

    SetupSwitches switches;
    // How the run ends from the message with only OK that it shows.
    RunOutcome blockedOutcome;
    QString switchText;
    bool listSwitch = false;
    bool debugSwitch = false;
    bool httpSwitch = false;
    bool selfTestSwitch = false;
    bool uninstallSwitch = false;
    bool silentRefusal = false;
    TextCatalog catalog;
    LanguageList languages;
    QTranslator translator;
    Ui_MainWindow *ui = nullptr;
    InstallThread *installThread = nullptr;
    UninstallThread *uninstallThread = nullptr;
    bool supportedSystem = true;
    bool ending = false;
    // An unattended run claims at its start, a window when its action starts.
    bool holdsClaim = false;
    int messageFormHeight = 0;
};
