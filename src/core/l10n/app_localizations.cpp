/*
 * Supplies the texts the user reads, in the language of one catalogue. Apart from the locale name
 * and the product name, each accessor hands a message, made of an English text and an entry name,
 * to text or countText, and both go through translated. That asks the catalogue's own translator
 * first, then, for texts with a count, the English one, and at last returns the English source, so
 * a missing translation shows English instead of nothing. Values are inserted only after the
 * lookup, because the source with its placeholders is part of the key.
 */
#include "l10n/app_localizations.h"

#include "l10n/translation_files.h"
#include <QTranslator>
#include <limits>

// The English source texts. Each entry's name is its disambiguation in the translation files,
// so lupdate can bring every .ts file up to date from this file alone.

namespace {

// Must stay equal to the first argument of the QT_TRANSLATE macros below. Qt's macros drop that
// argument when they expand to the pair of source and entry, so only lupdate reads it there, and
// the lookup at run time depends on this constant.
const char* const kContext = "AppLocalizations";
const QString kEnglish = QStringLiteral("en");

} // namespace

// The translator may be null; lookups then start with the fallbacks in translated. Shared
// ownership keeps it alive for as long as this object needs it.
AppLocalizations::AppLocalizations(QString localeName,
                                   std::shared_ptr<const QTranslator> translator)
    : localeName_(std::move(localeName)), translator_(std::move(translator)) {}

// Looks a text up by context, English source and entry name together. Changing an English wording
// therefore cuts it off from its existing translations until the translation files carry the new
// wording, and other languages show English meanwhile. The result still holds its placeholders, %n
// included, since QTranslator only picks the text and does not fill it in.
QString AppLocalizations::translated(Message message, int count) const {
    if (translator_) {
        const QString found =
            translator_->translate(kContext, message.source, message.entry, count);
        // QTranslator answers a missing entry with an empty string, so emptiness is the signal to
        // go on to the next source. An entry translated as an empty text counts as missing too.
        if (!found.isEmpty()) {
            return found;
        }
    }
    // The English file holds only the English plural forms, which a language without a plural
    // text of its own falls back to; every other text reads as written here.
    if (count >= 0 && localeName_ != kEnglish) {
        // With the locale de and a count of 1, a text absent from the German file takes its
        // singular from the English file; if that has none either, the source with its "(s)"
        // remains. Zero is a real count and takes this path as well.
        if (const auto english = translatorFor(kEnglish)) {
            const QString found =
                english->translate(kContext, message.source, message.entry, count);
            if (!found.isEmpty()) {
                return found;
            }
        }
    }
    // The sources hold characters beyond ASCII, such as dashes, ellipses and emoji, so they must
    // be decoded as UTF-8.
    return QString::fromUtf8(message.source);
}

QString AppLocalizations::text(Message message) const {
    return translated(message);
}

// Fills %1 after the lookup. arg does not look again at what it has just inserted, so a service
// name that itself contains %1 shows as typed.
QString AppLocalizations::text(Message message, const QString& value) const {
    return translated(message).arg(value);
}

// Both values go into a single arg call. For "Service %1 is back UP after %2" with the service
// "A%2" and the duration "5 min" this gives "Service A%2 is back UP after 5 min". Two chained
// calls would also replace the %2 inside the name and give "Service A5 min is back UP after 5
// min".
QString AppLocalizations::text(Message message, const QString& first, const QString& second) const {
    return translated(message).arg(first, second);
}

// Choosing the plural form and writing the number are two steps, so -1 takes the form for 1 but
// still shows as -1. Negating the smallest int would overflow, so it borrows the form of the
// largest one while the text shows -2147483648. The translator only picks the form, hence the
// replacement of %n by hand.
QString AppLocalizations::countText(Message message, int count) const {
    // Qt chooses a form only for counts of zero and above (-1 means "no count"); a negative
    // count takes the form of its absolute value.
    const int formCount = count >= 0 ? count
                          : count == std::numeric_limits<int>::min()
                              ? std::numeric_limits<int>::max()
                              : -count;
    // Plain decimal digits without grouping.
    return translated(message, formCount).replace(QStringLiteral("%n"), QString::number(count));
}

QString AppLocalizations::localeName() const {
    return localeName_;
}

// Each translation file is expected to give its own language's name under this entry, not a
// translation of the word "English". A catalogue without the entry falls back to the source and
// would present itself as English.
QString AppLocalizations::languageName() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "English", "languageName"));
}

// Other texts, such as foregroundNotifTitle and updateLatestContent, spell the name out in their
// sources, so changing it here alone would leave the old name in them.
QString AppLocalizations::appTitle() const {
    // The product name, the same in every language.
    return QStringLiteral("Vigilo");
}
QString AppLocalizations::trayShowWindow() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Show window", "trayShowWindow"));
}
QString AppLocalizations::trayQuit() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Quit", "trayQuit"));
}
QString AppLocalizations::foregroundNotifTitle() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Vigilo is monitoring", "foregroundNotifTitle"));
}
// Texts with %n must go through countText, as text would leave the placeholder in the sentence.
// With a count of 3 and no plural form found, this reads "Watching 3 service(s)".
QString AppLocalizations::foregroundNotifBody(int count) const {
    return countText(
        QT_TRANSLATE_N_NOOP3("AppLocalizations", "Watching %n service(s)", "foregroundNotifBody"),
        count);
}
QString AppLocalizations::navServices() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Services", "navServices"));
}
QString AppLocalizations::navIncidents() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Incidents", "navIncidents"));
}
QString AppLocalizations::navLogs() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Logs", "navLogs"));
}
QString AppLocalizations::navSettings() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Settings", "navSettings"));
}
// The emoji is part of the source and so of the lookup key. A translation has to carry its own
// copy, since nothing adds it afterwards.
QString AppLocalizations::notifServiceDownTitle(const QString& name) const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "⚠️ %1 is down", "notifServiceDownTitle"), name);
}
// The wording claims a working Internet connection and nothing here checks it, so the caller must
// know that before showing this text.
QString AppLocalizations::notifServiceDownBody(const QString& target) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Cannot connect to %1. Internet connection is working.",
                                   "notifServiceDownBody"),
                target);
}
QString AppLocalizations::notifServiceUpTitle(const QString& name) const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "✅ %1 is back online", "notifServiceUpTitle"), name);
}
QString AppLocalizations::notifServiceUpBody(const QString& target) const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Connection to %1 restored.", "notifServiceUpBody"),
        target);
}
QString AppLocalizations::notifBurstTitle(int count) const {
    return countText(
        QT_TRANSLATE_N_NOOP3("AppLocalizations", "🔔 %n service(s) changed", "notifBurstTitle"),
        count);
}
// Zero or a negative number of further services means that names already lists them all, so it is
// returned without a lookup. Otherwise %n is filled in before the names, which keeps a "%n" inside
// a service name as typed: names "A, B" with 3 more give "A, B and 3 more". A translation must not
// put %n directly after %1, because "%13" would then be read as placeholder 13 and the count would
// vanish.
QString AppLocalizations::notifBurstBody(const QString& names, int more) const {
    if (more <= 0)
        return names;
    return countText(QT_TRANSLATE_N_NOOP3("AppLocalizations", "%1 and %n more", "notifBurstBody"),
                     more)
        .arg(names);
}
QString AppLocalizations::notifInternetLostTitle() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "📡 No Internet access", "notifInternetLostTitle"));
}
// The compiler joins the pieces of a split text with nothing between them, so each piece must
// carry its own space at the break. Only the joined string is the lookup key; moving the breaks
// changes nothing as long as the joined text stays the same.
QString AppLocalizations::notifInternetLostBody() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "This device has no Internet connection — the monitored services are not "
        "blamed for an outage meanwhile.",
        "notifInternetLostBody"));
}
QString AppLocalizations::notifInternetBackTitle() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "✅ Internet is back", "notifInternetBackTitle"));
}
QString AppLocalizations::notifInternetBackBody() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "The Internet connection has been restored.",
                                   "notifInternetBackBody"));
}
QString AppLocalizations::notifActionAcknowledge() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Acknowledge", "notifActionAcknowledge"));
}
// The opening and the closing mark share one English source, so only the entry name tells them
// apart. That lets a language use two different marks, such as „ and ”.
QString AppLocalizations::logQuoteOpen() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "\"", "logQuoteOpen"));
}
QString AppLocalizations::logQuoteClose() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "\"", "logQuoteClose"));
}
// The sentence puts no quotation marks around the service. If they are wanted, the value passed in
// must already hold them, for instance from logQuoteOpen and logQuoteClose.
QString AppLocalizations::logServiceDown(const QString& service) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Service %1 is DOWN — Internet connection verified OK",
                                   "logServiceDown"),
                service);
}
// The duration arrives as finished text, units included. Values are matched by placeholder number,
// so a translation may name the duration before the service as long as it keeps %2 for it.
QString AppLocalizations::logServiceUp(const QString& service, const QString& duration) const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Service %1 is back UP after %2", "logServiceUp"),
        service, duration);
}
// Only the service is passed in, so the sentence names the possible causes together and settles on
// none. A precise one can be added by wrapping the result in logWithReason.
QString AppLocalizations::logNetworkDown(const QString& service) const {
    return text(QT_TRANSLATE_NOOP3(
                    "AppLocalizations",
                    "Network problem on this device's side — no Internet access, an unstable "
                    "connection or a DNS failure (service %1 not blamed)",
                    "logNetworkDown"),
                service);
}
QString AppLocalizations::logMonitoringStarted() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Monitoring started", "logMonitoringStarted"));
}
QString AppLocalizations::logMonitoringStopped() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Monitoring stopped", "logMonitoringStopped"));
}
// csvNoInternet and incidentNoInternet have the same English text but entries of their own, so a
// language can word each place differently, and an edit to one leaves the others alone.
QString AppLocalizations::logInternetDown() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No Internet access", "logInternetDown"));
}
QString AppLocalizations::logInternetUp(const QString& duration) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Internet access restored after %1",
                                   "logInternetUp"),
                duration);
}
// Tells that the pause ended the incident. logServiceUp would wrongly report a recovery here,
// although both lines carry a service and a duration.
QString AppLocalizations::logServicePaused(const QString& service, const QString& duration) const {
    return text(QT_TRANSLATE_NOOP3(
                    "AppLocalizations",
                    "Monitoring of service %1 paused — its ongoing incident was closed after %2",
                    "logServicePaused"),
                service, duration);
}
// CsvExport passes the column headers through the same escaping as the data, so a translation that
// contains a semicolon is quoted and does not add a column.
QString AppLocalizations::csvKind() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Kind", "csvKind"));
}
// This header, csvAddress and csvDurationSeconds are used in both tables, so new wording shows in
// the incident file and in the log file alike.
QString AppLocalizations::csvService() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Service", "csvService"));
}
QString AppLocalizations::csvAddress() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Address", "csvAddress"));
}
QString AppLocalizations::csvStart() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Start", "csvStart"));
}
QString AppLocalizations::csvEnd() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "End", "csvEnd"));
}
// The unit belongs in the header because the cells hold a bare whole number. csvDuration heads the
// formatted version of the same value.
QString AppLocalizations::csvDurationSeconds() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Duration (s)", "csvDurationSeconds"));
}
QString AppLocalizations::csvDuration() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Duration", "csvDuration"));
}
QString AppLocalizations::csvOngoing() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Ongoing", "csvOngoing"));
}
QString AppLocalizations::csvAcknowledged() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Acknowledged", "csvAcknowledged"));
}
QString AppLocalizations::csvArchived() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Archived", "csvArchived"));
}
QString AppLocalizations::csvDateTime() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Date and time", "csvDateTime"));
}
// Only the header is translated. The cells under it hold the result of enumName, as do those under
// csvKind, so they read the same in each language.
QString AppLocalizations::csvType() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Type", "csvType"));
}
QString AppLocalizations::csvDescription() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Description", "csvDescription"));
}
// Fills the service column of an Internet incident, which has no service to name; CsvExport leaves
// the address cell of that row empty.
QString AppLocalizations::csvNoInternet() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No Internet access", "csvNoInternet"));
}
// csvYes and csvNo fill the ongoing, acknowledged and archived columns, so one translation has to
// suit all three.
QString AppLocalizations::csvYes() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Yes", "csvYes"));
}
QString AppLocalizations::csvNo() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No", "csvNo"));
}
QString AppLocalizations::autoStartTitle() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Launch at system startup", "autoStartTitle"));
}
// Neither this text nor autoStartSubtitleLinux looks at the platform; the caller picks the one
// that applies.
QString AppLocalizations::autoStartSubtitle() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Available on macOS 13 or newer",
                                   "autoStartSubtitle"));
}
QString AppLocalizations::autoStartError() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "The automatic startup setting could not be changed.",
                                   "autoStartError"));
}
QString AppLocalizations::updateCheckTitle() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Check for updates", "updateCheckTitle"));
}
QString AppLocalizations::updateCheckBusy() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Checking for updates…", "updateCheckBusy"));
}
// This is a promise to the user about when a connection is made. If a check ever ran without a
// click, this text and privacyUpdateCheckPoint would both have to change. The host must not be
// empty, or the sentence has a gap where the name belongs.
QString AppLocalizations::updateCheckIdle(const QString& host) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Vigilo contacts %1 only when you click this row.",
                                   "updateCheckIdle"),
                host);
}
QString AppLocalizations::updateCheckFailed() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Could not check for updates. Check your Internet connection and try again.",
        "updateCheckFailed"));
}
QString AppLocalizations::updateAvailableTitle(const QString& version) const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Version %1 is available", "updateAvailableTitle"),
        version);
}
// Takes the installed version, while updateAvailableTitle takes the new one. Both are plain
// strings, so the compiler would not notice the two being swapped.
QString AppLocalizations::updateAvailableContent(const QString& installed) const {
    return text(QT_TRANSLATE_NOOP3(
                    "AppLocalizations",
                    "You are using version %1. The new version can be downloaded from the Vigilo "
                    "website.",
                    "updateAvailableContent"),
                installed);
}
// The date must arrive formatted for the reader, since nothing here applies the locale to it.
QString AppLocalizations::updateReleasedOn(const QString& date) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Released on %1.", "updateReleasedOn"),
                date);
}
QString AppLocalizations::updateLater() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Later", "updateLater"));
}
QString AppLocalizations::updateOpenDownloadPage() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Open download page", "updateOpenDownloadPage"));
}
// Spelling the address out lets the user open the page by hand. No full stop follows %1, so none
// can be copied along as part of the address; a translation should keep it that way.
QString AppLocalizations::updateBrowserFailed(const QString& url) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Could not open the web browser. The download page is %1",
                                   "updateBrowserFailed"),
                url);
}
QString AppLocalizations::updateLatestTitle() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "You have the latest version", "updateLatestTitle"));
}
// Declares the installed version the newest, so it fits only after a check has succeeded and found
// nothing newer.
QString AppLocalizations::updateLatestContent(const QString& installed) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Vigilo %1 is the newest version available.",
                                   "updateLatestContent"),
                installed);
}
QString AppLocalizations::dialogOk() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "OK", "dialogOk"));
}
QString AppLocalizations::statusUnknown() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Unknown", "statusUnknown"));
}
// The ellipsis is the single character …, not three dots. As part of the lookup key it must match
// the translation files exactly, and the same holds for updateCheckBusy and saving.
QString AppLocalizations::statusChecking() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Checking…", "statusChecking"));
}
// The English wording and the entry name differ on purpose of the lookup, which needs both as the
// translation files have them. Neither can be altered alone to match the other.
QString AppLocalizations::statusUp() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Online", "statusUp"));
}
QString AppLocalizations::statusDown() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "DOWN", "statusDown"));
}
QString AppLocalizations::statusNetworkDown() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No network", "statusNetworkDown"));
}
QString AppLocalizations::statusPaused() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Paused", "statusPaused"));
}
QString AppLocalizations::addService() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Add service", "addService"));
}
QString AppLocalizations::viewModeList() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "List", "viewModeList"));
}
QString AppLocalizations::viewModeIcons() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Icons", "viewModeIcons"));
}
QString AppLocalizations::sortServices() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Sort services", "sortServices"));
}
QString AppLocalizations::sortManual() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Manual order", "sortManual"));
}
QString AppLocalizations::sortName() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Name", "sortName"));
}
QString AppLocalizations::sortLastIncident() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Last incident", "sortLastIncident"));
}
QString AppLocalizations::sortAscending() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Ascending", "sortAscending"));
}
QString AppLocalizations::sortDescending() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Descending", "sortDescending"));
}
QString AppLocalizations::iconSize() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Icon size", "iconSize"));
}
QString AppLocalizations::iconSizeSmall() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Small", "iconSizeSmall"));
}
QString AppLocalizations::iconSizeMedium() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Medium", "iconSizeMedium"));
}
QString AppLocalizations::iconSizeLarge() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Large", "iconSizeLarge"));
}
QString AppLocalizations::dragToReorder() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Drag to reorder", "dragToReorder"));
}
// The time is inserted as ready text, so its format, and what to show before a first check, are up
// to the caller.
QString AppLocalizations::lastCheck(const QString& time) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Last check: %1", "lastCheck"), time);
}
// text takes strings only, so the number is converted first. QString::number adds no digit
// grouping: 1234 reads "1234 ms".
QString AppLocalizations::latencyMs(qint64 ms) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 ms", "latencyMs"), QString::number(ms));
}
QString AppLocalizations::acknowledgeAlarm() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Acknowledge alarm", "acknowledgeAlarm"));
}
QString AppLocalizations::noServicesTitle() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No services yet", "noServicesTitle"));
}
QString AppLocalizations::noServicesText() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Tap + to add the first service to monitor.",
                                   "noServicesText"));
}
QString AppLocalizations::editService() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Edit service", "editService"));
}
QString AppLocalizations::deleteAction() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Delete", "deleteAction"));
}
QString AppLocalizations::sectionConnection() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Connection", "sectionConnection"));
}
QString AppLocalizations::nameOptionalLabel() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Name (optional)", "nameOptionalLabel"));
}
QString AppLocalizations::hostLabel() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Host or IP address", "hostLabel"));
}
QString AppLocalizations::portLabel() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Port", "portLabel"));
}
// The words "separately above" depend on the layout: the port field has to stand above this note,
// or the text must change with it.
QString AppLocalizations::hostUrlNote() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "You can paste an HTTP(S) URL. Only its host is used; the TCP port is set "
        "separately above.",
        "hostUrlNote"));
}
QString AppLocalizations::sectionServiceMonitoring() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Monitoring", "sectionServiceMonitoring"));
}
QString AppLocalizations::monitoringEnabled() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Monitoring enabled", "monitoringEnabled"));
}
// The unit is part of the label, so the field has to hold seconds and not the milliseconds used
// for times elsewhere. The same goes for repeatIntervalLabel, downRetryLabel and timeoutLabel.
QString AppLocalizations::checkIntervalLabel() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Check interval (seconds)", "checkIntervalLabel"));
}
// The limit of 5 is written into this text and into validationInterval and is not taken from a
// constant. A changed limit means updating both, along with their translations.
QString AppLocalizations::minimumFiveSeconds() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Minimum 5 seconds.", "minimumFiveSeconds"));
}
QString AppLocalizations::sectionAlerts() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Alerts", "sectionAlerts"));
}
QString AppLocalizations::showNotification() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Show notification", "showNotification"));
}
QString AppLocalizations::playSound() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Play sound", "playSound"));
}
QString AppLocalizations::repeatAlarm() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Repeat alarm until acknowledged", "repeatAlarm"));
}
QString AppLocalizations::repeatIntervalLabel() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Alarm repeat interval (seconds)",
                                   "repeatIntervalLabel"));
}
QString AppLocalizations::cancel() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Cancel", "cancel"));
}
QString AppLocalizations::save() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Save", "save"));
}
QString AppLocalizations::saving() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Saving…", "saving"));
}
QString AppLocalizations::validationRequired() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Required", "validationRequired"));
}
// Names an HTTP(S) address as accepted, which hostLabel does not mention; hostUrlNote explains
// what becomes of one. The three have to agree with what the form takes.
QString AppLocalizations::validationHost() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Enter a valid host, IP, or HTTP(S) address",
                                   "validationHost"));
}
// A TCP port number has 16 bits, so 65535 is the largest, and 0 is not a port to connect to. The
// range is only told to the user here; nothing in this method enforces it.
QString AppLocalizations::validationPort() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Enter a port between 1 and 65535",
                                   "validationPort"));
}
QString AppLocalizations::validationInterval() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Enter a value of at least 5",
                                   "validationInterval"));
}
QString AppLocalizations::saveServiceFailed() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations", "Could not save the service. Please try again.", "saveServiceFailed"));
}
QString AppLocalizations::deleteServiceFailed() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Could not delete the service. Please try again.",
                                   "deleteServiceFailed"));
}
QString AppLocalizations::deleteServiceTitle() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Delete service?", "deleteServiceTitle"));
}
// The quotation marks belong to the text, so the name must come without them, and a translation
// can use its own. The sentence also announces the loss of the incident history, so it has to
// match what a deletion really removes.
QString AppLocalizations::deleteServiceConfirm(const QString& name) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "\"%1\" and its incident history will be removed.",
                                   "deleteServiceConfirm"),
                name);
}
QString AppLocalizations::tabCurrent() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Current", "tabCurrent"));
}
QString AppLocalizations::tabArchive() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Archive", "tabArchive"));
}
QString AppLocalizations::noIncidents() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No incidents recorded.", "noIncidents"));
}
QString AppLocalizations::noArchivedIncidents() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "No archived incidents.", "noArchivedIncidents"));
}
QString AppLocalizations::clearIncidents() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Clear incidents", "clearIncidents"));
}
QString AppLocalizations::incidentNoInternet() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No Internet access", "incidentNoInternet"));
}
QString AppLocalizations::incidentAcknowledged() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Acknowledged", "incidentAcknowledged"));
}
// In lower case, unlike csvOngoing, so it reads as part of a line and not as a heading. The lookup
// compares the exact text, case included.
QString AppLocalizations::incidentOngoing() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "ongoing", "incidentOngoing"));
}
QString AppLocalizations::incidentDuration(const QString& duration) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Duration: %1", "incidentDuration"),
                duration);
}
QString AppLocalizations::incidentActions() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Incident actions", "incidentActions"));
}
QString AppLocalizations::acknowledgeIncident() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Acknowledge incident", "acknowledgeIncident"));
}
QString AppLocalizations::moveToArchive() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Move to archive", "moveToArchive"));
}
QString AppLocalizations::restoreFromArchive() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Restore from archive", "restoreFromArchive"));
}
QString AppLocalizations::deleteIncidentTitle() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Delete incident?", "deleteIncidentTitle"));
}
// Names no object, so a single entry can serve several confirmations.
QString AppLocalizations::cannotBeUndone() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "This action cannot be undone.", "cannotBeUndone"));
}
QString AppLocalizations::exportCsv() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Export to CSV", "exportCsv"));
}
// Shows the path unchanged. In a saved ExportResult the location is already made for display: the
// plain path of a local file, otherwise the URL.
QString AppLocalizations::exportSaved(const QString& path) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Saved to %1", "exportSaved"), path);
}
// Meant for a failed save and not for a cancelled one; ExportResult keeps the two apart so that a
// user who closed the dialog need not be told of an error.
QString AppLocalizations::exportFailed() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "The CSV file could not be saved.", "exportFailed"));
}
QString AppLocalizations::clearLogs() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Clear logs", "clearLogs"));
}
QString AppLocalizations::noLogEntries() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "No log entries.", "noLogEntries"));
}
QString AppLocalizations::sectionGeneral() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "General", "sectionGeneral"));
}
QString AppLocalizations::language() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Language", "language"));
}
QString AppLocalizations::systemDefault() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "System default", "systemDefault"));
}
// Same English as sectionServiceMonitoring under a separate entry, which leaves translators free
// to word the two headings differently.
QString AppLocalizations::sectionSettingsMonitoring() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Monitoring", "sectionSettingsMonitoring"));
}
QString AppLocalizations::downRetryLabel() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Re-check interval when down (seconds)",
                                   "downRetryLabel"));
}
QString AppLocalizations::timeoutLabel() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Connection timeout (seconds)", "timeoutLabel"));
}
QString AppLocalizations::sectionReferenceServers() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Reference servers", "sectionReferenceServers"));
}
// States the rule by which mixed answers clear the services of blame. aboutAppTextBeforeBackground
// tells the same rule at greater length, so a change in that logic has to reach both texts.
QString AppLocalizations::referenceServersExplanation() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Used to verify Internet connectivity when your service is unreachable. When "
        "some of them answer and others do not, the connection is treated as unstable "
        "and no service is blamed for an outage.",
        "referenceServersExplanation"));
}
QString AppLocalizations::addServer() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Add server", "addServer"));
}
QString AppLocalizations::restoreDefaults() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Restore defaults", "restoreDefaults"));
}
QString AppLocalizations::sectionInternet() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Internet connection", "sectionInternet"));
}
QString AppLocalizations::notifyNoInternet() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Alert when the Internet is down",
                                   "notifyNoInternet"));
}
// Promises a notification and a log entry only. Adding outages to the incident list is the subject
// of noInternetIncidentsExplanation, so neither text should claim the effect of the other switch.
QString AppLocalizations::notifyNoInternetExplanation() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "A separate notification and log entry whenever this device loses Internet "
        "access, independently of the monitored services.",
        "notifyNoInternetExplanation"));
}
QString AppLocalizations::noInternetIncidents() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Record Internet outages as incidents",
                                   "noInternetIncidents"));
}
QString AppLocalizations::noInternetIncidentsExplanation() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "Optional: every loss of Internet access is also added to the incident list.",
        "noInternetIncidentsExplanation"));
}
// The ampersand is meant literally. Qt Widgets read a single & in a button or menu text as the
// mark of a shortcut key, so it would have to be doubled there.
QString AppLocalizations::sectionInfo() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Information & help", "sectionInfo"));
}
QString AppLocalizations::aboutApp() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "About the app", "aboutApp"));
}
QString AppLocalizations::privacy() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Privacy", "privacy"));
}
QString AppLocalizations::aboutAuthor() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "About the author", "aboutAuthor"));
}
QString AppLocalizations::appVersion() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "App version", "appVersion"));
}
QString AppLocalizations::contact() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Contact", "contact"));
}
// Ends in a colon and takes no argument, so the caller has to show the address after it.
// aboutAppTextAfterBackground has the address inserted instead.
QString AppLocalizations::contactRequest() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "To request a new feature or to report bugs or problems with the app, write to:",
        "contactRequest"));
}
QString AppLocalizations::serverHostLabel() const {
    return text(
        QT_TRANSLATE_NOOP3("AppLocalizations", "Host, IP, or HTTP(S) address", "serverHostLabel"));
}
QString AppLocalizations::serverAlreadyListed() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "This server is already on the list",
                                   "serverAlreadyListed"));
}
// The text ends with the heading "Background operation" and one line break, so that the sentence
// for the platform, backgroundOperationText or backgroundOperationTextLinux, can follow directly
// on the next line. Translations must keep that ending, or the sentence runs into its heading. The
// whole text is one lookup key: a change to a single word sends all of it back to English until
// the translations are brought up to date. It also describes how checks and alarms behave, so
// changes there have to be repeated here.
QString AppLocalizations::aboutAppTextBeforeBackground() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "What the app is for\n"
        "Vigilo monitors the availability of TCP network services: servers, routers, "
        "websites, printers or any other device listening on a port. Each service is "
        "defined by its address (host name or IP address) and port and is checked "
        "regularly for reachability.\n\n"
        "How checking works\n"
        "For each service, at the interval you choose, Vigilo attempts a TCP "
        "connection. On success the service is marked online and the measured response "
        "time in milliseconds is shown in the list.\n\n"
        "Failure verification\n"
        "A failed connection is not reported as an outage at once. First the reference "
        "servers (configurable in the settings) are tried to see whether the Internet "
        "works. If none of them answers, the problem lies with your own connection: "
        "the service gets the \"No network\" status and is not blamed. If the Internet "
        "works, the service is retried once to rule out a momentary blip, and only a "
        "second failure marks it as down. Connectivity is verified again after the "
        "second failure; when some reference servers answer and others do not, the "
        "connection counts as unstable and no service is blamed for the next half "
        "minute. A reference server that has never answered is left out of this "
        "judgement.\n\n"
        "Alarms and notifications\n"
        "When a service stops responding, Vigilo can show a notification and play a "
        "sound, optionally repeated at a chosen interval until you acknowledge the "
        "alarm. A service that is down is re-checked more often, at a separate "
        "interval set in the settings. When the service returns, the alarm stops and a "
        "notification reports the restored connection.\n\n"
        "Incidents and log\n"
        "Every outage becomes an incident with its start, end and total duration; the "
        "history is on the Incidents tab. The Logs tab keeps a chronological journal "
        "of outages, recoveries, network problems and monitoring start-ups.\n\n"
        "Background operation\n",
        "aboutAppTextBeforeBackground"));
}
// Carries no line breaks at either end, because the texts before and after it bring their own.
QString AppLocalizations::backgroundOperationText() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "On macOS, closing the window hides the app in the menu bar, where it keeps "
        "monitoring.",
        "backgroundOperationText"));
}
// Opens with two line breaks, which close the platform's sentence and leave an empty line before
// the next heading; a translation has to keep them. The address stands at the very end as %1.
// Because the text passes through arg, a further percent sign followed by a digit would be taken
// for a placeholder.
QString AppLocalizations::aboutAppTextAfterBackground(const QString& contactEmail) const {
    return text(QT_TRANSLATE_NOOP3(
                    "AppLocalizations",
                    "\n\n"
                    "Watching the connection itself\n"
                    "A separate alert for the loss of Internet access can be turned on in the "
                    "settings. It is independent of the monitored services and is written to the "
                    "log but creates no incident; an additional optional switch also puts every "
                    "such outage on the incident list.\n\n"
                    "CSV export\n"
                    "The event log and the incident history can each be saved as a CSV file with "
                    "the download button in the tab's toolbar; the file opens directly in a "
                    "spreadsheet.\n\n"
                    "Data\n"
                    "All data (service configurations, incidents and logs) is stored only locally "
                    "on your device; the Privacy section has the details.\n\n"
                    "Contact\n"
                    "To request a new feature or report bugs or problems, write to: %1",
                    "aboutAppTextAfterBackground"),
                contactEmail);
}
// Points 2, 4 and 6 refer to a point 4a that is not part of this text; privacyUpdateCheckPoint
// supplies it. The number must therefore stay the same in both, and renumbering here means
// changing the references as well. No value is inserted, so the text is returned just as the
// lookup gives it.
QString AppLocalizations::privacyPolicyText() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "1. General Provisions. This document sets out the privacy principles of the "
        "Vigilo application (hereinafter the \"Application\").\n\n"
        "2. No Collection of Personal Data. Apart from the update check described in "
        "point 4a, the Application does not collect, process, profile or transmit any "
        "personal or usage data, neither to its developer nor to third parties. It "
        "contains no analytics, telemetry or tracking of any kind.\n\n"
        "3. Local Storage of Data. All data produced by using the Application (service "
        "configurations, monitoring settings, incident history and event logs) is "
        "stored only in the local storage of the device. The Application never sends "
        "it anywhere; it can end up in a backup of the device (for example in the "
        "cloud) only if backups are turned on in the operating system.\n\n"
        "4. Network Connections. Apart from the update check described in point 4a, "
        "the Application's network connections serve only to verify the availability "
        "of the hosts and reference servers defined by the user; no user data is "
        "transmitted in them.\n\n"
        "5. User Control. The user keeps full and exclusive control over all locally "
        "stored data and may delete it at any time within the Application or by "
        "uninstalling it.\n\n"
        "6. Final Provisions. Apart from the update check described in point 4a, the "
        "Application processes no data outside the user's device. No consent to data "
        "processing is required, and the rights of data subjects under the applicable "
        "data-protection law, including the GDPR, remain unaffected.",
        "privacyPolicyText"));
}
// Point 4a of the policy, kept apart from privacyPolicyText because it depends on the website.
// With one, the text reads "the maker's website (name)"; with an empty string it reads "the
// maker's website to read the number". The removal looks for exactly a space, an opening bracket,
// %1 and a closing bracket, so each translation must write the placeholder in that form, or %1
// stays visible. Both branches use the same message and thus the same entry.
QString AppLocalizations::privacyUpdateCheckPoint(const QString& website) const {
    const Message message = QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "4a. Update Check (only in versions downloaded from the maker's website). "
        "Versions downloaded directly from the maker's website, not from an app store, "
        "contain a \"Check for updates\" button. Only when the user clicks it does the "
        "Application connect to the maker's website (%1) to read the number of the "
        "newest version. The request contains no user data, only the Application's "
        "version and the name of the operating system. As with any connection, the "
        "server sees the device's IP address and records the request in its access "
        "logs, which the web host keeps for security and diagnostic purposes for a "
        "period set by its hosting settings; the legal basis is the legitimate "
        "interest in a secure website (Article 6(1)(f) GDPR). The Application never "
        "performs the check on its own.",
        "privacyUpdateCheckPoint");
    // A build without a website names none: the parenthesis goes rather than stays empty.
    if (website.isEmpty())
        return translated(message).remove(QStringLiteral(" (%1)"));
    return text(message, website);
}
QString AppLocalizations::backAction() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Back", "backAction"));
}
// The error text is inserted as received and is not translated. The promise of further attempts
// rests on StateWriter keeping the marks of a failed transaction and retrying; if that changed,
// this sentence would mislead the user.
QString AppLocalizations::storeWriteFailed(const QString& message) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Changes could not be saved (%1). They stay in effect, and "
                                   "Vigilo keeps trying to save them.",
                                   "storeWriteFailed"),
                message);
}
QString AppLocalizations::storedDataUnreadableTitle() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Some stored data could not be read",
                                   "storedDataUnreadableTitle"));
}
// Ends in a colon, so the caller has to list what was set aside after it. The words "nothing is
// lost" hold only while the loading code really keeps the unreadable text.
QString AppLocalizations::storedDataUnreadableText() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Vigilo started without it. The unreadable text was set aside "
                                   "and kept, so nothing is lost:",
                                   "storedDataUnreadableText"));
}
QString AppLocalizations::dismissNotice() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Dismiss", "dismissNotice"));
}
// Up and down mean the place in the list here and in moveServiceDown, not the state of the service
// as in statusUp and statusDown.
QString AppLocalizations::moveServiceUp() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Move up", "moveServiceUp"));
}
QString AppLocalizations::moveServiceDown() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "Move down", "moveServiceDown"));
}
// The failure texts start in lower case and have no full stop, which suits the brackets of
// logWithReason: this one gives "(reason: connection refused)". Translations should keep to such a
// fragment.
QString AppLocalizations::failureRefused() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "connection refused", "failureRefused"));
}
QString AppLocalizations::failureTimedOut() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "timed out", "failureTimedOut"));
}
QString AppLocalizations::failureNameNotFound() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "name not found", "failureNameNotFound"));
}
QString AppLocalizations::failureNoRoute() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "no route to host", "failureNoRoute"));
}
QString AppLocalizations::failureLocalResources() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "out of resources on this device",
                                   "failureLocalResources"));
}
// The sentence is a finished log text that may already hold a service name. Since both values go
// in together, a "%2" inside that name is not mistaken for the place of the reason. The bracket is
// added after the sentence, so a sentence ending in a full stop would leave the stop in front of
// it.
QString AppLocalizations::logWithReason(const QString& sentence, const QString& reason) const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations", "%1 (reason: %2)", "logWithReason"),
                sentence, reason);
}
QString AppLocalizations::autoStartSubtitleLinux() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Available on Linux desktops with XDG autostart",
                                   "autoStartSubtitleLinux"));
}
// Takes the same place between the two about texts as backgroundOperationText, so it too must stay
// without line breaks at its ends.
QString AppLocalizations::backgroundOperationTextLinux() const {
    return text(QT_TRANSLATE_NOOP3(
        "AppLocalizations",
        "On Linux, closing the window hides the app in the system tray, where it keeps "
        "monitoring.",
        "backgroundOperationTextLinux"));
}
// Takes no host, unlike updateCheckIdle, since a build without update checks has none to name.
QString AppLocalizations::updateCheckNotConfigured() const {
    return text(QT_TRANSLATE_NOOP3("AppLocalizations",
                                   "Update checks are not set up in this build.",
                                   "updateCheckNotConfigured"));
}
