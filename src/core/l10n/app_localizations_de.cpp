/*
 * Supplies the German wording for the window, tray, notifications, log lines, CSV export and
 * information pages. Most methods return one fixed string; the others join a caller's text or
 * number to fixed parts, so names, durations and dates have to arrive ready for display. No method
 * here reads or changes object state, so they can be called in any order and repeatedly. The long
 * information texts come in pieces that the caller has to join. Some texts quote labels that other
 * methods return, so rewording a label can mean editing a paragraph further down.
 */
#include "l10n/app_localizations_de.h"

#include "l10n/plural_rules.h"

// German texts.

QString AppLocalizationsDe::localeName() const {
    // A bare language code without a region. foregroundNotifBody passes it to pluralCategory, so
    // changing it also changes which plural rule applies there.
    return QStringLiteral("de");
}

QString AppLocalizationsDe::appTitle() const {
    return QStringLiteral("Vigilo");
}
QString AppLocalizationsDe::trayShowWindow() const {
    return QStringLiteral("Fenster anzeigen");
}
QString AppLocalizationsDe::trayQuit() const {
    return QStringLiteral("Beenden");
}
QString AppLocalizationsDe::foregroundNotifTitle() const {
    return QStringLiteral("Vigilo überwacht");
}
// Noun and verb both change with the number, so the whole phrase after the count is chosen, not
// just an ending: 1 gives "1 Dienst wird überwacht", 3 gives "3 Dienste werden überwacht".
QString AppLocalizationsDe::foregroundNotifBody(int count) const {
    const bool one = pluralCategory(localeName(), count) == PluralCategory::one;
    // Whatever category other than one comes back gets the plural phrase. Both phrases start with
    // a space because the number is put directly in front. QString::number adds no thousands
    // separator, so 1000 appears as "1000".
    return QString::number(count) + (one ? QStringLiteral(" Dienst wird überwacht")
                                         : QStringLiteral(" Dienste werden überwacht"));
}

QString AppLocalizationsDe::navServices() const {
    return QStringLiteral("Dienste");
}
// aboutAppTextBeforeBackground quotes this label and the one from navLogs as tab names. Rename
// them there as well, or the help text will point to tabs that users can't find.
QString AppLocalizationsDe::navIncidents() const {
    return QStringLiteral("Vorfälle");
}
QString AppLocalizationsDe::navLogs() const {
    return QStringLiteral("Protokolle");
}
QString AppLocalizationsDe::navSettings() const {
    return QStringLiteral("Einstellungen");
}

// The name is the subject of a singular sentence: "NAS" gives "NAS ist ausgefallen" after the
// warning sign. Plain concatenation leaves a name containing something like "%1" untouched, which
// chained arg() calls might replace.
QString AppLocalizationsDe::notifServiceDownTitle(const QString& name) const {
    // The warning sign is followed by an invisible variation selector that requests the coloured
    // emoji form; an editor that strips it changes how the title looks. Emoji and umlauts stand in
    // the source as they are, so the file must stay UTF-8.
    return QStringLiteral("⚠️ ") + name + QStringLiteral(" ist ausgefallen");
}
// The body asserts that the internet connection works. It therefore suits only an outage for which
// the connection has been checked; a failure on this device's side has its own texts in
// notifInternetLostTitle and notifInternetLostBody.
QString AppLocalizationsDe::notifServiceDownBody(const QString& target) const {
    return QStringLiteral("Keine Verbindung zu ") + target +
           QStringLiteral(" möglich. Die Internetverbindung funktioniert.");
}
QString AppLocalizationsDe::notifServiceUpTitle(const QString& name) const {
    return QStringLiteral("✅ ") + name + QStringLiteral(" ist wieder online");
}
QString AppLocalizationsDe::notifServiceUpBody(const QString& target) const {
    return QStringLiteral("Verbindung zu ") + target + QStringLiteral(" wiederhergestellt.");
}
QString AppLocalizationsDe::notifInternetLostTitle() const {
    return QStringLiteral("📡 Kein Internetzugang");
}
// Besides reporting the loss, this promises that monitored services don't count as down in the
// meantime. The text has to change if the monitoring ever handles that differently.
QString AppLocalizationsDe::notifInternetLostBody() const {
    return QStringLiteral("Dieses Gerät hat keine Internetverbindung – die überwachten Dienste "
                          "werden währenddessen nicht als ausgefallen gewertet.");
}
QString AppLocalizationsDe::notifInternetBackTitle() const {
    return QStringLiteral("✅ Internet ist wieder da");
}
QString AppLocalizationsDe::notifInternetBackBody() const {
    return QStringLiteral("Die Internetverbindung wurde wiederhergestellt.");
}

// German quotation marks open low (U+201E) and close high (U+201C). The log sentences below insert
// the service text as it is passed in, so a name that should appear in quotes must already be
// wrapped in this pair.
QString AppLocalizationsDe::logQuoteOpen() const {
    return QStringLiteral("\u201E");
}
// U+201C is the opening mark in English but the closing one in German, so this isn't a mix-up with
// logQuoteOpen.
QString AppLocalizationsDe::logQuoteClose() const {
    return QStringLiteral("\u201C");
}
QString AppLocalizationsDe::logServiceDown(const QString& service) const {
    return QStringLiteral("Dienst ") + service +
           QStringLiteral(" ist AUSGEFALLEN — Internetverbindung als funktionierend verifiziert");
}
// The duration follows "nach", which takes the dative, whereas incidentDuration puts it after a
// colon in the nominative. Abbreviated units such as "5 min" fit both; written-out ones may not,
// as in "Dauer: 2 Tage" but "nach 2 Tagen". The same applies to logInternetUp and
// logServicePaused.
QString AppLocalizationsDe::logServiceUp(const QString& service, const QString& duration) const {
    return QStringLiteral("Dienst ") + service + QStringLiteral(" ist nach ") + duration +
           QStringLiteral(" wieder ERREICHBAR");
}
// The case ending sits on "Dienstes", so the service name itself needs no inflection and any name
// fits. The closing bracket is a separate literal after the name and has to stay if the sentence
// is rearranged.
QString AppLocalizationsDe::logNetworkDown(const QString& service) const {
    return QStringLiteral("Netzwerkproblem aufseiten dieses Geräts — kein Internet, instabile "
                          "Verbindung oder DNS-Fehler (kein Problem des Dienstes ") +
           service + QStringLiteral(")");
}
QString AppLocalizationsDe::logMonitoringStarted() const {
    return QStringLiteral("Überwachung gestartet");
}
QString AppLocalizationsDe::logMonitoringStopped() const {
    return QStringLiteral("Überwachung gestoppt");
}
QString AppLocalizationsDe::logInternetDown() const {
    return QStringLiteral("Kein Internetzugang");
}
QString AppLocalizationsDe::logInternetUp(const QString& duration) const {
    return QStringLiteral("Internetzugang nach ") + duration + QStringLiteral(" wiederhergestellt");
}
// This wording says that a running incident was closed, so it fits only a pause that actually
// ended one. The duration is that of the incident, not of the pause.
QString AppLocalizationsDe::logServicePaused(const QString& service,
                                             const QString& duration) const {
    return QStringLiteral("Überwachung des Dienstes ") + service +
           QStringLiteral(" pausiert — der laufende Vorfall wurde nach ") + duration +
           QStringLiteral(" geschlossen");
}

// The csv labels from here to csvNo contain no comma, semicolon, quotation mark or line break, so
// they fit into a CSV field without quoting. A new wording with one of these would depend on the
// code that writes the file to quote it.
QString AppLocalizationsDe::csvKind() const {
    return QStringLiteral("Art");
}
QString AppLocalizationsDe::csvService() const {
    return QStringLiteral("Dienst");
}
QString AppLocalizationsDe::csvAddress() const {
    return QStringLiteral("Adresse");
}
QString AppLocalizationsDe::csvStart() const {
    return QStringLiteral("Beginn");
}
QString AppLocalizationsDe::csvEnd() const {
    return QStringLiteral("Ende");
}
// The unit belongs to the heading, so the values beneath it can stay plain numbers that a
// spreadsheet can add up. csvDuration names no unit, so values under it have to carry their own.
QString AppLocalizationsDe::csvDurationSeconds() const {
    return QStringLiteral("Dauer (s)");
}
QString AppLocalizationsDe::csvDuration() const {
    return QStringLiteral("Dauer");
}
QString AppLocalizationsDe::csvOngoing() const {
    return QStringLiteral("Läuft");
}
QString AppLocalizationsDe::csvAcknowledged() const {
    return QStringLiteral("Bestätigt");
}
QString AppLocalizationsDe::csvArchived() const {
    return QStringLiteral("Archiviert");
}
QString AppLocalizationsDe::csvDateTime() const {
    return QStringLiteral("Datum und Uhrzeit");
}
QString AppLocalizationsDe::csvType() const {
    return QStringLiteral("Typ");
}
QString AppLocalizationsDe::csvDescription() const {
    return QStringLiteral("Beschreibung");
}
// logInternetDown and incidentNoInternet return the same words from their own literals. A change
// here doesn't reach them, so edit all three if the CSV, log and incident list should keep
// matching.
QString AppLocalizationsDe::csvNoInternet() const {
    return QStringLiteral("Kein Internetzugang");
}
QString AppLocalizationsDe::csvYes() const {
    return QStringLiteral("Ja");
}
QString AppLocalizationsDe::csvNo() const {
    return QStringLiteral("Nein");
}

// Launch at login

QString AppLocalizationsDe::autoStartTitle() const {
    return QStringLiteral("Beim Systemstart öffnen");
}
QString AppLocalizationsDe::autoStartSubtitle() const {
    // The required system version is part of the sentence and isn't derived from any check. If the
    // launch-at-login support gets a different minimum, this text has to be edited by hand.
    return QStringLiteral("Verfügbar unter macOS 13 oder neuer");
}
QString AppLocalizationsDe::autoStartError() const {
    return QStringLiteral("Die Autostart-Einstellung konnte nicht geändert werden.");
}

// Update check

QString AppLocalizationsDe::updateCheckTitle() const {
    // privacyUpdateCheckPoint quotes this label word for word when it explains which button starts
    // the check. Keep the two the same, since the privacy text relies on the user recognising the
    // button.
    return QStringLiteral("Nach Updates suchen");
}
QString AppLocalizationsDe::updateCheckBusy() const {
    return QStringLiteral("Suche nach Updates…");
}
// This is a promise to the user: the host is contacted only after a click on this line.
// privacyUpdateCheckPoint says the same, so a check that starts by itself would make both texts
// untrue.
QString AppLocalizationsDe::updateCheckIdle(const QString& host) const {
    return QStringLiteral("Vigilo kontaktiert ") + host +
           QStringLiteral(" nur, wenn diese Zeile angeklickt wird.");
}
QString AppLocalizationsDe::updateCheckFailed() const {
    return QStringLiteral("Die Suche nach Updates ist fehlgeschlagen. Bitte die Internetverbindung "
                          "prüfen und es erneut versuchen.");
}
QString AppLocalizationsDe::updateAvailableTitle(const QString& version) const {
    return QStringLiteral("Version ") + version + QStringLiteral(" ist verfügbar");
}
// The second part begins with the full stop that ends the first sentence, so the version has to be
// passed without punctuation after it.
QString AppLocalizationsDe::updateAvailableContent(const QString& installed) const {
    return QStringLiteral("Installiert ist Version ") + installed +
           QStringLiteral(
               ". Die neue Version steht auf der Website von Vigilo zum Download bereit.");
}
// "am" calls for a particular day, so the date should read like "3. Mai", giving "Veröffentlicht
// am 3. Mai." A month or year on its own would be wrong German here.
QString AppLocalizationsDe::updateReleasedOn(const QString& date) const {
    return QStringLiteral("Veröffentlicht am ") + date + QStringLiteral(".");
}
QString AppLocalizationsDe::updateLater() const {
    return QStringLiteral("Später");
}
QString AppLocalizationsDe::updateOpenDownloadPage() const {
    return QStringLiteral("Download-Seite öffnen");
}
// The address comes last with no full stop after it, so nothing extra gets picked up when a user
// selects and copies it.
QString AppLocalizationsDe::updateBrowserFailed(const QString& url) const {
    return QStringLiteral("Der Webbrowser konnte nicht geöffnet werden. Download-Seite: ") + url;
}
QString AppLocalizationsDe::updateLatestTitle() const {
    return QStringLiteral("Die neueste Version ist installiert");
}
QString AppLocalizationsDe::updateLatestContent(const QString& installed) const {
    return QStringLiteral("Vigilo ") + installed +
           QStringLiteral(" ist die neueste verfügbare Version.");
}
QString AppLocalizationsDe::dialogOk() const {
    return QStringLiteral("OK");
}

// Services page and grid

QString AppLocalizationsDe::statusUnknown() const {
    return QStringLiteral("Unbekannt");
}
QString AppLocalizationsDe::statusChecking() const {
    return QStringLiteral("Prüfe…");
}
QString AppLocalizationsDe::statusUp() const {
    return QStringLiteral("Online");
}
// The capitals are part of the text and make this status stand out from the others, which use
// normal case. logServiceDown writes the word the same way.
QString AppLocalizationsDe::statusDown() const {
    return QStringLiteral("AUSGEFALLEN");
}
// aboutAppTextBeforeBackground quotes this status when it explains what happens if no reference
// server answers. Change both together.
QString AppLocalizationsDe::statusNetworkDown() const {
    return QStringLiteral("Kein Netz");
}
QString AppLocalizationsDe::statusPaused() const {
    return QStringLiteral("Pausiert");
}
QString AppLocalizationsDe::addService() const {
    return QStringLiteral("Dienst hinzufügen");
}
QString AppLocalizationsDe::viewModeList() const {
    return QStringLiteral("Liste");
}
QString AppLocalizationsDe::viewModeIcons() const {
    return QStringLiteral("Symbole");
}
QString AppLocalizationsDe::sortServices() const {
    return QStringLiteral("Dienste sortieren");
}
QString AppLocalizationsDe::sortManual() const {
    return QStringLiteral("Manuelle Reihenfolge");
}
QString AppLocalizationsDe::sortName() const {
    return QStringLiteral("Name");
}
QString AppLocalizationsDe::sortLastIncident() const {
    return QStringLiteral("Letzter Vorfall");
}
QString AppLocalizationsDe::sortAscending() const {
    return QStringLiteral("Aufsteigend");
}
QString AppLocalizationsDe::sortDescending() const {
    return QStringLiteral("Absteigend");
}
QString AppLocalizationsDe::iconSize() const {
    return QStringLiteral("Symbolgröße");
}
QString AppLocalizationsDe::iconSizeSmall() const {
    return QStringLiteral("Klein");
}
QString AppLocalizationsDe::iconSizeMedium() const {
    return QStringLiteral("Mittel");
}
QString AppLocalizationsDe::iconSizeLarge() const {
    return QStringLiteral("Groß");
}
QString AppLocalizationsDe::dragToReorder() const {
    return QStringLiteral("Zum Umsortieren ziehen");
}
QString AppLocalizationsDe::lastCheck(const QString& time) const {
    return QStringLiteral("Letzte Prüfung: ") + time;
}
// The number is written without grouping, so 1234 becomes "1234 ms". The value is neither rounded
// nor converted, which means it must already be in milliseconds.
QString AppLocalizationsDe::latencyMs(qint64 ms) const {
    return QString::number(ms) + QStringLiteral(" ms");
}
QString AppLocalizationsDe::acknowledgeAlarm() const {
    return QStringLiteral("Alarm bestätigen");
}
QString AppLocalizationsDe::noServicesTitle() const {
    return QStringLiteral("Noch keine Dienste");
}
// The sentence directs the user to a plus sign, so it depends on the control for adding a service
// showing one. The label from addService doesn't contain the sign.
QString AppLocalizationsDe::noServicesText() const {
    return QStringLiteral("Tippe auf +, um den ersten zu überwachenden Dienst hinzuzufügen.");
}

// Service edit screen (addService is the title when adding)

QString AppLocalizationsDe::editService() const {
    return QStringLiteral("Dienst bearbeiten");
}
QString AppLocalizationsDe::deleteAction() const {
    return QStringLiteral("Löschen");
}
QString AppLocalizationsDe::sectionConnection() const {
    return QStringLiteral("Verbindung");
}
QString AppLocalizationsDe::nameOptionalLabel() const {
    return QStringLiteral("Name (optional)");
}
QString AppLocalizationsDe::hostLabel() const {
    return QStringLiteral("Host oder IP-Adresse");
}
QString AppLocalizationsDe::portLabel() const {
    return QStringLiteral("Port");
}
// "oben" tells the user that the port is set above this note, so moving the port field below it
// makes the sentence wrong. The note also warns that a port inside a pasted URL isn't taken over.
QString AppLocalizationsDe::hostUrlNote() const {
    return QStringLiteral("Sie können eine HTTP(S)-URL einfügen. Nur der Host wird verwendet; den "
                          "TCP-Port legen Sie oben separat fest.");
}
QString AppLocalizationsDe::sectionServiceMonitoring() const {
    return QStringLiteral("Überwachung");
}
QString AppLocalizationsDe::monitoringEnabled() const {
    return QStringLiteral("Überwachung aktiviert");
}
// The unit is given in the label, so the field itself holds a bare number of seconds. The same
// goes for repeatIntervalLabel, downRetryLabel and timeoutLabel; switching a field to another unit
// means changing its label too.
QString AppLocalizationsDe::checkIntervalLabel() const {
    return QStringLiteral("Prüfintervall (Sekunden)");
}
// The lower limit is spelled out here and again in validationInterval. Neither text takes it from
// a constant, so a new limit has to be entered in both as well as in the check itself.
QString AppLocalizationsDe::minimumFiveSeconds() const {
    return QStringLiteral("Mindestens 5 Sekunden.");
}
QString AppLocalizationsDe::sectionAlerts() const {
    return QStringLiteral("Alarme");
}
QString AppLocalizationsDe::showNotification() const {
    return QStringLiteral("Benachrichtigung anzeigen");
}
QString AppLocalizationsDe::playSound() const {
    return QStringLiteral("Ton abspielen");
}
QString AppLocalizationsDe::repeatAlarm() const {
    return QStringLiteral("Alarm bis zur Bestätigung wiederholen");
}
QString AppLocalizationsDe::repeatIntervalLabel() const {
    return QStringLiteral("Alarm-Wiederholungsintervall (Sekunden)");
}
QString AppLocalizationsDe::cancel() const {
    return QStringLiteral("Abbrechen");
}
QString AppLocalizationsDe::save() const {
    return QStringLiteral("Speichern");
}
QString AppLocalizationsDe::saving() const {
    return QStringLiteral("Wird gespeichert…");
}
QString AppLocalizationsDe::validationRequired() const {
    return QStringLiteral("Pflichtfeld");
}
QString AppLocalizationsDe::validationHost() const {
    return QStringLiteral("Gib einen gültigen Host, eine IP- oder HTTP(S)-Adresse ein");
}
// 65535 is the highest TCP port, and 0 is excluded because it can't be used as a destination to
// connect to. Both ends of the range count as valid.
QString AppLocalizationsDe::validationPort() const {
    return QStringLiteral("Gib einen Port zwischen 1 und 65535 ein");
}
// "mindestens" includes the limit, so 5 itself is acceptable and 4 isn't. No upper limit is
// mentioned.
QString AppLocalizationsDe::validationInterval() const {
    return QStringLiteral("Gib einen Wert von mindestens 5 ein");
}
QString AppLocalizationsDe::saveServiceFailed() const {
    return QStringLiteral(
        "Der Dienst konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.");
}
QString AppLocalizationsDe::deleteServiceFailed() const {
    return QStringLiteral(
        "Der Dienst konnte nicht gelöscht werden. Bitte versuchen Sie es erneut.");
}
QString AppLocalizationsDe::deleteServiceTitle() const {
    return QStringLiteral("Dienst löschen?");
}
// The verb is plural because two things are deleted, the service and its incident history: „NAS“
// und der Vorfallsverlauf werden gelöscht. If the history were ever kept, both the sentence and
// its verb would have to change.
QString AppLocalizationsDe::deleteServiceConfirm(const QString& name) const {
    // The quotation marks are written out here with the same code points that logQuoteOpen and
    // logQuoteClose return. Changing those two methods leaves this dialog as it is.
    return QStringLiteral("\u201E") + name +
           QStringLiteral("\u201C und der Vorfallsverlauf werden gelöscht.");
}

// Incidents page and CSV export button

QString AppLocalizationsDe::tabCurrent() const {
    return QStringLiteral("Aktuell");
}
QString AppLocalizationsDe::tabArchive() const {
    return QStringLiteral("Archiv");
}
QString AppLocalizationsDe::noIncidents() const {
    return QStringLiteral("Keine Vorfälle aufgezeichnet.");
}
QString AppLocalizationsDe::noArchivedIncidents() const {
    return QStringLiteral("Keine archivierten Vorfälle.");
}
QString AppLocalizationsDe::clearIncidents() const {
    return QStringLiteral("Vorfälle löschen");
}
QString AppLocalizationsDe::incidentNoInternet() const {
    return QStringLiteral("Kein Internetzugang");
}
QString AppLocalizationsDe::incidentAcknowledged() const {
    return QStringLiteral("Kenntnisnahme bestätigt");
}
// Lower case, because it reads as a remark within an incident entry; csvOngoing uses a different
// word for the same state in the export.
QString AppLocalizationsDe::incidentOngoing() const {
    return QStringLiteral("laufend");
}
// The duration is appended unchanged, so an empty one would leave only "Dauer: " on screen.
QString AppLocalizationsDe::incidentDuration(const QString& duration) const {
    return QStringLiteral("Dauer: ") + duration;
}
QString AppLocalizationsDe::incidentActions() const {
    return QStringLiteral("Vorfallsaktionen");
}
QString AppLocalizationsDe::acknowledgeIncident() const {
    return QStringLiteral("Kenntnisnahme bestätigen");
}
QString AppLocalizationsDe::moveToArchive() const {
    return QStringLiteral("Ins Archiv verschieben");
}
QString AppLocalizationsDe::restoreFromArchive() const {
    return QStringLiteral("Aus Archiv wiederherstellen");
}
QString AppLocalizationsDe::deleteIncidentTitle() const {
    return QStringLiteral("Vorfall löschen?");
}
QString AppLocalizationsDe::cannotBeUndone() const {
    return QStringLiteral("Diese Aktion kann nicht rückgängig gemacht werden.");
}
QString AppLocalizationsDe::exportCsv() const {
    return QStringLiteral("Als CSV exportieren");
}
QString AppLocalizationsDe::exportSaved(const QString& path) const {
    return QStringLiteral("Gespeichert: ") + path;
}
QString AppLocalizationsDe::exportFailed() const {
    return QStringLiteral("Die CSV-Datei konnte nicht gespeichert werden.");
}

// Logs page

QString AppLocalizationsDe::clearLogs() const {
    return QStringLiteral("Protokolle löschen");
}
QString AppLocalizationsDe::noLogEntries() const {
    return QStringLiteral("Keine Protokolleinträge.");
}

// Settings page and add-server dialog

QString AppLocalizationsDe::sectionGeneral() const {
    return QStringLiteral("Allgemein");
}
QString AppLocalizationsDe::language() const {
    return QStringLiteral("Sprache");
}
QString AppLocalizationsDe::systemDefault() const {
    return QStringLiteral("Systemstandard");
}
// The same word as in sectionServiceMonitoring, but from a separate method: that heading belongs
// to a single service, this one to the settings page. They can be reworded independently.
QString AppLocalizationsDe::sectionSettingsMonitoring() const {
    return QStringLiteral("Überwachung");
}
QString AppLocalizationsDe::downRetryLabel() const {
    return QStringLiteral("Prüfintervall bei Ausfall (Sekunden)");
}
QString AppLocalizationsDe::timeoutLabel() const {
    return QStringLiteral("Verbindungs-Timeout (Sekunden)");
}
QString AppLocalizationsDe::sectionReferenceServers() const {
    return QStringLiteral("Referenzserver");
}
// Describes the rule for mixed results: if some reference servers answer and others don't, the
// connection counts as unstable and no service is marked as down. aboutAppTextBeforeBackground
// explains the same rule in more detail, so a change to it affects both texts.
QString AppLocalizationsDe::referenceServersExplanation() const {
    return QStringLiteral(
        "Dienen der Prüfung der Internetverbindung, wenn Ihr Dienst nicht erreichbar ist. "
        "Antwortet ein Teil von ihnen und ein Teil nicht, gilt die Verbindung als instabil und "
        "kein Dienst wird als ausgefallen gewertet.");
}
QString AppLocalizationsDe::addServer() const {
    return QStringLiteral("Server hinzufügen");
}
QString AppLocalizationsDe::restoreDefaults() const {
    return QStringLiteral("Standard wiederherstellen");
}
QString AppLocalizationsDe::sectionInternet() const {
    return QStringLiteral("Internetverbindung");
}
QString AppLocalizationsDe::notifyNoInternet() const {
    return QStringLiteral("Bei fehlendem Internet benachrichtigen");
}
// This switch covers a notification and a log entry, not an incident. Recording an incident is the
// separate option described in noInternetIncidentsExplanation, and aboutAppTextAfterBackground
// repeats the distinction.
QString AppLocalizationsDe::notifyNoInternetExplanation() const {
    return QStringLiteral(
        "Eine eigene Benachrichtigung und ein Protokolleintrag, sobald dieses Gerät den "
        "Internetzugang verliert – unabhängig von den überwachten Diensten.");
}
QString AppLocalizationsDe::noInternetIncidents() const {
    return QStringLiteral("Internetausfälle als Vorfall erfassen");
}
QString AppLocalizationsDe::noInternetIncidentsExplanation() const {
    return QStringLiteral("Optional: Jeder Ausfall der Internetverbindung wird zusätzlich in die "
                          "Vorfallliste aufgenommen.");
}
QString AppLocalizationsDe::sectionInfo() const {
    return QStringLiteral("Informationen und Hilfe");
}
QString AppLocalizationsDe::aboutApp() const {
    return QStringLiteral("Über die App");
}
// aboutAppTextAfterBackground sends readers to the section with this name, in quotation marks.
// Renaming it here alone would leave that reference pointing nowhere.
QString AppLocalizationsDe::privacy() const {
    return QStringLiteral("Datenschutz");
}
QString AppLocalizationsDe::aboutAuthor() const {
    return QStringLiteral("Über den Autor");
}
QString AppLocalizationsDe::appVersion() const {
    return QStringLiteral("App-Version");
}
QString AppLocalizationsDe::contact() const {
    return QStringLiteral("Kontakt");
}
// Ends with a colon and no space because the address isn't appended here and has to be shown
// separately. In aboutAppTextAfterBackground the same request does include the address.
QString AppLocalizationsDe::contactRequest() const {
    return QStringLiteral("Um eine neue Funktion vorzuschlagen oder Fehler bzw. Probleme mit der "
                          "App zu melden, schreibe an:");
}
QString AppLocalizationsDe::serverHostLabel() const {
    return QStringLiteral("Host, IP- oder HTTP(S)-Adresse");
}
QString AppLocalizationsDe::serverAlreadyListed() const {
    return QStringLiteral("Dieser Server ist bereits in der Liste");
}

// Information pages

QString AppLocalizationsDe::aboutAppTextBeforeBackground() const {
    // First of three pieces of the help text. Each section is a heading, one line break, the body
    // and then a blank line. This piece stops right after the heading "Betrieb im Hintergrund" and
    // its line break, so backgroundOperationText must follow directly. The prose restates
    // monitoring behaviour, such as the second failed attempt before a service counts as down and
    // the half minute without outage reports, and has to be updated when that behaviour changes.
    return QStringLiteral(
        "Wofür die App gedacht ist\nVigilo überwacht die Erreichbarkeit von TCP-Netzwerkdiensten: "
        "Server, Router, Websites, Drucker oder jedes andere Gerät, das auf einem Port lauscht. "
        "Jeder Dienst wird durch seine Adresse (Hostname oder IP-Adresse) und seinen Port "
        "festgelegt und regelmäßig auf Erreichbarkeit geprüft.\n\n"
        "Wie geprüft wird\nFür jeden Dienst versucht Vigilo im gewählten Intervall eine "
        "TCP-Verbindung aufzubauen. Gelingt sie, wird der Dienst als online markiert und die "
        "gemessene Antwortzeit in Millisekunden in der Liste angezeigt.\n\n"
        "Prüfung von Ausfällen\nEine fehlgeschlagene Verbindung wird nicht sofort als Ausfall "
        "gemeldet. Zuerst wird über die Referenzserver (in den Einstellungen änderbar) geprüft, ob "
        "das Internet funktioniert. Antwortet keiner von ihnen, liegt das Problem an Ihrer eigenen "
        "Verbindung: Der Dienst erhält den Status \u201EKein Netz\u201C und wird nicht als "
        "ausgefallen gewertet. Funktioniert das Internet, wird der Dienst noch einmal geprüft, um "
        "eine kurze Störung auszuschließen, und erst ein zweiter Fehlschlag markiert ihn als "
        "ausgefallen. Nach dem zweiten Fehlschlag wird die Verbindung erneut geprüft; antworten "
        "einige Referenzserver und andere nicht, gilt die Verbindung als instabil, und für die "
        "nächste halbe Minute wird kein Dienst als ausgefallen gewertet. Ein Referenzserver, der "
        "noch nie geantwortet hat, bleibt bei dieser Bewertung außen vor.\n\n"
        "Alarme und Benachrichtigungen\nReagiert ein Dienst nicht mehr, kann Vigilo eine "
        "Benachrichtigung anzeigen und einen Ton abspielen, auf Wunsch in einem gewählten "
        "Intervall wiederholt, bis Sie den Alarm bestätigen. Ein ausgefallener Dienst wird "
        "häufiger geprüft, mit einem eigenen Intervall aus den Einstellungen. Kehrt der Dienst "
        "zurück, endet der Alarm, und eine Benachrichtigung meldet die wiederhergestellte "
        "Verbindung.\n\n"
        "Vorfälle und Protokoll\nJeder Ausfall wird zu einem Vorfall mit Beginn, Ende und "
        "Gesamtdauer; der Verlauf steht im Tab \u201EVorfälle\u201C. Der Tab "
        "\u201EProtokolle\u201C führt ein chronologisches Journal der Ausfälle, "
        "Wiederherstellungen, Netzwerkprobleme und Starts der Überwachung.\n\n"
        "Betrieb im Hintergrund\n");
}
// The body for the heading that ends the previous piece. It has no line breaks at either end: the
// heading brings the one before it, and aboutAppTextAfterBackground starts with the blank line
// after it. The sentence describes macOS alone, so another platform needs different words between
// the same neighbours.
QString AppLocalizationsDe::backgroundOperationText() const {
    return QStringLiteral("Unter macOS verschwindet die App beim Schließen des Fensters in die "
                          "Menüleiste und überwacht dort weiter.");
}
// Last piece of the help text. Its leading blank line closes the background section, so the text
// only reads properly after backgroundOperationText. The contact address ends the whole text
// without a full stop, which keeps it clean to copy.
QString AppLocalizationsDe::aboutAppTextAfterBackground(const QString& contactEmail) const {
    // Here each section starts with its own blank line, whereas the first piece puts it at the
    // end. A section moved between the two pieces needs its line breaks adjusted, or headings will
    // run into the text before them.
    return QStringLiteral(
               "\n\nÜberwachung der eigenen Verbindung\nIn den Einstellungen lässt sich ein "
               "eigener Alarm für den Verlust des Internetzugangs einschalten. Er ist unabhängig "
               "von den überwachten Diensten und wird protokolliert, erzeugt aber keinen Vorfall; "
               "ein zusätzlicher, optionaler Schalter nimmt jeden solchen Ausfall auch in die "
               "Vorfallliste auf."
               "\n\nCSV-Export\nDas Ereignisprotokoll und der Vorfallsverlauf lassen sich jeweils "
               "mit der Download-Schaltfläche in der Symbolleiste des Tabs als CSV-Datei "
               "speichern; die Datei öffnet sich direkt in einer Tabellenkalkulation."
               "\n\nDaten\nAlle Daten (Dienstkonfigurationen, Vorfälle und Protokolle) werden "
               "ausschließlich lokal auf Ihrem Gerät gespeichert; Einzelheiten stehen im Abschnitt "
               "\u201EDatenschutz\u201C."
               "\n\nKontakt\nUm eine neue Funktion vorzuschlagen oder Fehler bzw. Probleme zu "
               "melden, schreiben Sie an: ") +
           contactEmail;
}
// Points 2, 4 and 6 refer to point 4a, which isn't in this string but comes from
// privacyUpdateCheckPoint. By its number it belongs between points 4 and 5. Shown without it, the
// text would mention a point that the reader can't find.
QString AppLocalizationsDe::privacyPolicyText() const {
    return QStringLiteral(
        "1. Allgemeine Bestimmungen. Dieses Dokument legt die Datenschutzgrundsätze der Anwendung "
        "Vigilo (im Folgenden \u201EAnwendung\u201C) fest.\n\n"
        "2. Keine Erhebung personenbezogener Daten. Abgesehen von der Update-Prüfung nach Punkt 4a "
        "erhebt, verarbeitet, profiliert und übermittelt die Anwendung keine personenbezogenen "
        "Daten oder Nutzungsdaten, weder an ihren Entwickler noch an Dritte. Sie enthält keinerlei "
        "Analyse-, Telemetrie- oder Tracking-Funktionen.\n\n"
        "3. Lokale Speicherung der Daten. Alle bei der Nutzung der Anwendung entstehenden Daten "
        "(Dienstkonfigurationen, Überwachungseinstellungen, Vorfallsverlauf und "
        "Ereignisprotokolle) werden ausschließlich im lokalen Speicher des Geräts abgelegt. Die "
        "Anwendung sendet sie nirgendwohin; in eine Sicherung des Geräts (zum Beispiel in der "
        "Cloud) können sie nur gelangen, wenn Sicherungen im Betriebssystem eingeschaltet sind.\n\n"
        "4. Netzwerkverbindungen. Abgesehen von der Update-Prüfung nach Punkt 4a dienen die "
        "Netzwerkverbindungen der Anwendung ausschließlich der Prüfung der Erreichbarkeit der vom "
        "Nutzer festgelegten Hosts und Referenzserver; dabei werden keine Nutzerdaten "
        "übertragen.\n\n"
        "5. Kontrolle durch den Nutzer. Der Nutzer behält die volle und ausschließliche Kontrolle "
        "über alle lokal gespeicherten Daten und kann sie jederzeit in der Anwendung oder durch "
        "Deinstallation löschen.\n\n"
        "6. Schlussbestimmungen. Abgesehen von der Update-Prüfung nach Punkt 4a verarbeitet die "
        "Anwendung keine Daten außerhalb des Geräts des Nutzers. Eine Einwilligung in die "
        "Datenverarbeitung ist nicht erforderlich; die Rechte betroffener Personen nach dem "
        "geltenden Datenschutzrecht, einschließlich der DSGVO, bleiben unberührt.");
}
// Supplies point 4a without line breaks before or after, so whoever inserts it into the policy has
// to add the blank lines. The website is placed inside brackets in mid-sentence and should
// therefore be passed without spaces or punctuation around it.
QString AppLocalizationsDe::privacyUpdateCheckPoint(const QString& website) const {
    // The text lists exactly what the request reveals: the application version, the name of the
    // operating system and, as with any connection, the IP address. Adding another value to the
    // request or starting the check without a click means rewriting this point as well.
    return QStringLiteral("4a. Update-Prüfung (nur in Versionen von der Website des Herstellers). "
                          "Versionen, die direkt von der Website des Herstellers und nicht aus "
                          "einem App-Store geladen wurden, enthalten die Schaltfläche \u201ENach "
                          "Updates suchen\u201C. Nur wenn der Nutzer sie anklickt, verbindet sich "
                          "die Anwendung mit der Website des Herstellers (") +
           website +
           QStringLiteral(
               "), um die Nummer der neuesten Version abzurufen. Die Anfrage enthält keine "
               "Nutzerdaten, nur die Version der Anwendung und den Namen des Betriebssystems. Wie "
               "bei jeder Verbindung sieht der Server die IP-Adresse des Geräts und verzeichnet "
               "die Anfrage in seinen Zugriffsprotokollen, die der Webhoster zu Sicherheits- und "
               "Diagnosezwecken für eine durch seine Hosting-Einstellungen bestimmte Zeit "
               "aufbewahrt; Rechtsgrundlage ist das berechtigte Interesse an einer sicheren "
               "Website (Art. 6 Abs. 1 lit. f DSGVO). Die Anwendung führt die Prüfung nie von sich "
               "aus durch.");
}
