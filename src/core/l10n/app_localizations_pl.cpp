/*
 * Supplies the Polish wording for the application's tray, notifications, event log, CSV export,
 * pages and dialogs. Texts without a variable part come back as compile-time string literals; the
 * others are joined from fixed fragments and the caller's values, which go in exactly as given, so
 * formatting of dates, durations and addresses must be done beforehand. Only the count of watched
 * services goes through plural selection, which takes its language from the locale code returned
 * here. The methods keep no state and can be called in any order, but some texts quote or continue
 * others, so a change of wording often has to be made in more than one place.
 */
#include "l10n/app_localizations_pl.h"

#include "l10n/plural_rules.h"

// Polish texts.

QString AppLocalizationsPl::localeName() const {
    // This code also selects the plural rules in foregroundNotifBody, so changing it would affect
    // which noun form follows the count there, not just the reported language.
    return QStringLiteral("pl");
}

QString AppLocalizationsPl::appTitle() const {
    // Other texts, such as foregroundNotifTitle, updateCheckIdle and the long information pages,
    // spell the name out themselves instead of calling this method. Renaming the application means
    // editing each of them as well.
    return QStringLiteral("Vigilo");
}
QString AppLocalizationsPl::trayShowWindow() const {
    // Polish letters stand directly in the literals here, so the compiler has to read this source
    // as UTF-8. With another source encoding, text such as this would show wrong characters.
    return QStringLiteral("Pokaż okno");
}
QString AppLocalizationsPl::trayQuit() const {
    return QStringLiteral("Zakończ");
}
QString AppLocalizationsPl::foregroundNotifTitle() const {
    return QStringLiteral("Vigilo monitoruje");
}
QString AppLocalizationsPl::foregroundNotifBody(int count) const {
    // Holds everything after the number. Each branch below fills it, including the default, so the
    // notification can't end up as a bare number.
    QString suffix;
    switch (pluralCategory(localeName(), count)) {
    case PluralCategory::one:
        // Nominative singular, as in "1 obserwowana usługa". The leading space belongs to each
        // suffix because the number is joined without a separator.
        suffix = QStringLiteral(" obserwowana usługa");
        break;
    case PluralCategory::few:
        // Nominative plural, which Polish uses after 2, 3 and 4 and after larger numbers ending in
        // them, such as 22, but not after 12 to 14. A count of 3 in this category gives "3
        // obserwowane usługi".
        suffix = QStringLiteral(" obserwowane usługi");
        break;
    case PluralCategory::many:
        // Genitive plural, which Polish uses after 0, 5 to 21, 25 and so on. A count of 5 in this
        // category gives "5 obserwowanych usług".
        suffix = QStringLiteral(" obserwowanych usług");
        break;
    default:
        // Genitive singular, the form Polish uses after fractions. Since the count is an int, this
        // branch mainly guarantees a usable text for whatever category the cases above don't name.
        suffix = QStringLiteral(" obserwowanej usługi");
        break;
    }
    // The number is converted without thousands separators, so 1200 appears as "1200".
    return QString::number(count) + suffix;
}

QString AppLocalizationsPl::navServices() const {
    // aboutAppTextBeforeBackground refers to the neighbouring Incydenty and Logi tabs by these
    // same words. If either navigation label changes, the help text must follow or it will point
    // users to a tab they can't find.
    return QStringLiteral("Usługi");
}
QString AppLocalizationsPl::navIncidents() const {
    return QStringLiteral("Incydenty");
}
QString AppLocalizationsPl::navLogs() const {
    return QStringLiteral("Logi");
}
QString AppLocalizationsPl::navSettings() const {
    return QStringLiteral("Ustawienia");
}

QString AppLocalizationsPl::notifServiceDownTitle(const QString& name) const {
    // The spaces around the name sit in the fixed fragments, so "Router" gives "⚠️ Router nie
    // działa". An empty name would leave a title with no subject, so pass a display text that is
    // not empty.
    return QStringLiteral("⚠️ ") + name + QStringLiteral(" nie działa");
}
QString AppLocalizationsPl::notifServiceDownBody(const QString& target) const {
    // The second sentence states that the internet connection works. Use this body only once that
    // has been established; for an outage on the device's own side, the notifInternetLost texts
    // fit instead.
    return QStringLiteral("Nie można połączyć się z ") + target +
           QStringLiteral(". Połączenie z internetem działa.");
}
QString AppLocalizationsPl::notifServiceUpTitle(const QString& name) const {
    return QStringLiteral("✅ ") + name + QStringLiteral(" znów działa");
}
QString AppLocalizationsPl::notifServiceUpBody(const QString& target) const {
    // The target is inserted without Polish case endings. That suits a host name or address, while
    // an ordinary Polish noun would need the instrumental form after "z".
    return QStringLiteral("Połączenie z ") + target + QStringLiteral(" przywrócone.");
}
QString AppLocalizationsPl::notifInternetLostTitle() const {
    return QStringLiteral("📡 Brak dostępu do internetu");
}
QString AppLocalizationsPl::notifInternetLostBody() const {
    // The two literals are merged by the compiler with nothing between them. The space at the end
    // of the first piece is what separates "usługi" from "nie", so keep it when rewrapping.
    return QStringLiteral("To urządzenie nie ma połączenia z internetem — monitorowane usługi "
                          "nie są w tym czasie obwiniane za awarię.");
}
QString AppLocalizationsPl::notifInternetBackTitle() const {
    return QStringLiteral("✅ Internet znów działa");
}
QString AppLocalizationsPl::notifInternetBackBody() const {
    return QStringLiteral("Połączenie z internetem zostało przywrócone.");
}

QString AppLocalizationsPl::logQuoteOpen() const {
    // The Polish low opening quote, paired with the high closing quote from logQuoteClose. Longer
    // texts such as deleteServiceConfirm contain the same two characters directly, so a change
    // here doesn't reach them.
    return QStringLiteral("\u201E");
}
QString AppLocalizationsPl::logQuoteClose() const {
    return QStringLiteral("\u201D");
}
QString AppLocalizationsPl::logServiceDown(const QString& service) const {
    // The entry records both the failure and that internet access was verified, so it must not be
    // written for a failure whose cause is still unknown. logNetworkDown covers trouble on the
    // device's side.
    return QStringLiteral("Usługa ") + service +
           QStringLiteral(" NIE DZIAŁA — łączność z internetem zweryfikowana jako prawidłowa");
}
QString AppLocalizationsPl::logServiceUp(const QString& service, const QString& duration) const {
    // The duration is text that the caller has already formatted, and it ends the entry. Nothing
    // here adds a unit, so a plain "90" would be logged without saying 90 of what.
    return QStringLiteral("Usługa ") + service + QStringLiteral(" znów DZIAŁA po ") + duration;
}
QString AppLocalizationsPl::logNetworkDown(const QString& service) const {
    // The bracket opened in the first fragment is closed by the last one, after the service name.
    // The name appears only to say that this service is not to blame, so the entry still makes
    // sense for a service that is in fact running.
    return QStringLiteral("Problem z siecią po stronie tego urządzenia — brak internetu, "
                          "niestabilne połączenie lub błąd DNS (to nie problem usługi ") +
           service + QStringLiteral(")");
}
QString AppLocalizationsPl::logMonitoringStarted() const {
    return QStringLiteral("Monitorowanie uruchomione");
}
QString AppLocalizationsPl::logMonitoringStopped() const {
    return QStringLiteral("Monitorowanie zatrzymane");
}
QString AppLocalizationsPl::logInternetDown() const {
    return QStringLiteral("Brak dostępu do internetu");
}
QString AppLocalizationsPl::logInternetUp(const QString& duration) const {
    return QStringLiteral("Dostęp do internetu przywrócony po ") + duration;
}
QString AppLocalizationsPl::logServicePaused(const QString& service,
                                             const QString& duration) const {
    // This wording says that an open incident was closed by the pause and how long it had lasted.
    // It fits only a pause that really ended an incident, not every pause.
    return QStringLiteral("Monitorowanie usługi ") + service +
           QStringLiteral(" wstrzymane — trwający incydent zamknięto po ") + duration;
}

QString AppLocalizationsPl::csvKind() const {
    // The labels from here to csvNo contain no commas, semicolons, quotes or line breaks. A new
    // wording that brings one in would depend on the CSV writer quoting its fields, or the columns
    // would shift.
    return QStringLiteral("Rodzaj");
}
QString AppLocalizationsPl::csvService() const {
    return QStringLiteral("Usługa");
}
QString AppLocalizationsPl::csvAddress() const {
    return QStringLiteral("Adres");
}
QString AppLocalizationsPl::csvStart() const {
    return QStringLiteral("Początek");
}
QString AppLocalizationsPl::csvEnd() const {
    return QStringLiteral("Koniec");
}
QString AppLocalizationsPl::csvDurationSeconds() const {
    // This heading and csvDuration differ only by the unit in brackets. The "(s)" tells a reader
    // that the column holds plain seconds, so it must stay with the numeric values.
    return QStringLiteral("Czas trwania (s)");
}
QString AppLocalizationsPl::csvDuration() const {
    return QStringLiteral("Czas trwania");
}
QString AppLocalizationsPl::csvOngoing() const {
    // Capitalised to stand alone in a cell, whereas incidentOngoing gives the same word in lower
    // case. The two are not interchangeable.
    return QStringLiteral("Trwa");
}
QString AppLocalizationsPl::csvAcknowledged() const {
    // This form and the one in csvArchived are masculine singular because they describe
    // "incydent". Using them for a service, which is feminine in Polish, would break the
    // agreement.
    return QStringLiteral("Potwierdzony");
}
QString AppLocalizationsPl::csvArchived() const {
    return QStringLiteral("Zarchiwizowany");
}
QString AppLocalizationsPl::csvDateTime() const {
    return QStringLiteral("Data i godzina");
}
QString AppLocalizationsPl::csvType() const {
    return QStringLiteral("Typ");
}
QString AppLocalizationsPl::csvDescription() const {
    return QStringLiteral("Opis");
}
QString AppLocalizationsPl::csvNoInternet() const {
    // logInternetDown and incidentNoInternet return the same words from literals of their own.
    // Changing one alone makes the export, the log and the incident list name the same event
    // differently.
    return QStringLiteral("Brak dostępu do internetu");
}
QString AppLocalizationsPl::csvYes() const {
    return QStringLiteral("Tak");
}
QString AppLocalizationsPl::csvNo() const {
    return QStringLiteral("Nie");
}

// Launch at login

QString AppLocalizationsPl::autoStartTitle() const {
    return QStringLiteral("Uruchamiaj przy starcie systemu");
}
QString AppLocalizationsPl::autoStartSubtitle() const {
    // The system version is part of the fixed text. If the requirement for launch at login
    // changes, this sentence has to be edited separately.
    return QStringLiteral("Dostępne w macOS 13 lub nowszym");
}
QString AppLocalizationsPl::autoStartError() const {
    return QStringLiteral("Nie udało się zmienić ustawienia automatycznego uruchamiania.");
}

// Update check

QString AppLocalizationsPl::updateCheckTitle() const {
    // privacyUpdateCheckPoint quotes this button label word for word, so a new label has to be
    // copied there too.
    return QStringLiteral("Sprawdź aktualizacje");
}
QString AppLocalizationsPl::updateCheckBusy() const {
    return QStringLiteral("Sprawdzanie aktualizacji…");
}
QString AppLocalizationsPl::updateCheckIdle(const QString& host) const {
    // This is a promise to the user: the host is contacted only after a click on this row. The
    // last sentence of privacyUpdateCheckPoint says the same, so adding automatic checks would
    // make both texts untrue.
    return QStringLiteral("Vigilo łączy się z ") + host +
           QStringLiteral(" tylko po kliknięciu tego wiersza.");
}
QString AppLocalizationsPl::updateCheckFailed() const {
    return QStringLiteral("Nie udało się sprawdzić aktualizacji. Sprawdź połączenie z internetem i "
                          "spróbuj ponownie.");
}
QString AppLocalizationsPl::updateAvailableTitle(const QString& version) const {
    return QStringLiteral("Dostępna jest wersja ") + version;
}
QString AppLocalizationsPl::updateAvailableContent(const QString& installed) const {
    // The full stop after the version comes from the second fragment. Pass the bare version: "2.1"
    // gives "Używasz wersji 2.1." followed by the download hint.
    return QStringLiteral("Używasz wersji ") + installed +
           QStringLiteral(". Nową wersję pobierzesz ze strony Vigilo.");
}
QString AppLocalizationsPl::updateReleasedOn(const QString& date) const {
    // A full stop is added after the date. Pass a date without one at its end, because a text
    // closing with the abbreviation "r." would otherwise show two.
    return QStringLiteral("Data wydania: ") + date + QStringLiteral(".");
}
QString AppLocalizationsPl::updateLater() const {
    return QStringLiteral("Później");
}
QString AppLocalizationsPl::updateOpenDownloadPage() const {
    return QStringLiteral("Otwórz stronę pobierania");
}
QString AppLocalizationsPl::updateBrowserFailed(const QString& url) const {
    // The address comes last with no punctuation after it, so a user who has to copy it by hand
    // doesn't pick up a stray full stop.
    return QStringLiteral("Nie udało się otworzyć przeglądarki. Strona pobierania: ") + url;
}
QString AppLocalizationsPl::updateLatestTitle() const {
    return QStringLiteral("Masz najnowszą wersję");
}
QString AppLocalizationsPl::updateLatestContent(const QString& installed) const {
    return QStringLiteral("Vigilo ") + installed + QStringLiteral(" to najnowsza dostępna wersja.");
}
QString AppLocalizationsPl::dialogOk() const {
    return QStringLiteral("OK");
}

// Services page and grid

QString AppLocalizationsPl::statusUnknown() const {
    // Masculine, agreeing with "status", while statusPaused is neuter, agreeing with
    // "monitorowanie". Each status text stands alone, so they are not built from one sentence
    // pattern.
    return QStringLiteral("Nieznany");
}
QString AppLocalizationsPl::statusChecking() const {
    return QStringLiteral("Sprawdzanie…");
}
QString AppLocalizationsPl::statusUp() const {
    return QStringLiteral("Działa");
}
QString AppLocalizationsPl::statusDown() const {
    return QStringLiteral("AWARIA");
}
QString AppLocalizationsPl::statusNetworkDown() const {
    // aboutAppTextBeforeBackground quotes this status in its explanation of failed checks. Keep
    // the two identical so that users can recognise on the list what the help describes.
    return QStringLiteral("Brak sieci");
}
QString AppLocalizationsPl::statusPaused() const {
    return QStringLiteral("Wstrzymane");
}
QString AppLocalizationsPl::addService() const {
    return QStringLiteral("Dodaj usługę");
}
QString AppLocalizationsPl::viewModeList() const {
    return QStringLiteral("Lista");
}
QString AppLocalizationsPl::viewModeIcons() const {
    return QStringLiteral("Ikony");
}
QString AppLocalizationsPl::sortServices() const {
    return QStringLiteral("Sortowanie usług");
}
QString AppLocalizationsPl::sortManual() const {
    return QStringLiteral("Kolejność ręczna");
}
QString AppLocalizationsPl::sortName() const {
    return QStringLiteral("Nazwa");
}
QString AppLocalizationsPl::sortLastIncident() const {
    return QStringLiteral("Ostatni incydent");
}
QString AppLocalizationsPl::sortAscending() const {
    return QStringLiteral("Rosnąco");
}
QString AppLocalizationsPl::sortDescending() const {
    return QStringLiteral("Malejąco");
}
QString AppLocalizationsPl::iconSize() const {
    return QStringLiteral("Rozmiar ikon");
}
QString AppLocalizationsPl::iconSizeSmall() const {
    return QStringLiteral("Małe");
}
QString AppLocalizationsPl::iconSizeMedium() const {
    return QStringLiteral("Średnie");
}
QString AppLocalizationsPl::iconSizeLarge() const {
    return QStringLiteral("Duże");
}
QString AppLocalizationsPl::dragToReorder() const {
    return QStringLiteral("Przeciągnij, aby zmienić kolejność");
}
QString AppLocalizationsPl::lastCheck(const QString& time) const {
    return QStringLiteral("Ostatnie sprawdzenie: ") + time;
}
QString AppLocalizationsPl::latencyMs(qint64 ms) const {
    // Digits are written without grouping or rounding, so 1500 becomes "1500 ms". The value must
    // already be in milliseconds, since nothing is converted here.
    return QString::number(ms) + QStringLiteral(" ms");
}
QString AppLocalizationsPl::acknowledgeAlarm() const {
    return QStringLiteral("Potwierdź alarm");
}
QString AppLocalizationsPl::noServicesTitle() const {
    return QStringLiteral("Brak usług");
}
QString AppLocalizationsPl::noServicesText() const {
    // The text names the add button by its plus sign. If the button gets another symbol, this hint
    // for an empty list no longer leads the user to it.
    return QStringLiteral("Dotknij +, aby dodać pierwszą usługę do monitorowania.");
}

// Service edit screen (addService is the title when adding)

QString AppLocalizationsPl::editService() const {
    return QStringLiteral("Edytuj usługę");
}
QString AppLocalizationsPl::deleteAction() const {
    return QStringLiteral("Usuń");
}
QString AppLocalizationsPl::sectionConnection() const {
    return QStringLiteral("Połączenie");
}
QString AppLocalizationsPl::nameOptionalLabel() const {
    return QStringLiteral("Nazwa (opcjonalnie)");
}
QString AppLocalizationsPl::hostLabel() const {
    return QStringLiteral("Host lub adres IP");
}
QString AppLocalizationsPl::portLabel() const {
    return QStringLiteral("Port");
}
QString AppLocalizationsPl::hostUrlNote() const {
    // "powyżej" tells the user that the port field is above this note, so moving the fields around
    // can make it wrong. It also warns that a port inside a pasted address is not taken over.
    return QStringLiteral(
        "Możesz wkleić adres HTTP(S). Użyty zostanie tylko host; port TCP ustaw osobno powyżej.");
}
QString AppLocalizationsPl::sectionServiceMonitoring() const {
    return QStringLiteral("Monitorowanie");
}
QString AppLocalizationsPl::monitoringEnabled() const {
    return QStringLiteral("Monitorowanie włączone");
}
QString AppLocalizationsPl::checkIntervalLabel() const {
    return QStringLiteral("Częstotliwość sprawdzania (sekundy)");
}
QString AppLocalizationsPl::minimumFiveSeconds() const {
    // The lower limit of 5 is written out here and again in validationInterval. Neither text reads
    // it from a constant, so a new limit means changing both along with the check itself.
    return QStringLiteral("Minimum 5 sekund.");
}
QString AppLocalizationsPl::sectionAlerts() const {
    return QStringLiteral("Alarmy");
}
QString AppLocalizationsPl::showNotification() const {
    return QStringLiteral("Pokazuj powiadomienie");
}
QString AppLocalizationsPl::playSound() const {
    return QStringLiteral("Odtwarzaj dźwięk");
}
QString AppLocalizationsPl::repeatAlarm() const {
    return QStringLiteral("Powtarzaj alarm do potwierdzenia");
}
QString AppLocalizationsPl::repeatIntervalLabel() const {
    return QStringLiteral("Częstotliwość powtarzania alarmu (sekundy)");
}
QString AppLocalizationsPl::cancel() const {
    return QStringLiteral("Anuluj");
}
QString AppLocalizationsPl::save() const {
    return QStringLiteral("Zapisz");
}
QString AppLocalizationsPl::saving() const {
    return QStringLiteral("Zapisywanie…");
}
QString AppLocalizationsPl::validationRequired() const {
    return QStringLiteral("Pole wymagane");
}
QString AppLocalizationsPl::validationHost() const {
    return QStringLiteral("Podaj poprawny host, adres IP lub adres HTTP(S)");
}
QString AppLocalizationsPl::validationPort() const {
    // The range covers the usable TCP ports: 0 is excluded and 65535 is the largest value that
    // fits in 16 bits.
    return QStringLiteral("Podaj port z zakresu 1–65535");
}
QString AppLocalizationsPl::validationInterval() const {
    return QStringLiteral("Podaj wartość co najmniej 5");
}
QString AppLocalizationsPl::saveServiceFailed() const {
    return QStringLiteral("Nie udało się zapisać usługi. Spróbuj ponownie.");
}
QString AppLocalizationsPl::deleteServiceFailed() const {
    return QStringLiteral("Nie udało się usunąć usługi. Spróbuj ponownie.");
}
QString AppLocalizationsPl::deleteServiceTitle() const {
    return QStringLiteral("Usunąć usługę?");
}
QString AppLocalizationsPl::deleteServiceConfirm(const QString& name) const {
    // The service and its incident history are the joint subject, hence the plural "zostaną
    // usunięte". For "Router" the text begins „Router” oraz historia incydentów. It tells the user
    // that the history goes too, so it must match what the deletion really removes.
    return QStringLiteral("\u201E") + name +
           QStringLiteral("\u201D oraz historia incydentów zostaną usunięte.");
}

// Incidents page and CSV export button

QString AppLocalizationsPl::tabCurrent() const {
    return QStringLiteral("Bieżące");
}
QString AppLocalizationsPl::tabArchive() const {
    return QStringLiteral("Archiwum");
}
QString AppLocalizationsPl::noIncidents() const {
    return QStringLiteral("Brak zarejestrowanych incydentów.");
}
QString AppLocalizationsPl::noArchivedIncidents() const {
    return QStringLiteral("Archiwum incydentów jest puste.");
}
QString AppLocalizationsPl::clearIncidents() const {
    return QStringLiteral("Wyczyść incydenty");
}
QString AppLocalizationsPl::incidentNoInternet() const {
    return QStringLiteral("Brak dostępu do internetu");
}
QString AppLocalizationsPl::incidentAcknowledged() const {
    // An impersonal wording for the incident's state, while acknowledgeIncident gives the matching
    // command. Keep the shared word "zapoznanie" in both so that the action and its result are
    // recognisably linked.
    return QStringLiteral("Zapoznanie potwierdzone");
}
QString AppLocalizationsPl::incidentOngoing() const {
    // Lower case lets the word stand after other text, such as a start time or the prefix that
    // incidentDuration puts before its value.
    return QStringLiteral("trwa");
}
QString AppLocalizationsPl::incidentDuration(const QString& duration) const {
    return QStringLiteral("Czas trwania: ") + duration;
}
QString AppLocalizationsPl::incidentActions() const {
    return QStringLiteral("Działania dla incydentu");
}
QString AppLocalizationsPl::acknowledgeIncident() const {
    return QStringLiteral("Potwierdź zapoznanie");
}
QString AppLocalizationsPl::moveToArchive() const {
    return QStringLiteral("Przenieś do archiwum");
}
QString AppLocalizationsPl::restoreFromArchive() const {
    return QStringLiteral("Przywróć z archiwum");
}
QString AppLocalizationsPl::deleteIncidentTitle() const {
    return QStringLiteral("Usunąć incydent?");
}
QString AppLocalizationsPl::cannotBeUndone() const {
    // Names no object, so the same warning can accompany the deletion of an incident or any other
    // step that can't be reversed.
    return QStringLiteral("Tej operacji nie można cofnąć.");
}
QString AppLocalizationsPl::exportCsv() const {
    return QStringLiteral("Zapisz do pliku CSV");
}
QString AppLocalizationsPl::exportSaved(const QString& path) const {
    return QStringLiteral("Zapisano: ") + path;
}
QString AppLocalizationsPl::exportFailed() const {
    return QStringLiteral("Nie udało się zapisać pliku CSV.");
}

// Logs page

QString AppLocalizationsPl::clearLogs() const {
    return QStringLiteral("Wyczyść logi");
}
QString AppLocalizationsPl::noLogEntries() const {
    return QStringLiteral("Brak wpisów w logu.");
}

// Settings page and add-server dialog

QString AppLocalizationsPl::sectionGeneral() const {
    return QStringLiteral("Ogólne");
}
QString AppLocalizationsPl::language() const {
    return QStringLiteral("Język");
}
QString AppLocalizationsPl::systemDefault() const {
    // Masculine because it is a choice for "Język". Reusing it for a feminine or neuter setting
    // would need another ending.
    return QStringLiteral("Domyślny systemowy");
}
QString AppLocalizationsPl::sectionSettingsMonitoring() const {
    return QStringLiteral("Monitorowanie");
}
QString AppLocalizationsPl::downRetryLabel() const {
    return QStringLiteral("Częstotliwość sprawdzania podczas awarii (sekundy)");
}
QString AppLocalizationsPl::timeoutLabel() const {
    return QStringLiteral("Limit czasu połączenia (sekundy)");
}
QString AppLocalizationsPl::sectionReferenceServers() const {
    return QStringLiteral("Serwery odniesienia");
}
QString AppLocalizationsPl::referenceServersExplanation() const {
    // Explains the mixed result, where some servers answer and others don't: the connection counts
    // as unstable and no service is blamed. aboutAppTextBeforeBackground describes the same rule
    // in more detail, so both need editing if it changes.
    return QStringLiteral("Służą do weryfikacji łączności z internetem, gdy Twoja usługa jest "
                          "niedostępna. Gdy część z nich odpowiada, a część nie, połączenie jest "
                          "uznawane za niestabilne i żadna usługa nie jest obwiniana za awarię.");
}
QString AppLocalizationsPl::addServer() const {
    return QStringLiteral("Dodaj serwer");
}
QString AppLocalizationsPl::restoreDefaults() const {
    return QStringLiteral("Przywróć domyślne");
}
QString AppLocalizationsPl::sectionInternet() const {
    return QStringLiteral("Połączenie z internetem");
}
QString AppLocalizationsPl::notifyNoInternet() const {
    return QStringLiteral("Powiadamiaj o braku internetu");
}
QString AppLocalizationsPl::notifyNoInternetExplanation() const {
    return QStringLiteral("Osobne powiadomienie i wpis w logu, gdy urządzenie traci dostęp do "
                          "internetu — niezależnie od monitorowanych usług.");
}
QString AppLocalizationsPl::noInternetIncidents() const {
    return QStringLiteral("Zapisuj brak internetu jako incydent");
}
QString AppLocalizationsPl::noInternetIncidentsExplanation() const {
    // Recording an outage as an incident is presented as an extra, separate from the notification
    // and log entry in notifyNoInternetExplanation. aboutAppTextAfterBackground repeats this split
    // between the two switches.
    return QStringLiteral(
        "Opcjonalnie: przerwy w dostępie do internetu trafiają także na listę incydentów.");
}
QString AppLocalizationsPl::sectionInfo() const {
    return QStringLiteral("Informacje i pomoc");
}
QString AppLocalizationsPl::aboutApp() const {
    return QStringLiteral("O aplikacji");
}
QString AppLocalizationsPl::privacy() const {
    return QStringLiteral("Prywatność");
}
QString AppLocalizationsPl::aboutAuthor() const {
    return QStringLiteral("O autorze");
}
QString AppLocalizationsPl::appVersion() const {
    return QStringLiteral("Wersja aplikacji");
}
QString AppLocalizationsPl::contact() const {
    return QStringLiteral("Kontakt");
}
QString AppLocalizationsPl::contactRequest() const {
    // Ends with a colon because the e-mail address has to be shown right after it. No address is
    // added here, unlike in aboutAppTextAfterBackground, which appends the one it receives.
    return QStringLiteral("W sprawie aplikacji — zgłoszenia nowej funkcjonalności, błędu lub "
                          "problemu — napisz na adres e-mail:");
}
QString AppLocalizationsPl::serverHostLabel() const {
    return QStringLiteral("Host, adres IP lub adres HTTP(S)");
}
QString AppLocalizationsPl::serverAlreadyListed() const {
    return QStringLiteral("Ten serwer jest już na liście");
}

// Information pages

QString AppLocalizationsPl::aboutAppTextBeforeBackground() const {
    // First of three consecutive parts. It ends with the heading "Działanie w tle" and one line
    // break, so backgroundOperationText must follow directly, then aboutAppTextAfterBackground.
    // Within a part, one line break separates a heading from its paragraph and two separate the
    // sections. The text also states concrete behaviour, such as the second attempt before a
    // failure is reported and the half-minute pause in blaming services, so changes to the
    // monitoring must be reflected here.
    return QStringLiteral(
        "Do czego służy aplikacja\nVigilo monitoruje dostępność usług sieciowych TCP: serwerów, "
        "routerów, stron internetowych, drukarek i wszelkich innych urządzeń nasłuchujących na "
        "porcie. Każda usługa jest określona przez adres (nazwę hosta lub adres IP) i port oraz "
        "regularnie sprawdzana pod kątem osiągalności.\n\n"
        "Jak działa sprawdzanie\nDla każdej usługi, z wybraną przez Ciebie częstotliwością, Vigilo "
        "próbuje nawiązać połączenie TCP. Po udanej próbie usługa jest oznaczana jako działająca, "
        "a zmierzony czas odpowiedzi w milisekundach pojawia się na liście.\n\n"
        "Weryfikacja awarii\nNieudane połączenie nie jest od razu zgłaszane jako awaria. Najpierw "
        "sprawdzane są serwery odniesienia (konfigurowalne w ustawieniach), aby ustalić, czy "
        "działa internet. Jeśli żaden nie odpowiada, problem leży po stronie Twojego połączenia: "
        "usługa otrzymuje status \u201EBrak sieci\u201D i nie jest obwiniana. Jeśli internet "
        "działa, usługa jest sprawdzana jeszcze raz, aby wykluczyć chwilowe zakłócenie, i dopiero "
        "drugie niepowodzenie oznacza awarię. Po drugim niepowodzeniu łączność jest weryfikowana "
        "ponownie; gdy część serwerów odniesienia odpowiada, a część nie, połączenie uznaje się za "
        "niestabilne i przez następne pół minuty żadna usługa nie jest obwiniana. Serwer "
        "odniesienia, który nigdy nie odpowiedział, jest pomijany w tej ocenie.\n\n"
        "Alarmy i powiadomienia\nGdy usługa przestaje odpowiadać, Vigilo może pokazać "
        "powiadomienie i odtworzyć dźwięk, opcjonalnie powtarzane z wybraną częstotliwością, aż "
        "potwierdzisz alarm. Usługa, która nie działa, jest sprawdzana częściej, z osobną "
        "częstotliwością z ustawień. Gdy usługa wróci, alarm ustaje, a powiadomienie informuje o "
        "przywróceniu połączenia.\n\n"
        "Incydenty i logi\nKażda awaria staje się incydentem z początkiem, końcem i łącznym czasem "
        "trwania; historia znajduje się na karcie Incydenty. Karta Logi prowadzi chronologiczny "
        "dziennik awarii, powrotów, problemów z siecią i uruchomień monitorowania.\n\n"
        "Działanie w tle\n");
}
QString AppLocalizationsPl::backgroundOperationText() const {
    // Only the body for the heading that ends the previous part. It has no line break of its own
    // at the end, because the following part opens with two. The wording is specific to macOS and
    // its menu bar.
    return QStringLiteral(
        "W systemie macOS zamknięcie okna chowa aplikację do paska menu, gdzie monitoruje dalej.");
}
QString AppLocalizationsPl::aboutAppTextAfterBackground(const QString& contactEmail) const {
    // Starts with two line breaks to close the background section before the next heading. The
    // address is appended last, after "adres: ", so nothing can follow it without changing how the
    // text is joined.
    return QStringLiteral(
               "\n\nObserwacja własnego połączenia\nW ustawieniach można włączyć osobny alarm o "
               "utracie dostępu do internetu. Działa on niezależnie od monitorowanych usług i jest "
               "zapisywany w logu, ale nie tworzy incydentu; dodatkowy, opcjonalny przełącznik "
               "umieszcza każdą taką przerwę również na liście incydentów."
               "\n\nEksport CSV\nDziennik zdarzeń i historię incydentów można zapisać jako plik "
               "CSV przyciskiem pobierania na pasku narzędzi karty; plik otwiera się bezpośrednio "
               "w arkuszu kalkulacyjnym."
               "\n\nDane\nWszystkie dane (konfiguracje usług, incydenty i logi) są przechowywane "
               "wyłącznie lokalnie na Twoim urządzeniu; szczegóły zawiera sekcja o prywatności."
               "\n\nKontakt\nW sprawie nowej funkcjonalności, błędów lub problemów napisz na "
               "adres: ") +
           contactEmail;
}
QString AppLocalizationsPl::privacyPolicyText() const {
    return QStringLiteral(
        "1. Postanowienia ogólne. Niniejszy dokument określa zasady prywatności aplikacji Vigilo "
        "(zwanej dalej \u201EAplikacją\u201D).\n\n"
        "2. Brak zbierania danych osobowych. Poza sprawdzaniem aktualizacji opisanym w punkcie 4a "
        "Aplikacja nie zbiera, nie przetwarza, nie profiluje ani nie przekazuje żadnych danych "
        "osobowych ani danych o użytkowaniu — ani swojemu twórcy, ani podmiotom trzecim. Nie "
        "zawiera żadnej analityki, telemetrii ani śledzenia.\n\n"
        "3. Lokalne przechowywanie danych. Wszystkie dane powstające podczas korzystania z "
        "Aplikacji (konfiguracje usług, ustawienia monitorowania, historia incydentów i logi "
        "zdarzeń) są przechowywane wyłącznie w pamięci lokalnej urządzenia. Aplikacja nigdzie ich "
        "nie wysyła; mogą trafić do kopii zapasowej urządzenia (na przykład w chmurze) tylko "
        "wtedy, gdy kopie zapasowe są włączone w systemie operacyjnym.\n\n"
        "4. Połączenia sieciowe. Poza sprawdzaniem aktualizacji opisanym w punkcie 4a połączenia "
        "sieciowe Aplikacji służą wyłącznie do weryfikacji dostępności hostów i serwerów "
        "odniesienia zdefiniowanych przez użytkownika; nie są w nich przesyłane żadne dane "
        "użytkownika.\n\n"
        "5. Kontrola użytkownika. Użytkownik zachowuje pełną i wyłączną kontrolę nad wszystkimi "
        "danymi przechowywanymi lokalnie i może je w każdej chwili usunąć w Aplikacji lub "
        "odinstalowując ją.\n\n"
        "6. Postanowienia końcowe. Poza sprawdzaniem aktualizacji opisanym w punkcie 4a Aplikacja "
        "nie przetwarza żadnych danych poza urządzeniem użytkownika. Zgoda na przetwarzanie danych "
        "nie jest wymagana, a prawa osób, których dane dotyczą, wynikające z obowiązującego prawa "
        "o ochronie danych, w tym RODO, pozostają nienaruszone.");
}
QString AppLocalizationsPl::privacyUpdateCheckPoint(const QString& website) const {
    // The website is placed inside brackets that open in the first fragment and close in the
    // second. No blank lines are included at either end, so whoever inserts the point must supply
    // the spacing used between the others. The text lists what the request carries, namely the
    // application version and the name of the operating system; sending anything more would
    // require changing this statement too.
    return QStringLiteral(
               "4a. Sprawdzanie aktualizacji (tylko w wersjach pobranych ze strony twórcy). Wersje "
               "pobrane bezpośrednio ze strony internetowej twórcy, a nie ze sklepu z aplikacjami, "
               "zawierają przycisk \u201ESprawdź aktualizacje\u201D. Tylko gdy użytkownik go "
               "kliknie, Aplikacja łączy się ze stroną twórcy (") +
           website +
           QStringLiteral(
               "), aby odczytać numer najnowszej wersji. Zapytanie nie zawiera danych użytkownika, "
               "jedynie wersję Aplikacji i nazwę systemu operacyjnego. Jak przy każdym połączeniu "
               "serwer widzi adres IP urządzenia i zapisuje zapytanie w swoich logach dostępu, "
               "które firma hostingowa przechowuje w celach bezpieczeństwa i diagnostyki przez "
               "okres wynikający z ustawień hostingu; podstawą prawną jest prawnie uzasadniony "
               "interes w zapewnieniu bezpieczeństwa strony (art. 6 ust. 1 lit. f RODO). Aplikacja "
               "nigdy nie sprawdza aktualizacji samodzielnie.");
}
