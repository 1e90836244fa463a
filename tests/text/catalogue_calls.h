/*
 * Builds a flat list of calls into the text catalogue, each pairing a unique key with a function
 * that takes a catalogue and returns one text. Three local helpers expand an entry into calls
 * according to its parameters: none, one string or two strings. Entries that take a number get
 * loops of their own. No catalogue is touched while the list is built, so one list can be run
 * against each language in turn. The keys tie each call to its golden text, so neither a sample
 * value nor an entry name can change without the matching golden rows.
 */
#pragma once

#include "l10n/app_localizations.h"
#include <QString>
#include <functional>
#include <string>
#include <vector>

// Every catalogue entry called with representative values, keyed "entry|values". The golden
// table catalogue_golden.tsv holds what each call returned in each language when the texts
// were moved into the translation files; the catalogue must keep returning exactly that.
struct CatalogueCall {
    // Built from the values as they are passed in, for example "lastCheck|NAS"; an entry without
    // values has just its name and no bar. Keys must differ from each other, because the golden
    // rows are held in a hash by key and their number is compared with the number of calls. A key
    // may hold no tab or line break either: those separate the fields and rows of the golden
    // table, and the key field is read without undoing escapes.
    std::string key;
    // The catalogue is passed in at call time and not captured, which lets the same call be
    // repeated for several languages. Everything else the call needs is stored inside it by value.
    std::function<QString(const AppLocalizations&)> call;
};

// Inline because the function is defined in a header that more than one source file may include.
// The three aliases fix the exact signature an entry must have for its helper: an entry that gains
// or loses a parameter stops compiling here until it is moved to the helper that fits.
inline std::vector<CatalogueCall> catalogueCalls() {
    using Plain = QString (AppLocalizations::*)() const;
    using OneValue = QString (AppLocalizations::*)(const QString&) const;
    using TwoValues = QString (AppLocalizations::*)(const QString&, const QString&) const;
    // Values with placeholder-like text must come out unchanged.
    const std::vector<QString> oneSamples = {QStringLiteral("NAS"),
                                             QStringLiteral("%1 & %2 \u2039x\u203A")};
    // The second pair catches texts filled in one value at a time. With a pattern "%1 - %2", a
    // first arg("a %2 %1") gives "a %2 %1 - %2"; a following arg("b %1") then replaces the lowest
    // marker left, the %1 that came from the value, and gives "a %2 b %1 - %2". Filling both
    // places in one step gives the right text, "a %2 %1 - b %1". The first pair is ordinary text
    // with quotation marks outside ASCII.
    const std::vector<std::pair<QString, QString>> twoSamples = {
        {QStringLiteral("\u201ENAS\u201D"), QStringLiteral("1h 2m 3s")},
        {QStringLiteral("a %2 %1"), QStringLiteral("b %1")}};
    // The helpers below append to this list through a reference, so they are of use only while
    // this function runs. The functions they store must not refer to anything local, since they
    // are called after it has returned.
    std::vector<CatalogueCall> calls;
    // The name and the member pointer are given separately and the compiler can't compare them, so
    // both must name the same entry. A wrong name would look up the golden text of another entry.
    const auto plain = [&](const char* name, Plain entry) {
        calls.push_back({name, [entry](const AppLocalizations& l) { return (l.*entry)(); }});
    };
    // Adds one call for each sample, so an entry listed once yields two keys, such as
    // "exportSaved|NAS" and "exportSaved|%1 & %2 ‹x›".
    const auto oneValue = [&](const char* name, OneValue entry) {
        for (const QString& value : oneSamples) {
            // The value is captured as a copy because oneSamples is gone by the time the call is
            // made. toStdString writes UTF-8, which the golden test turns back with fromStdString,
            // so the characters outside ASCII survive the round trip.
            calls.push_back(
                {std::string(name) + '|' + value.toStdString(),
                 [entry, value](const AppLocalizations& l) { return (l.*entry)(value); }});
        }
    };
    // The order of the values matters both in the key and in the call: first goes before second in
    // each, so a catalogue entry that swaps its two parameters no longer gives its golden text.
    const auto twoValues = [&](const char* name, TwoValues entry) {
        // The loop variables are references into twoSamples. Naming them in the capture list below
        // copies the strings they refer to, which keeps the stored call valid after the samples
        // are destroyed.
        for (const auto& [first, second] : twoSamples) {
            calls.push_back(
                {std::string(name) + '|' + first.toStdString() + '|' + second.toStdString(),
                 [entry, first, second](const AppLocalizations& l) {
                     return (l.*entry)(first, second);
                 }});
        }
    };
    // Order is free from here on, since golden texts are found by key and not by position. A new
    // entry needs its line here and a golden row in each language tested; with only one of the
    // two, the row count no longer matches.
    plain("appTitle", &AppLocalizations::appTitle);
    plain("trayShowWindow", &AppLocalizations::trayShowWindow);
    plain("trayQuit", &AppLocalizations::trayQuit);
    plain("foregroundNotifTitle", &AppLocalizations::foregroundNotifTitle);
    plain("navServices", &AppLocalizations::navServices);
    plain("navIncidents", &AppLocalizations::navIncidents);
    plain("navLogs", &AppLocalizations::navLogs);
    plain("navSettings", &AppLocalizations::navSettings);
    plain("notifInternetLostTitle", &AppLocalizations::notifInternetLostTitle);
    plain("notifInternetLostBody", &AppLocalizations::notifInternetLostBody);
    plain("notifInternetBackTitle", &AppLocalizations::notifInternetBackTitle);
    plain("notifInternetBackBody", &AppLocalizations::notifInternetBackBody);
    plain("notifActionAcknowledge", &AppLocalizations::notifActionAcknowledge);
    plain("logQuoteOpen", &AppLocalizations::logQuoteOpen);
    plain("logQuoteClose", &AppLocalizations::logQuoteClose);
    plain("logMonitoringStarted", &AppLocalizations::logMonitoringStarted);
    plain("logMonitoringStopped", &AppLocalizations::logMonitoringStopped);
    plain("logInternetDown", &AppLocalizations::logInternetDown);
    plain("csvKind", &AppLocalizations::csvKind);
    plain("csvService", &AppLocalizations::csvService);
    plain("csvAddress", &AppLocalizations::csvAddress);
    plain("csvStart", &AppLocalizations::csvStart);
    plain("csvEnd", &AppLocalizations::csvEnd);
    plain("csvDurationSeconds", &AppLocalizations::csvDurationSeconds);
    plain("csvDuration", &AppLocalizations::csvDuration);
    plain("csvOngoing", &AppLocalizations::csvOngoing);
    plain("csvAcknowledged", &AppLocalizations::csvAcknowledged);
    plain("csvArchived", &AppLocalizations::csvArchived);
    plain("csvDateTime", &AppLocalizations::csvDateTime);
    plain("csvType", &AppLocalizations::csvType);
    plain("csvDescription", &AppLocalizations::csvDescription);
    plain("csvNoInternet", &AppLocalizations::csvNoInternet);
    plain("csvYes", &AppLocalizations::csvYes);
    plain("csvNo", &AppLocalizations::csvNo);
    plain("autoStartTitle", &AppLocalizations::autoStartTitle);
    plain("autoStartSubtitle", &AppLocalizations::autoStartSubtitle);
    plain("autoStartError", &AppLocalizations::autoStartError);
    plain("updateCheckTitle", &AppLocalizations::updateCheckTitle);
    plain("updateCheckBusy", &AppLocalizations::updateCheckBusy);
    plain("updateCheckFailed", &AppLocalizations::updateCheckFailed);
    plain("updateLater", &AppLocalizations::updateLater);
    plain("updateOpenDownloadPage", &AppLocalizations::updateOpenDownloadPage);
    plain("updateLatestTitle", &AppLocalizations::updateLatestTitle);
    plain("dialogOk", &AppLocalizations::dialogOk);
    plain("statusUnknown", &AppLocalizations::statusUnknown);
    plain("statusChecking", &AppLocalizations::statusChecking);
    plain("statusUp", &AppLocalizations::statusUp);
    plain("statusDown", &AppLocalizations::statusDown);
    plain("statusNetworkDown", &AppLocalizations::statusNetworkDown);
    plain("statusPaused", &AppLocalizations::statusPaused);
    plain("addService", &AppLocalizations::addService);
    plain("viewModeList", &AppLocalizations::viewModeList);
    plain("viewModeIcons", &AppLocalizations::viewModeIcons);
    plain("sortServices", &AppLocalizations::sortServices);
    plain("sortManual", &AppLocalizations::sortManual);
    plain("sortName", &AppLocalizations::sortName);
    plain("sortLastIncident", &AppLocalizations::sortLastIncident);
    plain("sortAscending", &AppLocalizations::sortAscending);
    plain("sortDescending", &AppLocalizations::sortDescending);
    plain("iconSize", &AppLocalizations::iconSize);
    plain("iconSizeSmall", &AppLocalizations::iconSizeSmall);
    plain("iconSizeMedium", &AppLocalizations::iconSizeMedium);
    plain("iconSizeLarge", &AppLocalizations::iconSizeLarge);
    plain("dragToReorder", &AppLocalizations::dragToReorder);
    plain("acknowledgeAlarm", &AppLocalizations::acknowledgeAlarm);
    plain("noServicesTitle", &AppLocalizations::noServicesTitle);
    plain("noServicesText", &AppLocalizations::noServicesText);
    plain("editService", &AppLocalizations::editService);
    plain("deleteAction", &AppLocalizations::deleteAction);
    plain("backAction", &AppLocalizations::backAction);
    plain("failureRefused", &AppLocalizations::failureRefused);
    plain("failureTimedOut", &AppLocalizations::failureTimedOut);
    plain("failureNameNotFound", &AppLocalizations::failureNameNotFound);
    plain("failureNoRoute", &AppLocalizations::failureNoRoute);
    plain("failureLocalResources", &AppLocalizations::failureLocalResources);
    plain("sectionConnection", &AppLocalizations::sectionConnection);
    plain("nameOptionalLabel", &AppLocalizations::nameOptionalLabel);
    plain("hostLabel", &AppLocalizations::hostLabel);
    plain("portLabel", &AppLocalizations::portLabel);
    plain("hostUrlNote", &AppLocalizations::hostUrlNote);
    plain("sectionServiceMonitoring", &AppLocalizations::sectionServiceMonitoring);
    plain("monitoringEnabled", &AppLocalizations::monitoringEnabled);
    plain("checkIntervalLabel", &AppLocalizations::checkIntervalLabel);
    plain("minimumFiveSeconds", &AppLocalizations::minimumFiveSeconds);
    plain("sectionAlerts", &AppLocalizations::sectionAlerts);
    plain("showNotification", &AppLocalizations::showNotification);
    plain("playSound", &AppLocalizations::playSound);
    plain("repeatAlarm", &AppLocalizations::repeatAlarm);
    plain("repeatIntervalLabel", &AppLocalizations::repeatIntervalLabel);
    plain("cancel", &AppLocalizations::cancel);
    plain("save", &AppLocalizations::save);
    plain("saving", &AppLocalizations::saving);
    plain("validationRequired", &AppLocalizations::validationRequired);
    plain("validationHost", &AppLocalizations::validationHost);
    plain("validationPort", &AppLocalizations::validationPort);
    plain("validationInterval", &AppLocalizations::validationInterval);
    plain("saveServiceFailed", &AppLocalizations::saveServiceFailed);
    plain("deleteServiceFailed", &AppLocalizations::deleteServiceFailed);
    plain("deleteServiceTitle", &AppLocalizations::deleteServiceTitle);
    plain("tabCurrent", &AppLocalizations::tabCurrent);
    plain("tabArchive", &AppLocalizations::tabArchive);
    plain("noIncidents", &AppLocalizations::noIncidents);
    plain("noArchivedIncidents", &AppLocalizations::noArchivedIncidents);
    plain("clearIncidents", &AppLocalizations::clearIncidents);
    plain("incidentNoInternet", &AppLocalizations::incidentNoInternet);
    plain("incidentAcknowledged", &AppLocalizations::incidentAcknowledged);
    plain("incidentOngoing", &AppLocalizations::incidentOngoing);
    plain("incidentActions", &AppLocalizations::incidentActions);
    plain("acknowledgeIncident", &AppLocalizations::acknowledgeIncident);
    plain("moveToArchive", &AppLocalizations::moveToArchive);
    plain("restoreFromArchive", &AppLocalizations::restoreFromArchive);
    plain("deleteIncidentTitle", &AppLocalizations::deleteIncidentTitle);
    plain("cannotBeUndone", &AppLocalizations::cannotBeUndone);
    plain("exportCsv", &AppLocalizations::exportCsv);
    plain("exportFailed", &AppLocalizations::exportFailed);
    plain("clearLogs", &AppLocalizations::clearLogs);
    plain("noLogEntries", &AppLocalizations::noLogEntries);
    plain("sectionGeneral", &AppLocalizations::sectionGeneral);
    plain("language", &AppLocalizations::language);
    plain("systemDefault", &AppLocalizations::systemDefault);
    plain("sectionSettingsMonitoring", &AppLocalizations::sectionSettingsMonitoring);
    plain("downRetryLabel", &AppLocalizations::downRetryLabel);
    plain("timeoutLabel", &AppLocalizations::timeoutLabel);
    plain("sectionReferenceServers", &AppLocalizations::sectionReferenceServers);
    plain("referenceServersExplanation", &AppLocalizations::referenceServersExplanation);
    plain("addServer", &AppLocalizations::addServer);
    plain("restoreDefaults", &AppLocalizations::restoreDefaults);
    plain("sectionInternet", &AppLocalizations::sectionInternet);
    plain("notifyNoInternet", &AppLocalizations::notifyNoInternet);
    plain("notifyNoInternetExplanation", &AppLocalizations::notifyNoInternetExplanation);
    plain("noInternetIncidents", &AppLocalizations::noInternetIncidents);
    plain("noInternetIncidentsExplanation", &AppLocalizations::noInternetIncidentsExplanation);
    plain("sectionInfo", &AppLocalizations::sectionInfo);
    plain("aboutApp", &AppLocalizations::aboutApp);
    plain("privacy", &AppLocalizations::privacy);
    plain("aboutAuthor", &AppLocalizations::aboutAuthor);
    plain("appVersion", &AppLocalizations::appVersion);
    plain("contact", &AppLocalizations::contact);
    plain("contactRequest", &AppLocalizations::contactRequest);
    plain("serverHostLabel", &AppLocalizations::serverHostLabel);
    plain("serverAlreadyListed", &AppLocalizations::serverAlreadyListed);
    plain("aboutAppTextBeforeBackground", &AppLocalizations::aboutAppTextBeforeBackground);
    plain("backgroundOperationText", &AppLocalizations::backgroundOperationText);
    plain("privacyPolicyText", &AppLocalizations::privacyPolicyText);
    // Each of these lines makes two calls, so a new one needs two golden rows in each language.
    oneValue("notifServiceDownTitle", &AppLocalizations::notifServiceDownTitle);
    oneValue("notifServiceDownBody", &AppLocalizations::notifServiceDownBody);
    oneValue("notifServiceUpTitle", &AppLocalizations::notifServiceUpTitle);
    oneValue("notifServiceUpBody", &AppLocalizations::notifServiceUpBody);
    oneValue("logServiceDown", &AppLocalizations::logServiceDown);
    oneValue("logNetworkDown", &AppLocalizations::logNetworkDown);
    oneValue("logInternetUp", &AppLocalizations::logInternetUp);
    oneValue("updateCheckIdle", &AppLocalizations::updateCheckIdle);
    oneValue("updateAvailableTitle", &AppLocalizations::updateAvailableTitle);
    oneValue("updateAvailableContent", &AppLocalizations::updateAvailableContent);
    oneValue("updateReleasedOn", &AppLocalizations::updateReleasedOn);
    oneValue("updateBrowserFailed", &AppLocalizations::updateBrowserFailed);
    oneValue("updateLatestContent", &AppLocalizations::updateLatestContent);
    oneValue("lastCheck", &AppLocalizations::lastCheck);
    oneValue("deleteServiceConfirm", &AppLocalizations::deleteServiceConfirm);
    oneValue("incidentDuration", &AppLocalizations::incidentDuration);
    oneValue("exportSaved", &AppLocalizations::exportSaved);
    oneValue("aboutAppTextAfterBackground", &AppLocalizations::aboutAppTextAfterBackground);
    oneValue("privacyUpdateCheckPoint", &AppLocalizations::privacyUpdateCheckPoint);
    oneValue("storeWriteFailed", &AppLocalizations::storeWriteFailed);
    // More entries without values, apart from the first group for no technical reason: the helper
    // can be called at any point before the return.
    plain("storedDataUnreadableTitle", &AppLocalizations::storedDataUnreadableTitle);
    plain("storedDataUnreadableText", &AppLocalizations::storedDataUnreadableText);
    plain("dismissNotice", &AppLocalizations::dismissNotice);
    plain("moveServiceUp", &AppLocalizations::moveServiceUp);
    plain("moveServiceDown", &AppLocalizations::moveServiceDown);
    // Two sample pairs each, so these three entries give six calls.
    twoValues("logServiceUp", &AppLocalizations::logServiceUp);
    twoValues("logServicePaused", &AppLocalizations::logServicePaused);
    twoValues("logWithReason", &AppLocalizations::logWithReason);
    // The counts cover the plural forms and their exceptions. In Polish 1 has a form of its own; 2
    // to 4, 22 to 24, 102, 104 and 122 take the second; 0, 5, 12 to 14, 21, 101 and 112 take the
    // third. So 112 and 122 must differ although both end in 2, and 21 and 101 must not be treated
    // like 1. The large counts also pin down how long numbers are written.
    for (const int count :
         {0,  1,  2,   3,   4,   5,   10,  11,  12,  13,  14,  15,   20,    21,      22,     23,
          24, 25, 100, 101, 102, 104, 105, 111, 112, 114, 122, 1000, 12345, 1000000, 2000000}) {
        // The helpers accept string parameters only, so this call is built by hand. to_string adds
        // no grouping, so the key for one thousand is "foregroundNotifBody|1000" whatever the text
        // itself shows.
        calls.push_back(
            {"foregroundNotifBody|" + std::to_string(count),
             [count](const AppLocalizations& l) { return l.foregroundNotifBody(count); }});
    }
    // The last value doesn't fit in 32 bits: cut down to an int it would become 1410065408, and
    // the text would no longer match. The casts give the whole list one type, without which the
    // loop wouldn't compile.
    for (const qint64 ms :
         {qint64(0), qint64(1), qint64(5), qint64(999), qint64(12345), qint64(10000000000)}) {
        // Captured by value, as the loop variable changes with each round and is gone when the
        // call is made.
        calls.push_back({"latencyMs|" + std::to_string(ms),
                         [ms](const AppLocalizations& l) { return l.latencyMs(ms); }});
    }
    // The entries for Linux are listed without a platform condition, so their texts are checked
    // wherever the tests run.
    plain("autoStartSubtitleLinux", &AppLocalizations::autoStartSubtitleLinux);
    plain("backgroundOperationTextLinux", &AppLocalizations::backgroundOperationTextLinux);
    plain("updateCheckNotConfigured", &AppLocalizations::updateCheckNotConfigured);
    // At present 152 entries without values, 40 calls with one string, 6 with two, 31 counts and 6
    // latencies make 235 calls, which is also the number of golden rows needed for each language.
    return calls;
}
