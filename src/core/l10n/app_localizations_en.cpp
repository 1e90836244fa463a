/*
 * Supplies the English wording for the application's windows, notifications, event log, CSV export
 * and information pages, as one QString per call. Most methods return a fixed literal; the rest
 * join literals with the caller's values by plain concatenation, so names, hosts and durations
 * land in the sentence exactly as passed. No method reads or writes a data member, so none depends
 * on an earlier call. The service count is the one place where the grammar follows a value, with
 * localeName() as the key to the plural rules. The long about text comes in three parts that have
 * to be joined in order, and the privacy text refers to a numbered point that a separate method
 * returns.
 */
#include "l10n/app_localizations_en.h"

#include "l10n/plural_rules.h"

// English texts.

QString AppLocalizationsEn::localeName() const {
    // This code is also the key that foregroundNotifBody() hands to pluralCategory(), so it has to
    // stay one that the plural rules know. Another value could pick the wrong noun form there.
    return QStringLiteral("en");
}

QString AppLocalizationsEn::appTitle() const {
    // The same name is typed out inside other texts, such as foregroundNotifTitle(),
    // updateCheckIdle() and the information pages, which do not call this method. A rename has to
    // reach those literals too.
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
    // Leaves the choice of form to the plural rules instead of comparing with 1 here. Any category
    // other than one takes the plural noun, so under the English rules 1 is singular while 0 and 5
    // are plural.
    const bool one = pluralCategory(localeName(), count) == PluralCategory::one;
    // The conditional needs its parentheses because + binds tighter than ?:, so without them the
    // joined text would become the condition and the line would not compile. A count of 1 gives
    // "Watching 1 service" and 12 gives "Watching 12 services".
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
    // The warning sign is two code points, U+26A0 and the variation selector U+FE0F that asks for
    // the emoji form. An edit has to keep them together, with the space after them. A name of
    // "Mail" gives "⚠️ Mail is down".
    return QStringLiteral("⚠️ ") + name + QStringLiteral(" is down");
}
// The second sentence is fixed text, not a result looked up here. This body therefore fits only an
// outage reported after the Internet check has passed; for a lost connection there is
// notifInternetLostBody().
QString AppLocalizationsEn::notifServiceDownBody(const QString& target) const {
    return QStringLiteral("Cannot connect to ") + target +
           QStringLiteral(". Internet connection is working.");
}
QString AppLocalizationsEn::notifServiceUpTitle(const QString& name) const {
    // Nothing is trimmed or replaced, so an empty name would leave two spaces between the mark and
    // "is". A service without a name of its own needs a substitute, such as its host, before the
    // call.
    return QStringLiteral("✅ ") + name + QStringLiteral(" is back online");
}
QString AppLocalizationsEn::notifServiceUpBody(const QString& target) const {
    // The target stands in the middle of the sentence, so it should arrive without punctuation of
    // its own: "printer:80" gives "Connection to printer:80 restored."
    return QStringLiteral("Connection to ") + target + QStringLiteral(" restored.");
}
QString AppLocalizationsEn::notifInternetLostTitle() const {
    // After the symbol, the wording matches logInternetDown(), csvNoInternet() and
    // incidentNoInternet(). Each method holds its own copy, so rewording one leaves the others as
    // they were.
    return QStringLiteral("📡 No Internet access");
}
QString AppLocalizationsEn::notifInternetLostBody() const {
    // The compiler joins adjacent literals with nothing between them, so the space at the end of
    // the first line has to stay inside the quotes. Without it the text would read "arenot
    // blamed". The same goes for the other wrapped texts below.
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
    // The backslash only keeps the mark from ending the C++ literal; the result is a single
    // character. English opens and closes with the same straight mark, but the Spanish texts
    // return two different ones, so callers have to use the opening and closing methods in their
    // proper places.
    return QStringLiteral("\"");
}
QString AppLocalizationsEn::logQuoteClose() const {
    return QStringLiteral("\"");
}
// Adds no quotation marks around the service. A caller that wants them has to wrap the name in
// logQuoteOpen() and logQuoteClose() first, which turns Web into "Web" within the entry.
QString AppLocalizationsEn::logServiceDown(const QString& service) const {
    return QStringLiteral("Service ") + service +
           QStringLiteral(" is DOWN — Internet connection verified OK");
}
// The duration is finished text, not a number of seconds: "Web" and "5 min" give "Service Web is
// back UP after 5 min". Both parameters are strings, so swapping them still compiles and yields a
// wrong entry.
QString AppLocalizationsEn::logServiceUp(const QString& service, const QString& duration) const {
    return QStringLiteral("Service ") + service + QStringLiteral(" is back UP after ") + duration;
}
QString AppLocalizationsEn::logNetworkDown(const QString& service) const {
    // The parenthesis opened in the first literal is closed in the last one, behind the service
    // name, so the two have to be edited together. The entry lists several possible causes because
    // no cause is passed in.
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
    // The duration ends the entry. An empty string would leave the sentence hanging after "after",
    // so even a very short outage needs some text, such as "0 s".
    return QStringLiteral("Internet access restored after ") + duration;
}
// Reports two facts in one entry, the pause and the closing of an open incident. It suits only a
// pause that interrupts an outage; with no incident open, the second half would be untrue.
QString AppLocalizationsEn::logServicePaused(const QString& service,
                                             const QString& duration) const {
    // With "Web" and "3 min" this gives "Monitoring of service Web paused — its ongoing incident
    // was closed after 3 min". The spaces around the name belong to the literals, not to the
    // argument.
    return QStringLiteral("Monitoring of service ") + service +
           QStringLiteral(" paused — its ongoing incident was closed after ") + duration;
}

QString AppLocalizationsEn::csvKind() const {
    // None of the csv texts from here to csvNo() contains a comma, semicolon, quotation mark or
    // line break, so they fit into a CSV field without quoting. A new wording with one of these
    // characters would need quoting wherever it is written out.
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
    // The unit sits in the label, so the values under it can be bare numbers that a spreadsheet
    // can add up. csvDuration() names no unit, so its values have to carry their own: 90 seconds
    // could be 90 here and "1 min 30 s" there.
    return QStringLiteral("Duration (s)");
}
QString AppLocalizationsEn::csvDuration() const {
    return QStringLiteral("Duration");
}
QString AppLocalizationsEn::csvOngoing() const {
    return QStringLiteral("Ongoing");
}
QString AppLocalizationsEn::csvAcknowledged() const {
    // English has the same word in incidentAcknowledged(), but the Spanish texts use two different
    // words, so the two methods cannot stand in for each other.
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
    // The answer words change with the language; the Spanish texts return "Sí" here. A program
    // that reads an exported file cannot count on finding "Yes".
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
    // The system version is plain text and nothing is tested here. If the requirement changes,
    // this sentence has to be updated by hand, along with its translations.
    return QStringLiteral("Available on macOS 13 or newer");
}
QString AppLocalizationsEn::autoStartError() const {
    return QStringLiteral("The automatic startup setting could not be changed.");
}

// Update check

QString AppLocalizationsEn::updateCheckTitle() const {
    // privacyUpdateCheckPoint() quotes this label word for word to tell the user which button
    // starts the request. Renaming it here calls for the same change there.
    return QStringLiteral("Check for updates");
}
QString AppLocalizationsEn::updateCheckBusy() const {
    // The ellipsis is the single character U+2026, as in statusChecking() and saving(). Three
    // separate dots would look different beside them.
    return QStringLiteral("Checking for updates…");
}
// Makes a statement about behaviour: the host is contacted on a click and at no other time. An
// automatic check added elsewhere would make both this line and the privacy text untrue.
QString AppLocalizationsEn::updateCheckIdle(const QString& host) const {
    return QStringLiteral("Vigilo contacts ") + host +
           QStringLiteral(" only when you click this row.");
}
QString AppLocalizationsEn::updateCheckFailed() const {
    // Takes no error detail, so a timeout and an unusable reply look the same to the user. Whoever
    // needs the cause has to record it separately.
    return QStringLiteral(
        "Could not check for updates. Check your Internet connection and try again.");
}
// The version here is the one on offer, whereas updateAvailableContent() takes the installed one.
// Both are plain strings, so a mix-up compiles. With 2.1 on offer and 2.0 installed, the texts
// begin "Version 2.1 is available" and "You are using version 2.0."
QString AppLocalizationsEn::updateAvailableTitle(const QString& version) const {
    return QStringLiteral("Version ") + version + QStringLiteral(" is available");
}
QString AppLocalizationsEn::updateAvailableContent(const QString& installed) const {
    return QStringLiteral("You are using version ") + installed +
           QStringLiteral(". The new version can be downloaded from the Vigilo website.");
}
QString AppLocalizationsEn::updateReleasedOn(const QString& date) const {
    // The date is inserted as it comes, with no formatting for the locale. A raw ISO string would
    // appear as such, followed by the full stop.
    return QStringLiteral("Released on ") + date + QStringLiteral(".");
}
QString AppLocalizationsEn::updateLater() const {
    return QStringLiteral("Later");
}
QString AppLocalizationsEn::updateOpenDownloadPage() const {
    return QStringLiteral("Open download page");
}
QString AppLocalizationsEn::updateBrowserFailed(const QString& url) const {
    // The address closes the message with no full stop after it, since a dot there could be copied
    // or read as part of the address.
    return QStringLiteral("Could not open the web browser. The download page is ") + url;
}
QString AppLocalizationsEn::updateLatestTitle() const {
    return QStringLiteral("You have the latest version");
}
QString AppLocalizationsEn::updateLatestContent(const QString& installed) const {
    // Prints the installed version and calls it the newest, so it may be shown only once the
    // comparison has found nothing newer.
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
    // The capitals match the DOWN in logServiceDown() and set this label apart from the other
    // states. It stands for a failure of the service itself, not of the connection.
    return QStringLiteral("DOWN");
}
QString AppLocalizationsEn::statusNetworkDown() const {
    // Kept apart from statusDown() because here the service is not blamed.
    // aboutAppTextBeforeBackground() quotes this label in its passage on failure verification, so
    // the two copies have to change together.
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
    // The label brings the colon and the space, and the time comes ready formatted. For a service
    // not yet checked, an empty string would leave the label with nothing behind it.
    return QStringLiteral("Last check: ") + time;
}
QString AppLocalizationsEn::latencyMs(qint64 ms) const {
    // QString::number() writes plain digits without grouping and without regard to the user's
    // locale, so 1500 gives "1500 ms" and 0 gives "0 ms". The 64-bit parameter matches what Qt's
    // elapsed-time functions return, so no narrowing cast is needed.
    return QString::number(ms) + QStringLiteral(" ms");
}
QString AppLocalizationsEn::acknowledgeAlarm() const {
    return QStringLiteral("Acknowledge alarm");
}
QString AppLocalizationsEn::noServicesTitle() const {
    return QStringLiteral("No services yet");
}
QString AppLocalizationsEn::noServicesText() const {
    // Refers to the button by its + sign. A button drawn with another symbol would need new
    // wording here.
    return QStringLiteral("Tap + to add the first service to monitor.");
}

// Service edit screen (addService is the title when adding)

QString AppLocalizationsEn::editService() const {
    return QStringLiteral("Edit service");
}
QString AppLocalizationsEn::deleteAction() const {
    // Names no object, so the same label can serve for a service and for an incident. The
    // confirmation titles deleteServiceTitle() and deleteIncidentTitle() say what is meant.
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
    // Tells the user that a port written inside a pasted URL is not taken over: with an address
    // ending in ":8443", the port field still decides. The word "above" ties this note to a place
    // below that field.
    return QStringLiteral("You can paste an HTTP(S) URL. Only its host is used; the TCP port is "
                          "set separately above.");
}
QString AppLocalizationsEn::sectionServiceMonitoring() const {
    // The English matches sectionSettingsMonitoring(), but this heading belongs to a single
    // service and the other to the settings page. The Spanish texts use different words for the
    // two.
    return QStringLiteral("Monitoring");
}
QString AppLocalizationsEn::monitoringEnabled() const {
    return QStringLiteral("Monitoring enabled");
}
QString AppLocalizationsEn::checkIntervalLabel() const {
    return QStringLiteral("Check interval (seconds)");
}
QString AppLocalizationsEn::minimumFiveSeconds() const {
    // The limit is written into the text, and validationInterval() repeats it. A new minimum has
    // to be carried into both sentences and their translations, besides the check that enforces
    // it.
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
    // The label tells the user the unit, as do checkIntervalLabel(), downRetryLabel() and
    // timeoutLabel(). If a field changed to minutes, its label would have to change with it or
    // users would enter values 60 times too large.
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
    // A TCP port is a 16-bit number, which makes 65535 the largest, and 0 is not a port one can
    // connect to. So 0 and 65536 call for this message, while 1 and 65535 do not.
    return QStringLiteral("Enter a port between 1 and 65535");
}
QString AppLocalizationsEn::validationInterval() const {
    // "At least" includes the limit itself: 4 calls for this message and 5 does not, which agrees
    // with minimumFiveSeconds().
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
    // Adds the quotation marks itself, unlike the log texts, so the name has to be passed bare or
    // the marks would be doubled. The sentence also announces that the incident history goes,
    // which the deletion has to live up to.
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
    // Worded apart from noArchivedIncidents(), so that an empty list of current incidents says
    // nothing about the archive.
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
    // Lower case, so that it reads as part of a line; csvOngoing() is the capitalised form that
    // stands alone.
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
    // Names no object, so it can stand below different questions, such as deleteIncidentTitle().
    return QStringLiteral("This action cannot be undone.");
}
QString AppLocalizationsEn::exportCsv() const {
    return QStringLiteral("Export to CSV");
}
QString AppLocalizationsEn::exportSaved(const QString& path) const {
    // The path comes last and without a full stop, which could otherwise be taken for part of the
    // file name.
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
    // This interval concerns services that are already down. The regular one, set for each
    // service, has its label in checkIntervalLabel().
    return QStringLiteral("Re-check interval when down (seconds)");
}
QString AppLocalizationsEn::timeoutLabel() const {
    return QStringLiteral("Connection timeout (seconds)");
}
QString AppLocalizationsEn::sectionReferenceServers() const {
    return QStringLiteral("Reference servers");
}
QString AppLocalizationsEn::referenceServersExplanation() const {
    // Gives in short the rule that the about text describes at length: a partial answer from the
    // servers counts as an unstable connection, not as an outage of the service. A change to that
    // judgement affects both texts.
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
    // Mentions a notification and a log entry but no incident, because incidents for lost Internet
    // access have their own switch, labelled by noInternetIncidents().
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
    // The & is an ordinary character in this string, but Qt Widgets read a single & in button,
    // menu and tab texts as the mark of a shortcut letter and do not draw it. For such a place the
    // caller has to double it.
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
    // Ends with a colon because the address is meant to follow separately. This method takes no
    // address, unlike aboutAppTextAfterBackground(), which appends it.
    return QStringLiteral(
        "To request a new feature or to report bugs or problems with the app, write to:");
}
QString AppLocalizationsEn::serverHostLabel() const {
    return QStringLiteral("Host, IP, or HTTP(S) address");
}
QString AppLocalizationsEn::serverAlreadyListed() const {
    return QStringLiteral("This server is already on the list");
}

// Information pages

QString AppLocalizationsEn::aboutAppTextBeforeBackground() const {
    // First of three parts of the about text. It ends with the heading "Background operation" and
    // one line break, so backgroundOperationText() has to follow directly, and
    // aboutAppTextAfterBackground() after that. Within the text, one line break separates a
    // heading from its paragraph and two separate the sections. The passage repeats the labels
    // from statusNetworkDown(), navIncidents() and navLogs(), and it states the single retry and
    // the half minute without blame as fixed words, so changes to those labels or to the checking
    // logic have to be copied here by hand.
    return QStringLiteral(
        "What the app is for\nVigilo monitors the availability of TCP network services: servers, "
        "routers, websites, printers or any other device listening on a port. Each service is "
        "defined by its address (host name or IP address) and port and is checked regularly for "
        "reachability.\n\n"
        "How checking works\nFor each service, at the interval you choose, Vigilo attempts a TCP "
        "connection. On success the service is marked online and the measured response time in "
        "milliseconds is shown in the list.\n\n"
        "Failure verification\nA failed connection is not reported as an outage at once. First the "
        "reference servers (configurable in the settings) are tried to see whether the Internet "
        "works. If none of them answers, the problem lies with your own connection: the service "
        "gets the \"No network\" status and is not blamed. If the Internet works, the service is "
        "retried once to rule out a momentary blip, and only a second failure marks it as down. "
        "Connectivity is verified again after the second failure; when some reference servers "
        "answer and others do not, the connection counts as unstable and no service is blamed for "
        "the next half minute. A reference server that has never answered is left out of this "
        "judgement.\n\n"
        "Alarms and notifications\nWhen a service stops responding, Vigilo can show a notification "
        "and play a sound, optionally repeated at a chosen interval until you acknowledge the "
        "alarm. A service that is down is re-checked more often, at a separate interval set in the "
        "settings. When the service returns, the alarm stops and a notification reports the "
        "restored connection.\n\n"
        "Incidents and log\nEvery outage becomes an incident with its start, end and total "
        "duration; the history is on the Incidents tab. The Logs tab keeps a chronological journal "
        "of outages, recoveries, network problems and monitoring start-ups.\n\n"
        "Background operation\n");
}
QString AppLocalizationsEn::backgroundOperationText() const {
    // Body of the section whose heading closes the part before it. It has no line breaks at either
    // end, because the neighbouring parts bring them. Being a method of its own, it can be
    // reworded without touching the long texts.
    return QStringLiteral(
        "On macOS, closing the window hides the app in the menu bar, where it keeps monitoring.");
}
QString AppLocalizationsEn::aboutAppTextAfterBackground(const QString& contactEmail) const {
    // Starts with two line breaks to leave a blank line after the background paragraph, so it is
    // not meant to be shown alone. The address is appended last with no full stop, which keeps it
    // easy to copy.
    return QStringLiteral(
               "\n\nWatching the connection itself\nA separate alert for the loss of Internet "
               "access can be turned on in the settings. It is independent of the monitored "
               "services and is written to the log but creates no incident; an additional optional "
               "switch also puts every such outage on the incident list."
               "\n\nCSV export\nThe event log and the incident history can each be saved as a CSV "
               "file with the download button in the tab's toolbar; the file opens directly in a "
               "spreadsheet."
               "\n\nData\nAll data (service configurations, incidents and logs) is stored only "
               "locally on your device; the Privacy section has the details."
               "\n\nContact\nTo request a new feature or report bugs or problems, write to: ") +
           contactEmail;
}
QString AppLocalizationsEn::privacyPolicyText() const {
    // Points 2, 4 and 6 refer to a point 4a that is not in this string; privacyUpdateCheckPoint()
    // returns it. Renumbering has to cover both methods. The points are separated by blank lines,
    // and the text ends without one.
    return QStringLiteral(
        "1. General Provisions. This document sets out the privacy principles of the Vigilo "
        "application (hereinafter the \"Application\").\n\n"
        "2. No Collection of Personal Data. Apart from the update check described in point 4a, the "
        "Application does not collect, process, profile or transmit any personal or usage data, "
        "neither to its developer nor to third parties. It contains no analytics, telemetry or "
        "tracking of any kind.\n\n"
        "3. Local Storage of Data. All data produced by using the Application (service "
        "configurations, monitoring settings, incident history and event logs) is stored only in "
        "the local storage of the device. The Application never sends it anywhere; it can end up "
        "in a backup of the device (for example in the cloud) only if backups are turned on in the "
        "operating system.\n\n"
        "4. Network Connections. Apart from the update check described in point 4a, the "
        "Application's network connections serve only to verify the availability of the hosts and "
        "reference servers defined by the user; no user data is transmitted in them.\n\n"
        "5. User Control. The user keeps full and exclusive control over all locally stored data "
        "and may delete it at any time within the Application or by uninstalling it.\n\n"
        "6. Final Provisions. Apart from the update check described in point 4a, the Application "
        "processes no data outside the user's device. No consent to data processing is required, "
        "and the rights of data subjects under the applicable data-protection law, including the "
        "GDPR, remain unaffected.");
}
// Returns point 4a, which belongs between points 4 and 5 of privacyPolicyText(). It has no blank
// line before or after it, so whoever inserts it has to add the separation.
QString AppLocalizationsEn::privacyUpdateCheckPoint(const QString& website) const {
    // The website goes between the parentheses, one closing the first literal and the other
    // opening the second. The quoted button name has to match updateCheckTitle(). The text also
    // lists what the request carries, the application's version and the name of the operating
    // system, so a request that sends more would need new wording here.
    return QStringLiteral(
               "4a. Update Check (only in versions downloaded from the maker's website). Versions "
               "downloaded directly from the maker's website, not from an app store, contain a "
               "\"Check for updates\" button. Only when the user clicks it does the Application "
               "connect to the maker's website (") +
           website +
           QStringLiteral(
               ") to read the number of the newest version. The request contains no user data, "
               "only the Application's version and the name of the operating system. As with any "
               "connection, the server sees the device's IP address and records the request in its "
               "access logs, which the web host keeps for security and diagnostic purposes for a "
               "period set by its hosting settings; the legal basis is the legitimate interest in "
               "a secure website (Article 6(1)(f) GDPR). The Application never performs the check "
               "on its own.");
}
