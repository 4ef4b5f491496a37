#pragma once

#include <QString>
#include <QStringList>

// Opening anchor of the release-notes link.
extern const QString releaseNotesPrefix;

// The window's translated texts, looked up by key in the context "MainWindow";
// a key without a translation shows as itself.
class TextCatalog
{
public:
    QString IDS_FENWRIGHT;
    QString IDS_YES;
    QString IDS_NO;
    QString IDS_OK;
    QString IDS_INSTALL;
    QString IDS_UNINSTALL;
    QString IDS_CANCEL;
    QString IDS_FINISH;
    QString IDS_FAILED;
    QString IDS_TITLE_ERROR;
    QString IDS_VERSION;
    QString IDS_CANCEL_UPDATE;
    QString IDS_OPERATING_SYSTEM;
    QString IDS_TITLE_INSTALLATION;
    QString IDS_TITLE_UNINSTALL;
    QString IDS_LAUNCH_TOOLKIT;
    QString IDS_INSTALLING_TEXT;
    QString IDS_UNINSTALLING_TEXT;
    QString IDS_INSTALL_END_TEXT1;
    QString IDS_INSTALL_END_TEXT2;
    QString IDS_UNINSTALL_END_TEXT;
    QString IDS_FAILED_REMOVING;
    QString IDS_UPGRADE_BLOCKED;
    QString IDS_UPDATER_RUNNING;
    QString IDS_GENERIC_ERROR;
    QString IDS_SUMMARY_FAILED;
    QString IDS_SUMMARY_CANCELLED;
    QString IDS_SUMMARY_IE_FAILED;
    QString IDS_OLD_VERSION_INSTALLED;
    QString IDS_NEWER_VERSION_INSTALLED;
    QString IDS_OLD_VERSION_ACT;
    QString IDS_NOT_SUPPORT_SERVER;
    QString IDS_ERROR_ADMIN_RIGHTS;
    QString IDS_SETUP_RUNNING;
    QString IDS_JOURNAL_SET_ASIDE;
    QString IDS_SELECT_LANGUAGE;
    QString IDS_VIEW_RELEASE_NOTES;
    // Each supported language's name, in the language box's order.
    QStringList languageNames;

    // Looks every key up in the installed translations.
    void load();

    // The messages the window shows, composed from the texts above.
    static QString windowTitle(); // looked up on the spot, not kept
    QString welcome() const;
    QString removalOffer() const;
    QString installing() const;
    QString removing() const;
    QString installFinished(const QString &payloadVersion) const;
    QString removalFinished() const;
    QString installFailed() const;
    QString removalFailed() const;
    QString upgradeBlocked() const;
    QString upgradeOffer(const QString &installedVersion, const QString &payloadVersion) const;
    QString newerVersionRefusal(const QString &installedVersion,
                                const QString &payloadVersion) const;
    QString administratorMessage() const;
    QString setupRunningMessage() const;
    QString journalSetAsideMessage() const;
    QString versionLabel(const QString &payloadVersion) const;
    QString releaseNotesLink() const;
};
