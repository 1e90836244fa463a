#pragma once

#include <QString>
#include <memory>

class QTranslator;

// The text catalogue: every text the user sees comes from here. The English texts are the
// source texts in app_localizations.cpp; every other language is a Qt translation file,
// resources/translations/vigilo_<code>.ts, compiled into the program. Catalogues are immutable
// and cheap to ask (one hash lookup per text): make one when the language changes and keep it.
// Texts with values take them as arguments and put them in place unchanged.
class AppLocalizations {
public:
    // Use lookupAppLocalizations; translator is the language's compiled translation file (null:
    // the English source texts).
    AppLocalizations(QString localeName, std::shared_ptr<const QTranslator> translator);

    // Language code of the catalogue: "de", "en", "es", "pl" or any other code whose
    // translation file is built in.
    QString localeName() const;
    // The language's own name ("Deutsch", "English", ...), for the language choice.
    QString languageName() const;

    // --- Application frame, tray and keep-alive ---------------------------------------------
    // Product name, the same in every language.
    QString appTitle() const;
    QString trayShowWindow() const;
    QString trayQuit() const;
    // "Vigilo is monitoring".
    QString foregroundNotifTitle() const;
    // "Watching 3 services"; the one text with plural forms.
    QString foregroundNotifBody(int count) const;

    // --- Home shell destinations ---------------------------------------------------------------
    QString navServices() const;
    QString navIncidents() const;
    QString navLogs() const;
    QString navSettings() const;

    // --- Notifications -------------------------------------------------------------------------
    // A service went down; name is its display name, target host:port.
    QString notifServiceDownTitle(const QString& name) const;
    QString notifServiceDownBody(const QString& target) const;
    // A service is back online.
    QString notifServiceUpTitle(const QString& name) const;
    QString notifServiceUpBody(const QString& target) const;
    // The Internet connection was lost / is back.
    QString notifInternetLostTitle() const;
    QString notifInternetLostBody() const;
    QString notifInternetBackTitle() const;
    QString notifInternetBackBody() const;
    // Many services changed at once: "🔔 12 services changed"; names are the first few display
    // names, already joined, more how many services the names leave out (0: none).
    QString notifBurstTitle(int count) const;
    QString notifBurstBody(const QString& names, int more) const;
    // The notification's action that acknowledges the alarm of the services it tells of.
    QString notifActionAcknowledge() const;

    // --- Event log sentences -------------------------------------------------------------------
    // Quotation marks around a service name inside a sentence.
    QString logQuoteOpen() const;
    QString logQuoteClose() const;
    // service is the finished service reference, duration the formatted duration.
    QString logServiceDown(const QString& service) const;
    QString logServiceUp(const QString& service, const QString& duration) const;
    QString logNetworkDown(const QString& service) const;
    QString logMonitoringStarted() const;
    QString logMonitoringStopped() const;
    QString logInternetDown() const;
    QString logInternetUp(const QString& duration) const;
    QString logServicePaused(const QString& service, const QString& duration) const;

    // --- CSV files -----------------------------------------------------------------------------
    QString csvKind() const;
    QString csvService() const;
    QString csvAddress() const;
    QString csvStart() const;
    QString csvEnd() const;
    QString csvDurationSeconds() const;
    QString csvDuration() const;
    QString csvOngoing() const;
    QString csvAcknowledged() const;
    QString csvArchived() const;
    QString csvDateTime() const;
    QString csvType() const;
    QString csvDescription() const;
    // Service field of an Internet incident: "No Internet access".
    QString csvNoInternet() const;
    QString csvYes() const;
    QString csvNo() const;

    // --- Launch at login -------------------------------------------------------------------------
    QString autoStartTitle() const;
    QString autoStartSubtitle() const;
    QString autoStartError() const;

    // --- Update check ----------------------------------------------------------------------------
    QString updateCheckTitle() const;
    QString updateCheckBusy() const;
    QString updateCheckIdle(const QString& host) const;
    QString updateCheckFailed() const;
    QString updateAvailableTitle(const QString& version) const;
    QString updateAvailableContent(const QString& installed) const;
    QString updateReleasedOn(const QString& date) const;
    QString updateLater() const;
    QString updateOpenDownloadPage() const;
    QString updateBrowserFailed(const QString& url) const;
    QString updateLatestTitle() const;
    QString updateLatestContent(const QString& installed) const;
    QString dialogOk() const;

    // --- Services page and grid ------------------------------------------------------------------
    QString statusUnknown() const;
    QString statusChecking() const;
    QString statusUp() const;
    QString statusDown() const;
    QString statusNetworkDown() const;
    QString statusPaused() const;
    QString addService() const;
    QString viewModeList() const;
    QString viewModeIcons() const;
    QString sortServices() const;
    QString sortManual() const;
    QString sortName() const;
    QString sortLastIncident() const;
    QString sortAscending() const;
    QString sortDescending() const;
    QString iconSize() const;
    QString iconSizeSmall() const;
    QString iconSizeMedium() const;
    QString iconSizeLarge() const;
    QString dragToReorder() const;
    QString lastCheck(const QString& time) const;
    QString latencyMs(qint64 ms) const;
    QString acknowledgeAlarm() const;
    QString noServicesTitle() const;
    QString noServicesText() const;

    // --- Service edit screen (addService is the title when adding) -------------------------------
    QString editService() const;
    QString deleteAction() const;
    QString sectionConnection() const;
    QString nameOptionalLabel() const;
    QString hostLabel() const;
    QString portLabel() const;
    QString hostUrlNote() const;
    QString sectionServiceMonitoring() const;
    QString monitoringEnabled() const;
    QString checkIntervalLabel() const;
    QString minimumFiveSeconds() const;
    QString sectionAlerts() const;
    QString showNotification() const;
    QString playSound() const;
    QString repeatAlarm() const;
    QString repeatIntervalLabel() const;
    QString cancel() const;
    QString save() const;
    QString saving() const;
    QString validationRequired() const;
    QString validationHost() const;
    QString validationPort() const;
    QString validationInterval() const;
    QString saveServiceFailed() const;
    QString deleteServiceFailed() const;
    QString deleteServiceTitle() const;
    QString deleteServiceConfirm(const QString& name) const;

    // --- Incidents page and CSV export button ----------------------------------------------------
    QString tabCurrent() const;
    QString tabArchive() const;
    QString noIncidents() const;
    QString noArchivedIncidents() const;
    QString clearIncidents() const;
    QString incidentNoInternet() const;
    QString incidentAcknowledged() const;
    QString incidentOngoing() const;
    QString incidentDuration(const QString& duration) const;
    QString incidentActions() const;
    QString acknowledgeIncident() const;
    QString moveToArchive() const;
    QString restoreFromArchive() const;
    QString deleteIncidentTitle() const;
    QString cannotBeUndone() const;
    QString exportCsv() const;
    QString exportSaved(const QString& path) const;
    QString exportFailed() const;

    // --- Logs page -------------------------------------------------------------------------------
    QString clearLogs() const;
    QString noLogEntries() const;

    // --- Settings page and add-server dialog -----------------------------------------------------
    QString sectionGeneral() const;
    QString language() const;
    QString systemDefault() const;
    QString sectionSettingsMonitoring() const;
    QString downRetryLabel() const;
    QString timeoutLabel() const;
    QString sectionReferenceServers() const;
    QString referenceServersExplanation() const;
    QString addServer() const;
    QString restoreDefaults() const;
    QString sectionInternet() const;
    QString notifyNoInternet() const;
    QString notifyNoInternetExplanation() const;
    QString noInternetIncidents() const;
    QString noInternetIncidentsExplanation() const;
    QString sectionInfo() const;
    QString aboutApp() const;
    QString privacy() const;
    QString aboutAuthor() const;
    QString appVersion() const;
    QString contact() const;
    QString contactRequest() const;
    QString serverHostLabel() const;
    QString serverAlreadyListed() const;

    // --- Information pages --------------------------------------------------------------------
    // The about-the-app text is three pieces: the blocks up to the heading of the background
    // block (with its line feed), backgroundOperationText, and the rest from the blank line on,
    // ending with the contact address. Blocks are "heading\nbody", separated by blank lines.
    QString aboutAppTextBeforeBackground() const;
    QString backgroundOperationText() const;
    QString aboutAppTextAfterBackground(const QString& contactEmail) const;
    // Privacy policy points 1 to 6, separated by blank lines; point 4a (the update check, naming
    // the maker's website) is a separate entry that PrivacyPolicy::bodyFor puts after point 4.
    QString privacyPolicyText() const;
    QString privacyUpdateCheckPoint(const QString& website) const;

    // --- Screens pushed over the shell ------------------------------------------------------
    // The title bar's arrow that leaves the screen ("Back").
    QString backAction() const;
    // --- Settings page on freedesktop desktops and in builds without an update check ------------
    // The launch-at-login line and the background paragraph where the tray stands for the menu
    // bar and launch at login has no system version gate (DesktopPlatform chooses).
    QString autoStartSubtitleLinux() const;
    QString backgroundOperationTextLinux() const;
    // The update row of a build without a website host.
    QString updateCheckNotConfigured() const;

    // --- Services page: stored-data problems, moving a service ---------------------------------
    // A store write failed; message: the store's own error text.
    QString storeWriteFailed(const QString& message) const;
    QString storedDataUnreadableTitle() const;
    QString storedDataUnreadableText() const;
    QString dismissNotice() const;
    QString moveServiceUp() const;
    QString moveServiceDown() const;

    // --- Why a check failed (incident rows, log sentences) ----------------------------------
    QString failureRefused() const;
    QString failureTimedOut() const;
    QString failureNameNotFound() const;
    QString failureNoRoute() const;
    QString failureLocalResources() const;
    // A log sentence followed by the reason of the failure it reports.
    QString logWithReason(const QString& sentence, const QString& reason) const;

private:
    // A source text and the name of its entry, which tells apart equal English texts with
    // different translations. Made by QT_TRANSLATE_NOOP3, so lupdate finds every text.
    struct Message {
        const char* source;
        const char* entry;
    };
    // The translation, or the source text; count is -1 for a text without plural forms.
    QString translated(Message message, int count = -1) const;
    QString text(Message message) const;
    // All values are put in place in one pass: a value containing "%1" stays as it is.
    QString text(Message message, const QString& value) const;
    QString text(Message message, const QString& first, const QString& second) const;
    // Plural forms chosen by count (the translation file's numerus forms); %n is the count.
    QString countText(Message message, int count) const;

    QString localeName_;
    std::shared_ptr<const QTranslator> translator_;
};
