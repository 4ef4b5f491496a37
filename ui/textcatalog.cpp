/*
 * Fills a catalog with the window's translated texts and builds the messages shown from them.
 * load() walks a table that pairs each text member with its key, then rebuilds the language names.
 * The composing methods only read those members and put the company name and versions into them,
 * so load() has to run first, and again after the translations change, or they work on empty or
 * outdated texts. windowTitle() alone needs no loaded catalog.
 */
#include "textcatalog.h"

#include "languagelist.h"

#include "core/productnames.h"

#include <QCoreApplication>

#include <utility>

// The extern declaration in the header gives this constant external linkage; without it in view, a
// const at this level would be local to this file.
const QString releaseNotesPrefix = QStringLiteral(
    "<a href=\"https://support.quorvel.com/download/notes/ZQ_Keelview_Release_Notes.pdf\">");

namespace {

// The key arrives as a variable, so Qt's lupdate cannot collect the keys from this call.
QString translate(const char *key)
{
    return QCoreApplication::translate("MainWindow", key);
}

// The member's name is its key.
#define CATALOG_ENTRY(key) std::pair<QString TextCatalog::*, const char *>(&TextCatalog::key, #key)

// A text member added to the class needs a row here too: without one it still compiles, but load()
// leaves the member empty. Renaming a member also changes the key it is looked up by.
const std::pair<QString TextCatalog::*, const char *> entries[] = {
    CATALOG_ENTRY(IDS_FENWRIGHT),
    CATALOG_ENTRY(IDS_YES),
    CATALOG_ENTRY(IDS_NO),
    CATALOG_ENTRY(IDS_OK),
    CATALOG_ENTRY(IDS_INSTALL),
    CATALOG_ENTRY(IDS_UNINSTALL),
    CATALOG_ENTRY(IDS_CANCEL),
    CATALOG_ENTRY(IDS_FINISH),
    CATALOG_ENTRY(IDS_FAILED),
    CATALOG_ENTRY(IDS_TITLE_ERROR),
    CATALOG_ENTRY(IDS_VERSION),
    CATALOG_ENTRY(IDS_CANCEL_UPDATE),
    CATALOG_ENTRY(IDS_OPERATING_SYSTEM),
    CATALOG_ENTRY(IDS_TITLE_INSTALLATION),
    CATALOG_ENTRY(IDS_TITLE_UNINSTALL),
    CATALOG_ENTRY(IDS_LAUNCH_TOOLKIT),
    CATALOG_ENTRY(IDS_INSTALLING_TEXT),
    CATALOG_ENTRY(IDS_UNINSTALLING_TEXT),
    CATALOG_ENTRY(IDS_INSTALL_END_TEXT1),
    CATALOG_ENTRY(IDS_INSTALL_END_TEXT2),
    CATALOG_ENTRY(IDS_UNINSTALL_END_TEXT),
    CATALOG_ENTRY(IDS_FAILED_REMOVING),
    CATALOG_ENTRY(IDS_UPGRADE_BLOCKED),
    CATALOG_ENTRY(IDS_UPDATER_RUNNING),
    CATALOG_ENTRY(IDS_GENERIC_ERROR),
    CATALOG_ENTRY(IDS_SUMMARY_FAILED),
    CATALOG_ENTRY(IDS_SUMMARY_CANCELLED),
    CATALOG_ENTRY(IDS_SUMMARY_IE_FAILED),
    CATALOG_ENTRY(IDS_NEWER_VERSION_INSTALLED),
    CATALOG_ENTRY(IDS_NOT_SUPPORT_SERVER),
    CATALOG_ENTRY(IDS_ERROR_ADMIN_RIGHTS),
    CATALOG_ENTRY(IDS_SETUP_RUNNING),
    CATALOG_ENTRY(IDS_JOURNAL_SET_ASIDE),
    CATALOG_ENTRY(IDS_SELECT_LANGUAGE),
    CATALOG_ENTRY(IDS_VIEW_RELEASE_NOTES),
    CATALOG_ENTRY(IDS_OLD_VERSION_INSTALLED),
    CATALOG_ENTRY(IDS_OLD_VERSION_ACT),
};

#undef CATALOG_ENTRY

} // namespace

void TextCatalog::load()
{
    for (const auto &[member, key] : entries)
        this->*member = translate(key);
    // The loop below appends, so a second load() would otherwise keep the earlier names in front,
    // and buildLanguageList(), which pairs names with cultures by index, would show those.
    languageNames.clear();
    for (const QString &key : languageNameKeys())
        languageNames << translate(qPrintable(key));
}

QString TextCatalog::windowTitle()
{
    // An untranslated key holds no %1, so arg() then returns it unchanged and Qt logs a warning.
    return translate("IDS_KEELVIEW_SETUP").arg(ProductNames::company);
}

QString TextCatalog::welcome() const
{
    return IDS_TITLE_INSTALLATION.arg(ProductNames::company);
}

QString TextCatalog::removalOffer() const
{
    return IDS_TITLE_UNINSTALL.arg(ProductNames::company);
}

QString TextCatalog::installing() const
{
    return IDS_INSTALLING_TEXT.arg(ProductNames::company);
}

QString TextCatalog::removing() const
{
    return IDS_UNINSTALLING_TEXT.arg(ProductNames::company);
}

QString TextCatalog::installFinished(const QString &payloadVersion) const
{
    // The version is joined on, not passed to arg(), so a percent sign in it stays as it is.
    // Version 2.1 gives the first text, " 2.1 ", the second text, an empty line and the launch
    // text.
    return IDS_INSTALL_END_TEXT1.arg(ProductNames::company) + QLatin1Char(' ') + payloadVersion
        + QLatin1Char(' ') + IDS_INSTALL_END_TEXT2 + QStringLiteral("\n\n") + IDS_LAUNCH_TOOLKIT
        + QLatin1Char('\n');
}

QString TextCatalog::removalFinished() const
{
    return IDS_UNINSTALL_END_TEXT.arg(ProductNames::company);
}

QString TextCatalog::installFailed() const
{
    return IDS_SUMMARY_FAILED;
}

QString TextCatalog::removalFailed() const
{
    return IDS_FAILED_REMOVING.arg(ProductNames::company);
}

QString TextCatalog::upgradeBlocked() const
{
    return IDS_UPGRADE_BLOCKED.arg(ProductNames::company);
}

// In one pass: a version read from a record that anyone may write could hold
// placeholders of its own, which a second pass would fill.
QString TextCatalog::upgradeOffer(const QString &installedVersion,
                                  const QString &payloadVersion) const
{
    // Translations may place %1 (installed), %2 (payload) and %3 (company) in any order, but must
    // keep these numbers.
    return IDS_OLD_VERSION_INSTALLED.arg(installedVersion, payloadVersion, ProductNames::company);
}

QString TextCatalog::newerVersionRefusal(const QString &installedVersion,
                                         const QString &payloadVersion) const
{
    // The line break takes %2 here, so the payload version is %3 and the company %4, unlike in
    // upgradeOffer().
    return IDS_NEWER_VERSION_INSTALLED.arg(installedVersion, QStringLiteral("<br><br>"),
                                           payloadVersion, ProductNames::company);
}

QString TextCatalog::administratorMessage() const
{
    return IDS_ERROR_ADMIN_RIGHTS.arg(ProductNames::company);
}

QString TextCatalog::setupRunningMessage() const
{
    return IDS_SETUP_RUNNING.arg(ProductNames::company);
}

QString TextCatalog::journalSetAsideMessage() const
{
    return IDS_JOURNAL_SET_ASIDE.arg(ProductNames::company);
}

QString TextCatalog::versionLabel(const QString &payloadVersion) const
{
    return IDS_VERSION + QStringLiteral(": ") + payloadVersion;
}

QString TextCatalog::releaseNotesLink() const
{
    // Closes the anchor that the prefix opens; the result has to be shown as rich text.
    return releaseNotesPrefix + IDS_VIEW_RELEASE_NOTES + QStringLiteral("</a>");
}
