#pragma once

#include <QString>

// The text catalogue: every text the user sees comes from here, one implementation per
// language (de, en, es, pl). Catalogues are immutable; texts with values take them as
// arguments and put them in place unchanged.
// clang-format off (one declaration per line: gen_overrides.sh reads them)
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    // Canonical locale name of the catalogue: "de", "en", "es" or "pl".
    virtual QString localeName() const = 0;

    // --- Application frame, tray and keep-alive ---------------------------------------------
    // Product name, the same in every language.
    virtual QString appTitle() const = 0;
    virtual QString trayShowWindow() const = 0;
    virtual QString trayQuit() const = 0;
    // "Vigilo is monitoring".
    virtual QString foregroundNotifTitle() const = 0;
    // "Watching 3 services"; the one text with plural forms.
    virtual QString foregroundNotifBody(int count) const = 0;

    // --- Home shell destinations ---------------------------------------------------------------
    virtual QString navServices() const = 0;
    virtual QString navIncidents() const = 0;
    virtual QString navLogs() const = 0;
    virtual QString navSettings() const = 0;

    // --- Notifications -------------------------------------------------------------------------
    // A service went down; name is its display name, target host:port.
    virtual QString notifServiceDownTitle(const QString& name) const = 0;
    virtual QString notifServiceDownBody(const QString& target) const = 0;
    // A service is back online.
    virtual QString notifServiceUpTitle(const QString& name) const = 0;
    virtual QString notifServiceUpBody(const QString& target) const = 0;
    // The Internet connection was lost / is back.
    virtual QString notifInternetLostTitle() const = 0;
    virtual QString notifInternetLostBody() const = 0;
    virtual QString notifInternetBackTitle() const = 0;
    virtual QString notifInternetBackBody() const = 0;

    // --- Event log sentences -------------------------------------------------------------------
    // Quotation marks around a service name inside a sentence.
    virtual QString logQuoteOpen() const = 0;
    virtual QString logQuoteClose() const = 0;
    // service is the finished service reference, duration the formatted duration.
    virtual QString logServiceDown(const QString& service) const = 0;
    virtual QString logServiceUp(const QString& service, const QString& duration) const = 0;
    virtual QString logNetworkDown(const QString& service) const = 0;
    virtual QString logMonitoringStarted() const = 0;
    virtual QString logMonitoringStopped() const = 0;
    virtual QString logInternetDown() const = 0;
    virtual QString logInternetUp(const QString& duration) const = 0;
    virtual QString logServicePaused(const QString& service, const QString& duration) const = 0;

    // --- CSV files -----------------------------------------------------------------------------
    virtual QString csvKind() const = 0;
    virtual QString csvService() const = 0;
    virtual QString csvAddress() const = 0;
    virtual QString csvStart() const = 0;
    virtual QString csvEnd() const = 0;
    virtual QString csvDurationSeconds() const = 0;
    virtual QString csvDuration() const = 0;
    virtual QString csvOngoing() const = 0;
    virtual QString csvAcknowledged() const = 0;
    virtual QString csvArchived() const = 0;
    virtual QString csvDateTime() const = 0;
    virtual QString csvType() const = 0;
    virtual QString csvDescription() const = 0;
    // Service field of an Internet incident: "No Internet access".
    virtual QString csvNoInternet() const = 0;
    virtual QString csvYes() const = 0;
    virtual QString csvNo() const = 0;

    // --- Launch at login -------------------------------------------------------------------------
    virtual QString autoStartTitle() const = 0;
    virtual QString autoStartSubtitle() const = 0;
    virtual QString autoStartError() const = 0;

    // --- Update check ----------------------------------------------------------------------------
    virtual QString updateCheckTitle() const = 0;
    virtual QString updateCheckBusy() const = 0;
    virtual QString updateCheckIdle(const QString& host) const = 0;
    virtual QString updateCheckFailed() const = 0;
    virtual QString updateAvailableTitle(const QString& version) const = 0;
    virtual QString updateAvailableContent(const QString& installed) const = 0;
    virtual QString updateReleasedOn(const QString& date) const = 0;
    virtual QString updateLater() const = 0;
    virtual QString updateOpenDownloadPage() const = 0;
    virtual QString updateBrowserFailed(const QString& url) const = 0;
    virtual QString updateLatestTitle() const = 0;
    virtual QString updateLatestContent(const QString& installed) const = 0;
    virtual QString dialogOk() const = 0;

    // --- Services page and grid ------------------------------------------------------------------
    virtual QString statusUnknown() const = 0;
    virtual QString statusChecking() const = 0;
    virtual QString statusUp() const = 0;
    virtual QString statusDown() const = 0;
    virtual QString statusNetworkDown() const = 0;
    virtual QString statusPaused() const = 0;
    virtual QString addService() const = 0;
    virtual QString viewModeList() const = 0;
    virtual QString viewModeIcons() const = 0;
    virtual QString sortServices() const = 0;
    virtual QString sortManual() const = 0;
    virtual QString sortName() const = 0;
    virtual QString sortLastIncident() const = 0;
    virtual QString sortAscending() const = 0;
    virtual QString sortDescending() const = 0;
    virtual QString iconSize() const = 0;
    virtual QString iconSizeSmall() const = 0;
    virtual QString iconSizeMedium() const = 0;
    virtual QString iconSizeLarge() const = 0;
    virtual QString dragToReorder() const = 0;
    virtual QString lastCheck(const QString& time) const = 0;
    virtual QString latencyMs(qint64 ms) const = 0;
    virtual QString acknowledgeAlarm() const = 0;
    virtual QString noServicesTitle() const = 0;
    virtual QString noServicesText() const = 0;

    // --- Service edit screen (addService is the title when adding) -------------------------------
    virtual QString editService() const = 0;
    virtual QString deleteAction() const = 0;
    virtual QString sectionConnection() const = 0;
    virtual QString nameOptionalLabel() const = 0;
    virtual QString hostLabel() const = 0;
    virtual QString portLabel() const = 0;
    virtual QString hostUrlNote() const = 0;
    virtual QString sectionServiceMonitoring() const = 0;
    virtual QString monitoringEnabled() const = 0;
    virtual QString checkIntervalLabel() const = 0;
    virtual QString minimumFiveSeconds() const = 0;
    virtual QString sectionAlerts() const = 0;
    virtual QString showNotification() const = 0;
    virtual QString playSound() const = 0;
    virtual QString repeatAlarm() const = 0;
    virtual QString repeatIntervalLabel() const = 0;
    virtual QString cancel() const = 0;
    virtual QString save() const = 0;
    virtual QString saving() const = 0;
    virtual QString validationRequired() const = 0;
    virtual QString validationHost() const = 0;
    virtual QString validationPort() const = 0;
    virtual QString validationInterval() const = 0;
    virtual QString saveServiceFailed() const = 0;
    virtual QString deleteServiceFailed() const = 0;
    virtual QString deleteServiceTitle() const = 0;
    virtual QString deleteServiceConfirm(const QString& name) const = 0;

    // --- Incidents page and CSV export button ----------------------------------------------------
    virtual QString tabCurrent() const = 0;
    virtual QString tabArchive() const = 0;
    virtual QString noIncidents() const = 0;
    virtual QString noArchivedIncidents() const = 0;
    virtual QString clearIncidents() const = 0;
    virtual QString incidentNoInternet() const = 0;
    virtual QString incidentAcknowledged() const = 0;
    virtual QString incidentOngoing() const = 0;
    virtual QString incidentDuration(const QString& duration) const = 0;
    virtual QString incidentActions() const = 0;
    virtual QString acknowledgeIncident() const = 0;
    virtual QString moveToArchive() const = 0;
    virtual QString restoreFromArchive() const = 0;
    virtual QString deleteIncidentTitle() const = 0;
    virtual QString cannotBeUndone() const = 0;
    virtual QString exportCsv() const = 0;
    virtual QString exportSaved(const QString& path) const = 0;
    virtual QString exportFailed() const = 0;

    // --- Logs page -------------------------------------------------------------------------------
    virtual QString clearLogs() const = 0;
    virtual QString noLogEntries() const = 0;

    // --- Settings page and add-server dialog -----------------------------------------------------
    virtual QString sectionGeneral() const = 0;
    virtual QString language() const = 0;
    virtual QString systemDefault() const = 0;
    virtual QString sectionSettingsMonitoring() const = 0;
    virtual QString downRetryLabel() const = 0;
    virtual QString timeoutLabel() const = 0;
    virtual QString sectionReferenceServers() const = 0;
    virtual QString referenceServersExplanation() const = 0;
    virtual QString addServer() const = 0;
    virtual QString restoreDefaults() const = 0;
    virtual QString sectionInternet() const = 0;
    virtual QString notifyNoInternet() const = 0;
    virtual QString notifyNoInternetExplanation() const = 0;
    virtual QString noInternetIncidents() const = 0;
    virtual QString noInternetIncidentsExplanation() const = 0;
    virtual QString sectionInfo() const = 0;
    virtual QString aboutApp() const = 0;
    virtual QString privacy() const = 0;
    virtual QString aboutAuthor() const = 0;
    virtual QString appVersion() const = 0;
    virtual QString contact() const = 0;
    virtual QString contactRequest() const = 0;
    virtual QString serverHostLabel() const = 0;
    virtual QString serverAlreadyListed() const = 0;

    // --- Information pages --------------------------------------------------------------------
    // The about-the-app text is three pieces: the blocks up to the heading of the background
    // block (with its line feed), backgroundOperationText, and the rest from the blank line on,
    // ending with the contact address. Blocks are "heading\nbody", separated by blank lines.
    virtual QString aboutAppTextBeforeBackground() const = 0;
    virtual QString backgroundOperationText() const = 0;
    virtual QString aboutAppTextAfterBackground(const QString& contactEmail) const = 0;
    // Privacy policy points 1 to 6, separated by blank lines; point 4a (the update check, naming
    // the maker's website) is a separate entry that PrivacyPolicy::bodyFor puts after point 4.
    virtual QString privacyPolicyText() const = 0;
    virtual QString privacyUpdateCheckPoint(const QString& website) const = 0;
};
// clang-format on
