#include "l10n/app_localizations_en.h"

#include "l10n/plural_rules.h"

// English texts.

QString AppLocalizationsEn::localeName() const {
    return QStringLiteral("en");
}

QString AppLocalizationsEn::appTitle() const {
    return QStringLiteral("Vigilo");
}
QString AppLocalizationsEn::trayShowWindow() const {
    return QStringLiteral("Show window");
}
QString AppLocalizationsEn::trayQuit() const {
    return QStringLiteral("Quit");
}
QString AppLocalizationsEn::foregroundNotifTitle() const {
    return QStringLiteral("Vigilo is monitoring");
}
QString AppLocalizationsEn::foregroundNotifBody(int count) const {
    const bool one = pluralCategory(localeName(), count) == PluralCategory::one;
    return QStringLiteral("Watching ") + QString::number(count) +
           (one ? QStringLiteral(" service") : QStringLiteral(" services"));
}

QString AppLocalizationsEn::navServices() const {
    return QStringLiteral("Services");
}
QString AppLocalizationsEn::navIncidents() const {
    return QStringLiteral("Incidents");
}
QString AppLocalizationsEn::navLogs() const {
    return QStringLiteral("Logs");
}
QString AppLocalizationsEn::navSettings() const {
    return QStringLiteral("Settings");
}

QString AppLocalizationsEn::notifServiceDownTitle(const QString& name) const {
    return QStringLiteral("⚠️ ") + name + QStringLiteral(" is down");
}
QString AppLocalizationsEn::notifServiceDownBody(const QString& target) const {
    return QStringLiteral("Cannot connect to ") + target +
           QStringLiteral(". Internet connection is working.");
}
QString AppLocalizationsEn::notifServiceUpTitle(const QString& name) const {
    return QStringLiteral("✅ ") + name + QStringLiteral(" is back online");
}
QString AppLocalizationsEn::notifServiceUpBody(const QString& target) const {
    return QStringLiteral("Connection to ") + target + QStringLiteral(" restored.");
}
QString AppLocalizationsEn::notifInternetLostTitle() const {
    return QStringLiteral("📡 No Internet access");
}
QString AppLocalizationsEn::notifInternetLostBody() const {
    return QStringLiteral("This device has no Internet connection — the monitored services are "
                          "not blamed for an outage meanwhile.");
}
QString AppLocalizationsEn::notifInternetBackTitle() const {
    return QStringLiteral("✅ Internet is back");
}
QString AppLocalizationsEn::notifInternetBackBody() const {
    return QStringLiteral("The Internet connection has been restored.");
}

QString AppLocalizationsEn::logQuoteOpen() const {
    return QStringLiteral("\"");
}
QString AppLocalizationsEn::logQuoteClose() const {
    return QStringLiteral("\"");
}
QString AppLocalizationsEn::logServiceDown(const QString& service) const {
    return QStringLiteral("Service ") + service +
           QStringLiteral(" is DOWN — Internet connection verified OK");
}
QString AppLocalizationsEn::logServiceUp(const QString& service, const QString& duration) const {
    return QStringLiteral("Service ") + service + QStringLiteral(" is back UP after ") + duration;
}
QString AppLocalizationsEn::logNetworkDown(const QString& service) const {
    return QStringLiteral("Network problem on this device's side — no Internet access, an "
                          "unstable connection or a DNS failure (service ") +
           service + QStringLiteral(" not blamed)");
}
QString AppLocalizationsEn::logMonitoringStarted() const {
    return QStringLiteral("Monitoring started");
}
QString AppLocalizationsEn::logMonitoringStopped() const {
    return QStringLiteral("Monitoring stopped");
}
QString AppLocalizationsEn::logInternetDown() const {
    return QStringLiteral("No Internet access");
}
QString AppLocalizationsEn::logInternetUp(const QString& duration) const {
    return QStringLiteral("Internet access restored after ") + duration;
}
QString AppLocalizationsEn::logServicePaused(const QString& service,
                                             const QString& duration) const {
    return QStringLiteral("Monitoring of service ") + service +
           QStringLiteral(" paused — its ongoing incident was closed after ") + duration;
}

QString AppLocalizationsEn::csvKind() const {
    return QStringLiteral("Kind");
}
QString AppLocalizationsEn::csvService() const {
    return QStringLiteral("Service");
}
QString AppLocalizationsEn::csvAddress() const {
    return QStringLiteral("Address");
}
QString AppLocalizationsEn::csvStart() const {
    return QStringLiteral("Start");
}
QString AppLocalizationsEn::csvEnd() const {
    return QStringLiteral("End");
}
QString AppLocalizationsEn::csvDurationSeconds() const {
    return QStringLiteral("Duration (s)");
}
QString AppLocalizationsEn::csvDuration() const {
    return QStringLiteral("Duration");
}
QString AppLocalizationsEn::csvOngoing() const {
    return QStringLiteral("Ongoing");
}
QString AppLocalizationsEn::csvAcknowledged() const {
    return QStringLiteral("Acknowledged");
}
QString AppLocalizationsEn::csvArchived() const {
    return QStringLiteral("Archived");
}
QString AppLocalizationsEn::csvDateTime() const {
    return QStringLiteral("Date and time");
}
QString AppLocalizationsEn::csvType() const {
    return QStringLiteral("Type");
}
QString AppLocalizationsEn::csvDescription() const {
    return QStringLiteral("Description");
}
QString AppLocalizationsEn::csvNoInternet() const {
    return QStringLiteral("No Internet access");
}
QString AppLocalizationsEn::csvYes() const {
    return QStringLiteral("Yes");
}
QString AppLocalizationsEn::csvNo() const {
    return QStringLiteral("No");
}

// Launch at login

QString AppLocalizationsEn::autoStartTitle() const {
    return QStringLiteral("Launch at system startup");
}
QString AppLocalizationsEn::autoStartSubtitle() const {
    return QStringLiteral("Available on macOS 13 or newer");
}
QString AppLocalizationsEn::autoStartError() const {
    return QStringLiteral("The automatic startup setting could not be changed.");
}

// Update check

QString AppLocalizationsEn::updateCheckTitle() const {
    return QStringLiteral("Check for updates");
}
QString AppLocalizationsEn::updateCheckBusy() const {
    return QStringLiteral("Checking for updates…");
}
QString AppLocalizationsEn::updateCheckIdle(const QString& host) const {
    return QStringLiteral("Vigilo contacts ") + host +
           QStringLiteral(" only when you click this row.");
}
QString AppLocalizationsEn::updateCheckFailed() const {
    return QStringLiteral(
        "Could not check for updates. Check your Internet connection and try again.");
}
QString AppLocalizationsEn::updateAvailableTitle(const QString& version) const {
    return QStringLiteral("Version ") + version + QStringLiteral(" is available");
}
QString AppLocalizationsEn::updateAvailableContent(const QString& installed) const {
    return QStringLiteral("You are using version ") + installed +
           QStringLiteral(". The new version can be downloaded from the Vigilo website.");
}
QString AppLocalizationsEn::updateReleasedOn(const QString& date) const {
    return QStringLiteral("Released on ") + date + QStringLiteral(".");
}
QString AppLocalizationsEn::updateLater() const {
    return QStringLiteral("Later");
}
QString AppLocalizationsEn::updateOpenDownloadPage() const {
    return QStringLiteral("Open download page");
}
QString AppLocalizationsEn::updateBrowserFailed(const QString& url) const {
    return QStringLiteral("Could not open the web browser. The download page is ") + url;
}
QString AppLocalizationsEn::updateLatestTitle() const {
    return QStringLiteral("You have the latest version");
}
QString AppLocalizationsEn::updateLatestContent(const QString& installed) const {
    return QStringLiteral("Vigilo ") + installed +
           QStringLiteral(" is the newest version available.");
}
QString AppLocalizationsEn::dialogOk() const {
    return QStringLiteral("OK");
}

// Services page and grid

QString AppLocalizationsEn::statusUnknown() const {
    return QStringLiteral("Unknown");
}
QString AppLocalizationsEn::statusChecking() const {
    return QStringLiteral("Checking…");
}
QString AppLocalizationsEn::statusUp() const {
    return QStringLiteral("Online");
}
QString AppLocalizationsEn::statusDown() const {
    return QStringLiteral("DOWN");
}
QString AppLocalizationsEn::statusNetworkDown() const {
    return QStringLiteral("No network");
}
QString AppLocalizationsEn::statusPaused() const {
    return QStringLiteral("Paused");
}
QString AppLocalizationsEn::addService() const {
    return QStringLiteral("Add service");
}
QString AppLocalizationsEn::viewModeList() const {
    return QStringLiteral("List");
}
QString AppLocalizationsEn::viewModeIcons() const {
    return QStringLiteral("Icons");
}
QString AppLocalizationsEn::sortServices() const {
    return QStringLiteral("Sort services");
}
QString AppLocalizationsEn::sortManual() const {
    return QStringLiteral("Manual order");
}
QString AppLocalizationsEn::sortName() const {
    return QStringLiteral("Name");
}
QString AppLocalizationsEn::sortLastIncident() const {
    return QStringLiteral("Last incident");
}
QString AppLocalizationsEn::sortAscending() const {
    return QStringLiteral("Ascending");
}
QString AppLocalizationsEn::sortDescending() const {
    return QStringLiteral("Descending");
}
QString AppLocalizationsEn::iconSize() const {
    return QStringLiteral("Icon size");
}
QString AppLocalizationsEn::iconSizeSmall() const {
    return QStringLiteral("Small");
}
QString AppLocalizationsEn::iconSizeMedium() const {
    return QStringLiteral("Medium");
}
QString AppLocalizationsEn::iconSizeLarge() const {
    return QStringLiteral("Large");
}
QString AppLocalizationsEn::dragToReorder() const {
    return QStringLiteral("Drag to reorder");
}
QString AppLocalizationsEn::lastCheck(const QString& time) const {
    return QStringLiteral("Last check: ") + time;
}
QString AppLocalizationsEn::latencyMs(qint64 ms) const {
    return QString::number(ms) + QStringLiteral(" ms");
}
QString AppLocalizationsEn::acknowledgeAlarm() const {
    return QStringLiteral("Acknowledge alarm");
}
QString AppLocalizationsEn::noServicesTitle() const {
    return QStringLiteral("No services yet");
}
QString AppLocalizationsEn::noServicesText() const {
    return QStringLiteral("Tap + to add the first service to monitor.");
}

// Service edit screen (addService is the title when adding)

QString AppLocalizationsEn::editService() const {
    return QStringLiteral("Edit service");
}
QString AppLocalizationsEn::deleteAction() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::sectionConnection() const {
    return QStringLiteral("Connection");
}
QString AppLocalizationsEn::nameOptionalLabel() const {
    return QStringLiteral("Name (optional)");
}
QString AppLocalizationsEn::hostLabel() const {
    return QStringLiteral("Host or IP address");
}
QString AppLocalizationsEn::portLabel() const {
    return QStringLiteral("Port");
}
QString AppLocalizationsEn::hostUrlNote() const {
    return QStringLiteral("You can paste an HTTP(S) URL. Only its host is used; the TCP port is "
                          "set separately above.");
}
QString AppLocalizationsEn::sectionServiceMonitoring() const {
    return QStringLiteral("Monitoring");
}
QString AppLocalizationsEn::monitoringEnabled() const {
    return QStringLiteral("Monitoring enabled");
}
QString AppLocalizationsEn::checkIntervalLabel() const {
    return QStringLiteral("Check interval (seconds)");
}
QString AppLocalizationsEn::minimumFiveSeconds() const {
    return QStringLiteral("Minimum 5 seconds.");
}
QString AppLocalizationsEn::sectionAlerts() const {
    return QStringLiteral("Alerts");
}
QString AppLocalizationsEn::showNotification() const {
    return QStringLiteral("Show notification");
}
QString AppLocalizationsEn::playSound() const {
    return QStringLiteral("Play sound");
}
QString AppLocalizationsEn::repeatAlarm() const {
    return QStringLiteral("Repeat alarm until acknowledged");
}
QString AppLocalizationsEn::repeatIntervalLabel() const {
    return QStringLiteral("Alarm repeat interval (seconds)");
}
QString AppLocalizationsEn::cancel() const {
    return QStringLiteral("Cancel");
}
QString AppLocalizationsEn::save() const {
    return QStringLiteral("Save");
}
QString AppLocalizationsEn::saving() const {
    return QStringLiteral("Saving…");
}
QString AppLocalizationsEn::validationRequired() const {
    return QStringLiteral("Required");
}
QString AppLocalizationsEn::validationHost() const {
    return QStringLiteral("Enter a valid host, IP, or HTTP(S) address");
}
QString AppLocalizationsEn::validationPort() const {
    return QStringLiteral("Enter a port between 1 and 65535");
}
QString AppLocalizationsEn::validationInterval() const {
    return QStringLiteral("Enter a value of at least 5");
}
QString AppLocalizationsEn::saveServiceFailed() const {
    return QStringLiteral("Could not save the service. Please try again.");
}
QString AppLocalizationsEn::deleteServiceFailed() const {
    return QStringLiteral("Could not delete the service. Please try again.");
}
QString AppLocalizationsEn::deleteServiceTitle() const {
    return QStringLiteral("Delete service?");
}
QString AppLocalizationsEn::deleteServiceConfirm(const QString& name) const {
    return QStringLiteral("\"") + name +
           QStringLiteral("\" and its incident history will be removed.");
}

// Incidents page and CSV export button

QString AppLocalizationsEn::tabCurrent() const {
    return QStringLiteral("Current");
}
QString AppLocalizationsEn::tabArchive() const {
    return QStringLiteral("Archive");
}
QString AppLocalizationsEn::noIncidents() const {
    return QStringLiteral("No incidents recorded.");
}
QString AppLocalizationsEn::noArchivedIncidents() const {
    return QStringLiteral("No archived incidents.");
}
QString AppLocalizationsEn::clearIncidents() const {
    return QStringLiteral("Clear incidents");
}
QString AppLocalizationsEn::incidentNoInternet() const {
    return QStringLiteral("No Internet access");
}
QString AppLocalizationsEn::incidentAcknowledged() const {
    return QStringLiteral("Acknowledged");
}
QString AppLocalizationsEn::incidentOngoing() const {
    return QStringLiteral("ongoing");
}
QString AppLocalizationsEn::incidentDuration(const QString& duration) const {
    return QStringLiteral("Duration: ") + duration;
}
QString AppLocalizationsEn::incidentActions() const {
    return QStringLiteral("Incident actions");
}
QString AppLocalizationsEn::acknowledgeIncident() const {
    return QStringLiteral("Acknowledge incident");
}
QString AppLocalizationsEn::moveToArchive() const {
    return QStringLiteral("Move to archive");
}
QString AppLocalizationsEn::restoreFromArchive() const {
    return QStringLiteral("Restore from archive");
}
QString AppLocalizationsEn::deleteIncidentTitle() const {
    return QStringLiteral("Delete incident?");
}
QString AppLocalizationsEn::cannotBeUndone() const {
    return QStringLiteral("This action cannot be undone.");
}
QString AppLocalizationsEn::exportCsv() const {
    return QStringLiteral("Export to CSV");
}
QString AppLocalizationsEn::exportSaved(const QString& path) const {
    return QStringLiteral("Saved to ") + path;
}
QString AppLocalizationsEn::exportFailed() const {
    return QStringLiteral("The CSV file could not be saved.");
}

// Logs page

QString AppLocalizationsEn::clearLogs() const {
    return QStringLiteral("Clear logs");
}
QString AppLocalizationsEn::noLogEntries() const {
    return QStringLiteral("No log entries.");
}

// Settings page and add-server dialog

QString AppLocalizationsEn::sectionGeneral() const {
    return QStringLiteral("General");
}
QString AppLocalizationsEn::language() const {
    return QStringLiteral("Language");
}
QString AppLocalizationsEn::systemDefault() const {
    return QStringLiteral("System default");
}
QString AppLocalizationsEn::sectionSettingsMonitoring() const {
    return QStringLiteral("Monitoring");
}
QString AppLocalizationsEn::downRetryLabel() const {
    return QStringLiteral("Re-check interval when down (seconds)");
}
QString AppLocalizationsEn::timeoutLabel() const {
    return QStringLiteral("Connection timeout (seconds)");
}
QString AppLocalizationsEn::sectionReferenceServers() const {
    return QStringLiteral("Reference servers");
}
QString AppLocalizationsEn::referenceServersExplanation() const {
    return QStringLiteral("Used to verify Internet connectivity when your service is unreachable. "
                          "When some of them answer and others do not, the connection is treated "
                          "as unstable and no service is blamed for an outage.");
}
QString AppLocalizationsEn::addServer() const {
    return QStringLiteral("Add server");
}
QString AppLocalizationsEn::restoreDefaults() const {
    return QStringLiteral("Restore defaults");
}
QString AppLocalizationsEn::sectionInternet() const {
    return QStringLiteral("Internet connection");
}
QString AppLocalizationsEn::notifyNoInternet() const {
    return QStringLiteral("Alert when the Internet is down");
}
QString AppLocalizationsEn::notifyNoInternetExplanation() const {
    return QStringLiteral("A separate notification and log entry whenever this device loses "
                          "Internet access, independently of the monitored services.");
}
QString AppLocalizationsEn::noInternetIncidents() const {
    return QStringLiteral("Record Internet outages as incidents");
}
QString AppLocalizationsEn::noInternetIncidentsExplanation() const {
    return QStringLiteral(
        "Optional: every loss of Internet access is also added to the incident list.");
}
QString AppLocalizationsEn::sectionInfo() const {
    return QStringLiteral("Information & help");
}
QString AppLocalizationsEn::aboutApp() const {
    return QStringLiteral("About the app");
}
QString AppLocalizationsEn::privacy() const {
    return QStringLiteral("Privacy");
}
QString AppLocalizationsEn::aboutAuthor() const {
    return QStringLiteral("About the author");
}
QString AppLocalizationsEn::appVersion() const {
    return QStringLiteral("App version");
}
QString AppLocalizationsEn::contact() const {
    return QStringLiteral("Contact");
}
QString AppLocalizationsEn::contactRequest() const {
    return QStringLiteral(
        "To request a new feature or to report bugs or problems with the app, write to:");
}
QString AppLocalizationsEn::serverHostLabel() const {
    return QStringLiteral("Host, IP, or HTTP(S) address");
}
QString AppLocalizationsEn::serverAlreadyListed() const {
    return QStringLiteral("This server is already on the list");
}
