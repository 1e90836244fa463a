<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>English</source>
        <comment>languageName</comment>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Show window</source>
        <comment>trayShowWindow</comment>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>trayQuit</comment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Vigilo is monitoring</source>
        <comment>foregroundNotifTitle</comment>
        <translation>Vigilo monitoruje</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n service(s)</source>
        <comment>foregroundNotifBody</comment>
        <translation>
            <numerusform>%n obserwowana usługa</numerusform>
            <numerusform>%n obserwowane usługi</numerusform>
            <numerusform>%n obserwowanych usług</numerusform>
        </translation>
    </message>
    <message>
        <source>Services</source>
        <comment>navServices</comment>
        <translation>Usługi</translation>
    </message>
    <message>
        <source>Incidents</source>
        <comment>navIncidents</comment>
        <translation>Incydenty</translation>
    </message>
    <message>
        <source>Logs</source>
        <comment>navLogs</comment>
        <translation>Logi</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>navSettings</comment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>⚠️ %1 is down</source>
        <comment>notifServiceDownTitle</comment>
        <translation>⚠️ %1 nie działa</translation>
    </message>
    <message>
        <source>Cannot connect to %1. Internet connection is working.</source>
        <comment>notifServiceDownBody</comment>
        <translation>Nie można połączyć się z %1. Połączenie z internetem działa.</translation>
    </message>
    <message>
        <source>✅ %1 is back online</source>
        <comment>notifServiceUpTitle</comment>
        <translation>✅ %1 znów działa</translation>
    </message>
    <message>
        <source>Connection to %1 restored.</source>
        <comment>notifServiceUpBody</comment>
        <translation>Połączenie z %1 przywrócone.</translation>
    </message>
    <message>
        <source>📡 No Internet access</source>
        <comment>notifInternetLostTitle</comment>
        <translation>📡 Brak dostępu do internetu</translation>
    </message>
    <message>
        <source>This device has no Internet connection — the monitored services are not blamed for an outage meanwhile.</source>
        <comment>notifInternetLostBody</comment>
        <translation>To urządzenie nie ma połączenia z internetem — monitorowane usługi nie są w tym czasie obwiniane za awarię.</translation>
    </message>
    <message>
        <source>✅ Internet is back</source>
        <comment>notifInternetBackTitle</comment>
        <translation>✅ Internet znów działa</translation>
    </message>
    <message>
        <source>The Internet connection has been restored.</source>
        <comment>notifInternetBackBody</comment>
        <translation>Połączenie z internetem zostało przywrócone.</translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>logQuoteOpen</comment>
        <translation>„</translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>logQuoteClose</comment>
        <translation>”</translation>
    </message>
    <message>
        <source>Service %1 is DOWN — Internet connection verified OK</source>
        <comment>logServiceDown</comment>
        <translation>Usługa %1 NIE DZIAŁA — łączność z internetem zweryfikowana jako prawidłowa</translation>
    </message>
    <message>
        <source>Service %1 is back UP after %2</source>
        <comment>logServiceUp</comment>
        <translation>Usługa %1 znów DZIAŁA po %2</translation>
    </message>
    <message>
        <source>Network problem on this device&apos;s side — no Internet access, an unstable connection or a DNS failure (service %1 not blamed)</source>
        <comment>logNetworkDown</comment>
        <translation>Problem z siecią po stronie tego urządzenia — brak internetu, niestabilne połączenie lub błąd DNS (to nie problem usługi %1)</translation>
    </message>
    <message>
        <source>Monitoring started</source>
        <comment>logMonitoringStarted</comment>
        <translation>Monitorowanie uruchomione</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <comment>logMonitoringStopped</comment>
        <translation>Monitorowanie zatrzymane</translation>
    </message>
    <message>
        <source>No Internet access</source>
        <comment>logInternetDown</comment>
        <translation>Brak dostępu do internetu</translation>
    </message>
    <message>
        <source>Internet access restored after %1</source>
        <comment>logInternetUp</comment>
        <translation>Dostęp do internetu przywrócony po %1</translation>
    </message>
    <message>
        <source>Monitoring of service %1 paused — its ongoing incident was closed after %2</source>
        <comment>logServicePaused</comment>
        <translation>Monitorowanie usługi %1 wstrzymane — trwający incydent zamknięto po %2</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>csvKind</comment>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Service</source>
        <comment>csvService</comment>
        <translation>Usługa</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>csvAddress</comment>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>csvStart</comment>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <comment>csvEnd</comment>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <comment>csvDurationSeconds</comment>
        <translation>Czas trwania (s)</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>csvDuration</comment>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <comment>csvOngoing</comment>
        <translation>Trwa</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <comment>csvAcknowledged</comment>
        <translation>Potwierdzony</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>csvArchived</comment>
        <translation>Zarchiwizowany</translation>
    </message>
    <message>
        <source>Date and time</source>
        <comment>csvDateTime</comment>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>csvType</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>csvDescription</comment>
        <translation>Opis</translation>
    </message>
    <message>
        <source>No Internet access</source>
        <comment>csvNoInternet</comment>
        <translation>Brak dostępu do internetu</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>csvYes</comment>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <comment>csvNo</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Launch at system startup</source>
        <comment>autoStartTitle</comment>
        <translation>Uruchamiaj przy starcie systemu</translation>
    </message>
    <message>
        <source>Available on macOS 13 or newer</source>
        <comment>autoStartSubtitle</comment>
        <translation>Dostępne w macOS 13 lub nowszym</translation>
    </message>
    <message>
        <source>The automatic startup setting could not be changed.</source>
        <comment>autoStartError</comment>
        <translation>Nie udało się zmienić ustawienia automatycznego uruchamiania.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>updateCheckTitle</comment>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <comment>updateCheckBusy</comment>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>Vigilo contacts %1 only when you click this row.</source>
        <comment>updateCheckIdle</comment>
        <translation>Vigilo łączy się z %1 tylko po kliknięciu tego wiersza.</translation>
    </message>
    <message>
        <source>Could not check for updates. Check your Internet connection and try again.</source>
        <comment>updateCheckFailed</comment>
        <translation>Nie udało się sprawdzić aktualizacji. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Version %1 is available</source>
        <comment>updateAvailableTitle</comment>
        <translation>Dostępna jest wersja %1</translation>
    </message>
    <message>
        <source>You are using version %1. The new version can be downloaded from the Vigilo website.</source>
        <comment>updateAvailableContent</comment>
        <translation>Używasz wersji %1. Nową wersję pobierzesz ze strony Vigilo.</translation>
    </message>
    <message>
        <source>Released on %1.</source>
        <comment>updateReleasedOn</comment>
        <translation>Data wydania: %1.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>updateLater</comment>
        <translation>Później</translation>
    </message>
    <message>
        <source>Open download page</source>
        <comment>updateOpenDownloadPage</comment>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>Could not open the web browser. The download page is %1</source>
        <comment>updateBrowserFailed</comment>
        <translation>Nie udało się otworzyć przeglądarki. Strona pobierania: %1</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <comment>updateLatestTitle</comment>
        <translation>Masz najnowszą wersję</translation>
    </message>
    <message>
        <source>Vigilo %1 is the newest version available.</source>
        <comment>updateLatestContent</comment>
        <translation>Vigilo %1 to najnowsza dostępna wersja.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>dialogOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>statusUnknown</comment>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Checking…</source>
        <comment>statusChecking</comment>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Online</source>
        <comment>statusUp</comment>
        <translation>Działa</translation>
    </message>
    <message>
        <source>DOWN</source>
        <comment>statusDown</comment>
        <translation>AWARIA</translation>
    </message>
    <message>
        <source>No network</source>
        <comment>statusNetworkDown</comment>
        <translation>Brak sieci</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>statusPaused</comment>
        <translation>Wstrzymane</translation>
    </message>
    <message>
        <source>Add service</source>
        <comment>addService</comment>
        <translation>Dodaj usługę</translation>
    </message>
    <message>
        <source>List</source>
        <comment>viewModeList</comment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <comment>viewModeIcons</comment>
        <translation>Ikony</translation>
    </message>
    <message>
        <source>Sort services</source>
        <comment>sortServices</comment>
        <translation>Sortowanie usług</translation>
    </message>
    <message>
        <source>Manual order</source>
        <comment>sortManual</comment>
        <translation>Kolejność ręczna</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>sortName</comment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Last incident</source>
        <comment>sortLastIncident</comment>
        <translation>Ostatni incydent</translation>
    </message>
    <message>
        <source>Ascending</source>
        <comment>sortAscending</comment>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>Descending</source>
        <comment>sortDescending</comment>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>Icon size</source>
        <comment>iconSize</comment>
        <translation>Rozmiar ikon</translation>
    </message>
    <message>
        <source>Small</source>
        <comment>iconSizeSmall</comment>
        <translation>Małe</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>iconSizeMedium</comment>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Large</source>
        <comment>iconSizeLarge</comment>
        <translation>Duże</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <comment>dragToReorder</comment>
        <translation>Przeciągnij, aby zmienić kolejność</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <comment>lastCheck</comment>
        <translation>Ostatnie sprawdzenie: %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>latencyMs</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Acknowledge alarm</source>
        <comment>acknowledgeAlarm</comment>
        <translation>Potwierdź alarm</translation>
    </message>
    <message>
        <source>No services yet</source>
        <comment>noServicesTitle</comment>
        <translation>Brak usług</translation>
    </message>
    <message>
        <source>Tap + to add the first service to monitor.</source>
        <comment>noServicesText</comment>
        <translation>Dotknij +, aby dodać pierwszą usługę do monitorowania.</translation>
    </message>
    <message>
        <source>Edit service</source>
        <comment>editService</comment>
        <translation>Edytuj usługę</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>deleteAction</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>sectionConnection</comment>
        <translation>Połączenie</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <comment>nameOptionalLabel</comment>
        <translation>Nazwa (opcjonalnie)</translation>
    </message>
    <message>
        <source>Host or IP address</source>
        <comment>hostLabel</comment>
        <translation>Host lub adres IP</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>portLabel</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>You can paste an HTTP(S) URL. Only its host is used; the TCP port is set separately above.</source>
        <comment>hostUrlNote</comment>
        <translation>Możesz wkleić adres HTTP(S). Użyty zostanie tylko host; port TCP ustaw osobno powyżej.</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <comment>sectionServiceMonitoring</comment>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Monitoring enabled</source>
        <comment>monitoringEnabled</comment>
        <translation>Monitorowanie włączone</translation>
    </message>
    <message>
        <source>Check interval (seconds)</source>
        <comment>checkIntervalLabel</comment>
        <translation>Częstotliwość sprawdzania (sekundy)</translation>
    </message>
    <message>
        <source>Minimum 5 seconds.</source>
        <comment>minimumFiveSeconds</comment>
        <translation>Minimum 5 sekund.</translation>
    </message>
    <message>
        <source>Alerts</source>
        <comment>sectionAlerts</comment>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source>Show notification</source>
        <comment>showNotification</comment>
        <translation>Pokazuj powiadomienie</translation>
    </message>
    <message>
        <source>Play sound</source>
        <comment>playSound</comment>
        <translation>Odtwarzaj dźwięk</translation>
    </message>
    <message>
        <source>Repeat alarm until acknowledged</source>
        <comment>repeatAlarm</comment>
        <translation>Powtarzaj alarm do potwierdzenia</translation>
    </message>
    <message>
        <source>Alarm repeat interval (seconds)</source>
        <comment>repeatIntervalLabel</comment>
        <translation>Częstotliwość powtarzania alarmu (sekundy)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>saving</comment>
        <translation>Zapisywanie…</translation>
    </message>
    <message>
        <source>Required</source>
        <comment>validationRequired</comment>
        <translation>Pole wymagane</translation>
    </message>
    <message>
        <source>Enter a valid host, IP, or HTTP(S) address</source>
        <comment>validationHost</comment>
        <translation>Podaj poprawny host, adres IP lub adres HTTP(S)</translation>
    </message>
    <message>
        <source>Enter a port between 1 and 65535</source>
        <comment>validationPort</comment>
        <translation>Podaj port z zakresu 1–65535</translation>
    </message>
    <message>
        <source>Enter a value of at least 5</source>
        <comment>validationInterval</comment>
        <translation>Podaj wartość co najmniej 5</translation>
    </message>
    <message>
        <source>Could not save the service. Please try again.</source>
        <comment>saveServiceFailed</comment>
        <translation>Nie udało się zapisać usługi. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not delete the service. Please try again.</source>
        <comment>deleteServiceFailed</comment>
        <translation>Nie udało się usunąć usługi. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Delete service?</source>
        <comment>deleteServiceTitle</comment>
        <translation>Usunąć usługę?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its incident history will be removed.</source>
        <comment>deleteServiceConfirm</comment>
        <translation>„%1” oraz historia incydentów zostaną usunięte.</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>tabCurrent</comment>
        <translation>Bieżące</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>tabArchive</comment>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>No incidents recorded.</source>
        <comment>noIncidents</comment>
        <translation>Brak zarejestrowanych incydentów.</translation>
    </message>
    <message>
        <source>No archived incidents.</source>
        <comment>noArchivedIncidents</comment>
        <translation>Archiwum incydentów jest puste.</translation>
    </message>
    <message>
        <source>Clear incidents</source>
        <comment>clearIncidents</comment>
        <translation>Wyczyść incydenty</translation>
    </message>
    <message>
        <source>No Internet access</source>
        <comment>incidentNoInternet</comment>
        <translation>Brak dostępu do internetu</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <comment>incidentAcknowledged</comment>
        <translation>Zapoznanie potwierdzone</translation>
    </message>
    <message>
        <source>ongoing</source>
        <comment>incidentOngoing</comment>
        <translation>trwa</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <comment>incidentDuration</comment>
        <translation>Czas trwania: %1</translation>
    </message>
    <message>
        <source>Incident actions</source>
        <comment>incidentActions</comment>
        <translation>Działania dla incydentu</translation>
    </message>
    <message>
        <source>Acknowledge incident</source>
        <comment>acknowledgeIncident</comment>
        <translation>Potwierdź zapoznanie</translation>
    </message>
    <message>
        <source>Move to archive</source>
        <comment>moveToArchive</comment>
        <translation>Przenieś do archiwum</translation>
    </message>
    <message>
        <source>Restore from archive</source>
        <comment>restoreFromArchive</comment>
        <translation>Przywróć z archiwum</translation>
    </message>
    <message>
        <source>Delete incident?</source>
        <comment>deleteIncidentTitle</comment>
        <translation>Usunąć incydent?</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <comment>cannotBeUndone</comment>
        <translation>Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <comment>exportCsv</comment>
        <translation>Zapisz do pliku CSV</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <comment>exportSaved</comment>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be saved.</source>
        <comment>exportFailed</comment>
        <translation>Nie udało się zapisać pliku CSV.</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <comment>clearLogs</comment>
        <translation>Wyczyść logi</translation>
    </message>
    <message>
        <source>No log entries.</source>
        <comment>noLogEntries</comment>
        <translation>Brak wpisów w logu.</translation>
    </message>
    <message>
        <source>General</source>
        <comment>sectionGeneral</comment>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Język</translation>
    </message>
    <message>
        <source>System default</source>
        <comment>systemDefault</comment>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <comment>sectionSettingsMonitoring</comment>
        <translation>Monitorowanie</translation>
    </message>
    <message>
        <source>Re-check interval when down (seconds)</source>
        <comment>downRetryLabel</comment>
        <translation>Częstotliwość sprawdzania podczas awarii (sekundy)</translation>
    </message>
    <message>
        <source>Connection timeout (seconds)</source>
        <comment>timeoutLabel</comment>
        <translation>Limit czasu połączenia (sekundy)</translation>
    </message>
    <message>
        <source>Reference servers</source>
        <comment>sectionReferenceServers</comment>
        <translation>Serwery odniesienia</translation>
    </message>
    <message>
        <source>Used to verify Internet connectivity when your service is unreachable. When some of them answer and others do not, the connection is treated as unstable and no service is blamed for an outage.</source>
        <comment>referenceServersExplanation</comment>
        <translation>Służą do weryfikacji łączności z internetem, gdy Twoja usługa jest niedostępna. Gdy część z nich odpowiada, a część nie, połączenie jest uznawane za niestabilne i żadna usługa nie jest obwiniana za awarię.</translation>
    </message>
    <message>
        <source>Add server</source>
        <comment>addServer</comment>
        <translation>Dodaj serwer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <comment>restoreDefaults</comment>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <comment>sectionInternet</comment>
        <translation>Połączenie z internetem</translation>
    </message>
    <message>
        <source>Alert when the Internet is down</source>
        <comment>notifyNoInternet</comment>
        <translation>Powiadamiaj o braku internetu</translation>
    </message>
    <message>
        <source>A separate notification and log entry whenever this device loses Internet access, independently of the monitored services.</source>
        <comment>notifyNoInternetExplanation</comment>
        <translation>Osobne powiadomienie i wpis w logu, gdy urządzenie traci dostęp do internetu — niezależnie od monitorowanych usług.</translation>
    </message>
    <message>
        <source>Record Internet outages as incidents</source>
        <comment>noInternetIncidents</comment>
        <translation>Zapisuj brak internetu jako incydent</translation>
    </message>
    <message>
        <source>Optional: every loss of Internet access is also added to the incident list.</source>
        <comment>noInternetIncidentsExplanation</comment>
        <translation>Opcjonalnie: przerwy w dostępie do internetu trafiają także na listę incydentów.</translation>
    </message>
    <message>
        <source>Information &amp; help</source>
        <comment>sectionInfo</comment>
        <translation>Informacje i pomoc</translation>
    </message>
    <message>
        <source>About the app</source>
        <comment>aboutApp</comment>
        <translation>O aplikacji</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>privacy</comment>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>About the author</source>
        <comment>aboutAuthor</comment>
        <translation>O autorze</translation>
    </message>
    <message>
        <source>App version</source>
        <comment>appVersion</comment>
        <translation>Wersja aplikacji</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>contact</comment>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>To request a new feature or to report bugs or problems with the app, write to:</source>
        <comment>contactRequest</comment>
        <translation>W sprawie aplikacji — zgłoszenia nowej funkcjonalności, błędu lub problemu — napisz na adres e-mail:</translation>
    </message>
    <message>
        <source>Host, IP, or HTTP(S) address</source>
        <comment>serverHostLabel</comment>
        <translation>Host, adres IP lub adres HTTP(S)</translation>
    </message>
    <message>
        <source>This server is already on the list</source>
        <comment>serverAlreadyListed</comment>
        <translation>Ten serwer jest już na liście</translation>
    </message>
    <message>
        <source>What the app is for
Vigilo monitors the availability of TCP network services: servers, routers, websites, printers or any other device listening on a port. Each service is defined by its address (host name or IP address) and port and is checked regularly for reachability.

How checking works
For each service, at the interval you choose, Vigilo attempts a TCP connection. On success the service is marked online and the measured response time in milliseconds is shown in the list.

Failure verification
A failed connection is not reported as an outage at once. First the reference servers (configurable in the settings) are tried to see whether the Internet works. If none of them answers, the problem lies with your own connection: the service gets the &quot;No network&quot; status and is not blamed. If the Internet works, the service is retried once to rule out a momentary blip, and only a second failure marks it as down. Connectivity is verified again after the second failure; when some reference servers answer and others do not, the connection counts as unstable and no service is blamed for the next half minute. A reference server that has never answered is left out of this judgement.

Alarms and notifications
When a service stops responding, Vigilo can show a notification and play a sound, optionally repeated at a chosen interval until you acknowledge the alarm. A service that is down is re-checked more often, at a separate interval set in the settings. When the service returns, the alarm stops and a notification reports the restored connection.

Incidents and log
Every outage becomes an incident with its start, end and total duration; the history is on the Incidents tab. The Logs tab keeps a chronological journal of outages, recoveries, network problems and monitoring start-ups.

Background operation
</source>
        <comment>aboutAppTextBeforeBackground</comment>
        <translation>Do czego służy aplikacja
Vigilo monitoruje dostępność usług sieciowych TCP: serwerów, routerów, stron internetowych, drukarek i wszelkich innych urządzeń nasłuchujących na porcie. Każda usługa jest określona przez adres (nazwę hosta lub adres IP) i port oraz regularnie sprawdzana pod kątem osiągalności.

Jak działa sprawdzanie
Dla każdej usługi, z wybraną przez Ciebie częstotliwością, Vigilo próbuje nawiązać połączenie TCP. Po udanej próbie usługa jest oznaczana jako działająca, a zmierzony czas odpowiedzi w milisekundach pojawia się na liście.

Weryfikacja awarii
Nieudane połączenie nie jest od razu zgłaszane jako awaria. Najpierw sprawdzane są serwery odniesienia (konfigurowalne w ustawieniach), aby ustalić, czy działa internet. Jeśli żaden nie odpowiada, problem leży po stronie Twojego połączenia: usługa otrzymuje status „Brak sieci” i nie jest obwiniana. Jeśli internet działa, usługa jest sprawdzana jeszcze raz, aby wykluczyć chwilowe zakłócenie, i dopiero drugie niepowodzenie oznacza awarię. Po drugim niepowodzeniu łączność jest weryfikowana ponownie; gdy część serwerów odniesienia odpowiada, a część nie, połączenie uznaje się za niestabilne i przez następne pół minuty żadna usługa nie jest obwiniana. Serwer odniesienia, który nigdy nie odpowiedział, jest pomijany w tej ocenie.

Alarmy i powiadomienia
Gdy usługa przestaje odpowiadać, Vigilo może pokazać powiadomienie i odtworzyć dźwięk, opcjonalnie powtarzane z wybraną częstotliwością, aż potwierdzisz alarm. Usługa, która nie działa, jest sprawdzana częściej, z osobną częstotliwością z ustawień. Gdy usługa wróci, alarm ustaje, a powiadomienie informuje o przywróceniu połączenia.

Incydenty i logi
Każda awaria staje się incydentem z początkiem, końcem i łącznym czasem trwania; historia znajduje się na karcie Incydenty. Karta Logi prowadzi chronologiczny dziennik awarii, powrotów, problemów z siecią i uruchomień monitorowania.

Działanie w tle
</translation>
    </message>
    <message>
        <source>On macOS, closing the window hides the app in the menu bar, where it keeps monitoring.</source>
        <comment>backgroundOperationText</comment>
        <translation>W systemie macOS zamknięcie okna chowa aplikację do paska menu, gdzie monitoruje dalej.</translation>
    </message>
    <message>
        <source>

Watching the connection itself
A separate alert for the loss of Internet access can be turned on in the settings. It is independent of the monitored services and is written to the log but creates no incident; an additional optional switch also puts every such outage on the incident list.

CSV export
The event log and the incident history can each be saved as a CSV file with the download button in the tab&apos;s toolbar; the file opens directly in a spreadsheet.

Data
All data (service configurations, incidents and logs) is stored only locally on your device; the Privacy section has the details.

Contact
To request a new feature or report bugs or problems, write to: %1</source>
        <comment>aboutAppTextAfterBackground</comment>
        <translation>

Obserwacja własnego połączenia
W ustawieniach można włączyć osobny alarm o utracie dostępu do internetu. Działa on niezależnie od monitorowanych usług i jest zapisywany w logu, ale nie tworzy incydentu; dodatkowy, opcjonalny przełącznik umieszcza każdą taką przerwę również na liście incydentów.

Eksport CSV
Dziennik zdarzeń i historię incydentów można zapisać jako plik CSV przyciskiem pobierania na pasku narzędzi karty; plik otwiera się bezpośrednio w arkuszu kalkulacyjnym.

Dane
Wszystkie dane (konfiguracje usług, incydenty i logi) są przechowywane wyłącznie lokalnie na Twoim urządzeniu; szczegóły zawiera sekcja o prywatności.

Kontakt
W sprawie nowej funkcjonalności, błędów lub problemów napisz na adres: %1</translation>
    </message>
    <message>
        <source>1. General Provisions. This document sets out the privacy principles of the Vigilo application (hereinafter the &quot;Application&quot;).

2. No Collection of Personal Data. Apart from the update check described in point 4a, the Application does not collect, process, profile or transmit any personal or usage data, neither to its developer nor to third parties. It contains no analytics, telemetry or tracking of any kind.

3. Local Storage of Data. All data produced by using the Application (service configurations, monitoring settings, incident history and event logs) is stored only in the local storage of the device. The Application never sends it anywhere; it can end up in a backup of the device (for example in the cloud) only if backups are turned on in the operating system.

4. Network Connections. Apart from the update check described in point 4a, the Application&apos;s network connections serve only to verify the availability of the hosts and reference servers defined by the user; no user data is transmitted in them.

5. User Control. The user keeps full and exclusive control over all locally stored data and may delete it at any time within the Application or by uninstalling it.

6. Final Provisions. Apart from the update check described in point 4a, the Application processes no data outside the user&apos;s device. No consent to data processing is required, and the rights of data subjects under the applicable data-protection law, including the GDPR, remain unaffected.</source>
        <comment>privacyPolicyText</comment>
        <translation>1. Postanowienia ogólne. Niniejszy dokument określa zasady prywatności aplikacji Vigilo (zwanej dalej „Aplikacją”).

2. Brak zbierania danych osobowych. Poza sprawdzaniem aktualizacji opisanym w punkcie 4a Aplikacja nie zbiera, nie przetwarza, nie profiluje ani nie przekazuje żadnych danych osobowych ani danych o użytkowaniu — ani swojemu twórcy, ani podmiotom trzecim. Nie zawiera żadnej analityki, telemetrii ani śledzenia.

3. Lokalne przechowywanie danych. Wszystkie dane powstające podczas korzystania z Aplikacji (konfiguracje usług, ustawienia monitorowania, historia incydentów i logi zdarzeń) są przechowywane wyłącznie w pamięci lokalnej urządzenia. Aplikacja nigdzie ich nie wysyła; mogą trafić do kopii zapasowej urządzenia (na przykład w chmurze) tylko wtedy, gdy kopie zapasowe są włączone w systemie operacyjnym.

4. Połączenia sieciowe. Poza sprawdzaniem aktualizacji opisanym w punkcie 4a połączenia sieciowe Aplikacji służą wyłącznie do weryfikacji dostępności hostów i serwerów odniesienia zdefiniowanych przez użytkownika; nie są w nich przesyłane żadne dane użytkownika.

5. Kontrola użytkownika. Użytkownik zachowuje pełną i wyłączną kontrolę nad wszystkimi danymi przechowywanymi lokalnie i może je w każdej chwili usunąć w Aplikacji lub odinstalowując ją.

6. Postanowienia końcowe. Poza sprawdzaniem aktualizacji opisanym w punkcie 4a Aplikacja nie przetwarza żadnych danych poza urządzeniem użytkownika. Zgoda na przetwarzanie danych nie jest wymagana, a prawa osób, których dane dotyczą, wynikające z obowiązującego prawa o ochronie danych, w tym RODO, pozostają nienaruszone.</translation>
    </message>
    <message>
        <source>4a. Update Check (only in versions downloaded from the maker&apos;s website). Versions downloaded directly from the maker&apos;s website, not from an app store, contain a &quot;Check for updates&quot; button. Only when the user clicks it does the Application connect to the maker&apos;s website (%1) to read the number of the newest version. The request contains no user data, only the Application&apos;s version and the name of the operating system. As with any connection, the server sees the device&apos;s IP address and records the request in its access logs, which the web host keeps for security and diagnostic purposes for a period set by its hosting settings; the legal basis is the legitimate interest in a secure website (Article 6(1)(f) GDPR). The Application never performs the check on its own.</source>
        <comment>privacyUpdateCheckPoint</comment>
        <translation>4a. Sprawdzanie aktualizacji (tylko w wersjach pobranych ze strony twórcy). Wersje pobrane bezpośrednio ze strony internetowej twórcy, a nie ze sklepu z aplikacjami, zawierają przycisk „Sprawdź aktualizacje”. Tylko gdy użytkownik go kliknie, Aplikacja łączy się ze stroną twórcy (%1), aby odczytać numer najnowszej wersji. Zapytanie nie zawiera danych użytkownika, jedynie wersję Aplikacji i nazwę systemu operacyjnego. Jak przy każdym połączeniu serwer widzi adres IP urządzenia i zapisuje zapytanie w swoich logach dostępu, które firma hostingowa przechowuje w celach bezpieczeństwa i diagnostyki przez okres wynikający z ustawień hostingu; podstawą prawną jest prawnie uzasadniony interes w zapewnieniu bezpieczeństwa strony (art. 6 ust. 1 lit. f RODO). Aplikacja nigdy nie sprawdza aktualizacji samodzielnie.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <comment>notifActionAcknowledge</comment>
        <translation>Potwierdź</translation>
    </message>
    <message numerus="yes">
        <source>🔔 %n service(s) changed</source>
        <comment>notifBurstTitle</comment>
        <translation>
            <numerusform>🔔 Zmiana w %n usłudze</numerusform>
            <numerusform>🔔 Zmiany w %n usługach</numerusform>
            <numerusform>🔔 Zmiany w %n usługach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>notifBurstBody</comment>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Back</source>
        <comment>backAction</comment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Changes could not be saved (%1). They stay in effect, and Vigilo keeps trying to save them.</source>
        <comment>storeWriteFailed</comment>
        <translation>Nie udało się zapisać zmian (%1). Pozostają w mocy, a Vigilo nadal próbuje je zapisać.</translation>
    </message>
    <message>
        <source>Some stored data could not be read</source>
        <comment>storedDataUnreadableTitle</comment>
        <translation>Nie udało się odczytać części zapisanych danych</translation>
    </message>
    <message>
        <source>Vigilo started without it. The unreadable text was set aside and kept, so nothing is lost:</source>
        <comment>storedDataUnreadableText</comment>
        <translation>Vigilo uruchomiło się bez nich. Nieczytelny tekst odłożono i zachowano, więc nic nie zostało utracone:</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>dismissNotice</comment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>moveServiceUp</comment>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>moveServiceDown</comment>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>connection refused</source>
        <comment>failureRefused</comment>
        <translation>połączenie odrzucone</translation>
    </message>
    <message>
        <source>timed out</source>
        <comment>failureTimedOut</comment>
        <translation>przekroczono limit czasu</translation>
    </message>
    <message>
        <source>name not found</source>
        <comment>failureNameNotFound</comment>
        <translation>nie znaleziono nazwy</translation>
    </message>
    <message>
        <source>no route to host</source>
        <comment>failureNoRoute</comment>
        <translation>brak trasy do hosta</translation>
    </message>
    <message>
        <source>out of resources on this device</source>
        <comment>failureLocalResources</comment>
        <translation>brak zasobów na tym urządzeniu</translation>
    </message>
    <message>
        <source>%1 (reason: %2)</source>
        <comment>logWithReason</comment>
        <translation>%1 (przyczyna: %2)</translation>
    </message>
    <message>
        <source>Available on Linux desktops with XDG autostart</source>
        <comment>autoStartSubtitleLinux</comment>
        <translation>Dostępne na pulpitach Linux z autostartem XDG</translation>
    </message>
    <message>
        <source>On Linux, closing the window hides the app in the system tray, where it keeps monitoring.</source>
        <comment>backgroundOperationTextLinux</comment>
        <translation>W systemie Linux zamknięcie okna chowa aplikację do zasobnika systemowego, gdzie monitoruje dalej.</translation>
    </message>
    <message>
        <source>Update checks are not set up in this build.</source>
        <comment>updateCheckNotConfigured</comment>
        <translation>Sprawdzanie aktualizacji nie jest skonfigurowane w tej wersji.</translation>
    </message>
</context>
</TS>
