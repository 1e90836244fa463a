<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>English</source>
        <comment>languageName</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Show window</source>
        <comment>trayShowWindow</comment>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>trayQuit</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Vigilo is monitoring</source>
        <comment>foregroundNotifTitle</comment>
        <translation>Vigilo überwacht</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n service(s)</source>
        <comment>foregroundNotifBody</comment>
        <translation>
            <numerusform>%n Dienst wird überwacht</numerusform>
            <numerusform>%n Dienste werden überwacht</numerusform>
        </translation>
    </message>
    <message>
        <source>Services</source>
        <comment>navServices</comment>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Incidents</source>
        <comment>navIncidents</comment>
        <translation>Vorfälle</translation>
    </message>
    <message>
        <source>Logs</source>
        <comment>navLogs</comment>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>navSettings</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>⚠️ %1 is down</source>
        <comment>notifServiceDownTitle</comment>
        <translation>⚠️ %1 ist ausgefallen</translation>
    </message>
    <message>
        <source>Cannot connect to %1. Internet connection is working.</source>
        <comment>notifServiceDownBody</comment>
        <translation>Keine Verbindung zu %1 möglich. Die Internetverbindung funktioniert.</translation>
    </message>
    <message>
        <source>✅ %1 is back online</source>
        <comment>notifServiceUpTitle</comment>
        <translation>✅ %1 ist wieder online</translation>
    </message>
    <message>
        <source>Connection to %1 restored.</source>
        <comment>notifServiceUpBody</comment>
        <translation>Verbindung zu %1 wiederhergestellt.</translation>
    </message>
    <message>
        <source>📡 No Internet access</source>
        <comment>notifInternetLostTitle</comment>
        <translation>📡 Kein Internetzugang</translation>
    </message>
    <message>
        <source>This device has no Internet connection — the monitored services are not blamed for an outage meanwhile.</source>
        <comment>notifInternetLostBody</comment>
        <translation>Dieses Gerät hat keine Internetverbindung – die überwachten Dienste werden währenddessen nicht als ausgefallen gewertet.</translation>
    </message>
    <message>
        <source>✅ Internet is back</source>
        <comment>notifInternetBackTitle</comment>
        <translation>✅ Internet ist wieder da</translation>
    </message>
    <message>
        <source>The Internet connection has been restored.</source>
        <comment>notifInternetBackBody</comment>
        <translation>Die Internetverbindung wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>logQuoteOpen</comment>
        <translation>„</translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>logQuoteClose</comment>
        <translation>“</translation>
    </message>
    <message>
        <source>Service %1 is DOWN — Internet connection verified OK</source>
        <comment>logServiceDown</comment>
        <translation>Dienst %1 ist AUSGEFALLEN — Internetverbindung als funktionierend verifiziert</translation>
    </message>
    <message>
        <source>Service %1 is back UP after %2</source>
        <comment>logServiceUp</comment>
        <translation>Dienst %1 ist nach %2 wieder ERREICHBAR</translation>
    </message>
    <message>
        <source>Network problem on this device&apos;s side — no Internet access, an unstable connection or a DNS failure (service %1 not blamed)</source>
        <comment>logNetworkDown</comment>
        <translation>Netzwerkproblem aufseiten dieses Geräts — kein Internet, instabile Verbindung oder DNS-Fehler (kein Problem des Dienstes %1)</translation>
    </message>
    <message>
        <source>Monitoring started</source>
        <comment>logMonitoringStarted</comment>
        <translation>Überwachung gestartet</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <comment>logMonitoringStopped</comment>
        <translation>Überwachung gestoppt</translation>
    </message>
    <message>
        <source>No Internet access</source>
        <comment>logInternetDown</comment>
        <translation>Kein Internetzugang</translation>
    </message>
    <message>
        <source>Internet access restored after %1</source>
        <comment>logInternetUp</comment>
        <translation>Internetzugang nach %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Monitoring of service %1 paused — its ongoing incident was closed after %2</source>
        <comment>logServicePaused</comment>
        <translation>Überwachung des Dienstes %1 pausiert — der laufende Vorfall wurde nach %2 geschlossen</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>csvKind</comment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Service</source>
        <comment>csvService</comment>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>csvAddress</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>csvStart</comment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <comment>csvEnd</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <comment>csvDurationSeconds</comment>
        <translation>Dauer (s)</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>csvDuration</comment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <comment>csvOngoing</comment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <comment>csvAcknowledged</comment>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>csvArchived</comment>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Date and time</source>
        <comment>csvDateTime</comment>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>csvType</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>csvDescription</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>No Internet access</source>
        <comment>csvNoInternet</comment>
        <translation>Kein Internetzugang</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>csvYes</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>csvNo</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Launch at system startup</source>
        <comment>autoStartTitle</comment>
        <translation>Beim Systemstart öffnen</translation>
    </message>
    <message>
        <source>Available on macOS 13 or newer</source>
        <comment>autoStartSubtitle</comment>
        <translation>Verfügbar unter macOS 13 oder neuer</translation>
    </message>
    <message>
        <source>The automatic startup setting could not be changed.</source>
        <comment>autoStartError</comment>
        <translation>Die Autostart-Einstellung konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>updateCheckTitle</comment>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <comment>updateCheckBusy</comment>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Vigilo contacts %1 only when you click this row.</source>
        <comment>updateCheckIdle</comment>
        <translation>Vigilo kontaktiert %1 nur, wenn diese Zeile angeklickt wird.</translation>
    </message>
    <message>
        <source>Could not check for updates. Check your Internet connection and try again.</source>
        <comment>updateCheckFailed</comment>
        <translation>Die Suche nach Updates ist fehlgeschlagen. Bitte die Internetverbindung prüfen und es erneut versuchen.</translation>
    </message>
    <message>
        <source>Version %1 is available</source>
        <comment>updateAvailableTitle</comment>
        <translation>Version %1 ist verfügbar</translation>
    </message>
    <message>
        <source>You are using version %1. The new version can be downloaded from the Vigilo website.</source>
        <comment>updateAvailableContent</comment>
        <translation>Installiert ist Version %1. Die neue Version steht auf der Website von Vigilo zum Download bereit.</translation>
    </message>
    <message>
        <source>Released on %1.</source>
        <comment>updateReleasedOn</comment>
        <translation>Veröffentlicht am %1.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>updateLater</comment>
        <translation>Später</translation>
    </message>
    <message>
        <source>Open download page</source>
        <comment>updateOpenDownloadPage</comment>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message>
        <source>Could not open the web browser. The download page is %1</source>
        <comment>updateBrowserFailed</comment>
        <translation>Der Webbrowser konnte nicht geöffnet werden. Download-Seite: %1</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <comment>updateLatestTitle</comment>
        <translation>Die neueste Version ist installiert</translation>
    </message>
    <message>
        <source>Vigilo %1 is the newest version available.</source>
        <comment>updateLatestContent</comment>
        <translation>Vigilo %1 ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>dialogOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>statusUnknown</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Checking…</source>
        <comment>statusChecking</comment>
        <translation>Prüfe…</translation>
    </message>
    <message>
        <source>Online</source>
        <comment>statusUp</comment>
        <translation>Online</translation>
    </message>
    <message>
        <source>DOWN</source>
        <comment>statusDown</comment>
        <translation>AUSGEFALLEN</translation>
    </message>
    <message>
        <source>No network</source>
        <comment>statusNetworkDown</comment>
        <translation>Kein Netz</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>statusPaused</comment>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Add service</source>
        <comment>addService</comment>
        <translation>Dienst hinzufügen</translation>
    </message>
    <message>
        <source>List</source>
        <comment>viewModeList</comment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <comment>viewModeIcons</comment>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Sort services</source>
        <comment>sortServices</comment>
        <translation>Dienste sortieren</translation>
    </message>
    <message>
        <source>Manual order</source>
        <comment>sortManual</comment>
        <translation>Manuelle Reihenfolge</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>sortName</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last incident</source>
        <comment>sortLastIncident</comment>
        <translation>Letzter Vorfall</translation>
    </message>
    <message>
        <source>Ascending</source>
        <comment>sortAscending</comment>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <comment>sortDescending</comment>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>Icon size</source>
        <comment>iconSize</comment>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Small</source>
        <comment>iconSizeSmall</comment>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>iconSizeMedium</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <comment>iconSizeLarge</comment>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <comment>dragToReorder</comment>
        <translation>Zum Umsortieren ziehen</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <comment>lastCheck</comment>
        <translation>Letzte Prüfung: %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>latencyMs</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Acknowledge alarm</source>
        <comment>acknowledgeAlarm</comment>
        <translation>Alarm bestätigen</translation>
    </message>
    <message>
        <source>No services yet</source>
        <comment>noServicesTitle</comment>
        <translation>Noch keine Dienste</translation>
    </message>
    <message>
        <source>Tap + to add the first service to monitor.</source>
        <comment>noServicesText</comment>
        <translation>Tippe auf +, um den ersten zu überwachenden Dienst hinzuzufügen.</translation>
    </message>
    <message>
        <source>Edit service</source>
        <comment>editService</comment>
        <translation>Dienst bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>deleteAction</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>sectionConnection</comment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <comment>nameOptionalLabel</comment>
        <translation>Name (optional)</translation>
    </message>
    <message>
        <source>Host or IP address</source>
        <comment>hostLabel</comment>
        <translation>Host oder IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>portLabel</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>You can paste an HTTP(S) URL. Only its host is used; the TCP port is set separately above.</source>
        <comment>hostUrlNote</comment>
        <translation>Sie können eine HTTP(S)-URL einfügen. Nur der Host wird verwendet; den TCP-Port legen Sie oben separat fest.</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <comment>sectionServiceMonitoring</comment>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Monitoring enabled</source>
        <comment>monitoringEnabled</comment>
        <translation>Überwachung aktiviert</translation>
    </message>
    <message>
        <source>Check interval (seconds)</source>
        <comment>checkIntervalLabel</comment>
        <translation>Prüfintervall (Sekunden)</translation>
    </message>
    <message>
        <source>Minimum 5 seconds.</source>
        <comment>minimumFiveSeconds</comment>
        <translation>Mindestens 5 Sekunden.</translation>
    </message>
    <message>
        <source>Alerts</source>
        <comment>sectionAlerts</comment>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Show notification</source>
        <comment>showNotification</comment>
        <translation>Benachrichtigung anzeigen</translation>
    </message>
    <message>
        <source>Play sound</source>
        <comment>playSound</comment>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Repeat alarm until acknowledged</source>
        <comment>repeatAlarm</comment>
        <translation>Alarm bis zur Bestätigung wiederholen</translation>
    </message>
    <message>
        <source>Alarm repeat interval (seconds)</source>
        <comment>repeatIntervalLabel</comment>
        <translation>Alarm-Wiederholungsintervall (Sekunden)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>saving</comment>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Required</source>
        <comment>validationRequired</comment>
        <translation>Pflichtfeld</translation>
    </message>
    <message>
        <source>Enter a valid host, IP, or HTTP(S) address</source>
        <comment>validationHost</comment>
        <translation>Gib einen gültigen Host, eine IP- oder HTTP(S)-Adresse ein</translation>
    </message>
    <message>
        <source>Enter a port between 1 and 65535</source>
        <comment>validationPort</comment>
        <translation>Gib einen Port zwischen 1 und 65535 ein</translation>
    </message>
    <message>
        <source>Enter a value of at least 5</source>
        <comment>validationInterval</comment>
        <translation>Gib einen Wert von mindestens 5 ein</translation>
    </message>
    <message>
        <source>Could not save the service. Please try again.</source>
        <comment>saveServiceFailed</comment>
        <translation>Der Dienst konnte nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not delete the service. Please try again.</source>
        <comment>deleteServiceFailed</comment>
        <translation>Der Dienst konnte nicht gelöscht werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Delete service?</source>
        <comment>deleteServiceTitle</comment>
        <translation>Dienst löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its incident history will be removed.</source>
        <comment>deleteServiceConfirm</comment>
        <translation>„%1“ und der Vorfallsverlauf werden gelöscht.</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>tabCurrent</comment>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>tabArchive</comment>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>No incidents recorded.</source>
        <comment>noIncidents</comment>
        <translation>Keine Vorfälle aufgezeichnet.</translation>
    </message>
    <message>
        <source>No archived incidents.</source>
        <comment>noArchivedIncidents</comment>
        <translation>Keine archivierten Vorfälle.</translation>
    </message>
    <message>
        <source>Clear incidents</source>
        <comment>clearIncidents</comment>
        <translation>Vorfälle löschen</translation>
    </message>
    <message>
        <source>No Internet access</source>
        <comment>incidentNoInternet</comment>
        <translation>Kein Internetzugang</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <comment>incidentAcknowledged</comment>
        <translation>Kenntnisnahme bestätigt</translation>
    </message>
    <message>
        <source>ongoing</source>
        <comment>incidentOngoing</comment>
        <translation>laufend</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <comment>incidentDuration</comment>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Incident actions</source>
        <comment>incidentActions</comment>
        <translation>Vorfallsaktionen</translation>
    </message>
    <message>
        <source>Acknowledge incident</source>
        <comment>acknowledgeIncident</comment>
        <translation>Kenntnisnahme bestätigen</translation>
    </message>
    <message>
        <source>Move to archive</source>
        <comment>moveToArchive</comment>
        <translation>Ins Archiv verschieben</translation>
    </message>
    <message>
        <source>Restore from archive</source>
        <comment>restoreFromArchive</comment>
        <translation>Aus Archiv wiederherstellen</translation>
    </message>
    <message>
        <source>Delete incident?</source>
        <comment>deleteIncidentTitle</comment>
        <translation>Vorfall löschen?</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <comment>cannotBeUndone</comment>
        <translation>Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <comment>exportCsv</comment>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <comment>exportSaved</comment>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>The CSV file could not be saved.</source>
        <comment>exportFailed</comment>
        <translation>Die CSV-Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <comment>clearLogs</comment>
        <translation>Protokolle löschen</translation>
    </message>
    <message>
        <source>No log entries.</source>
        <comment>noLogEntries</comment>
        <translation>Keine Protokolleinträge.</translation>
    </message>
    <message>
        <source>General</source>
        <comment>sectionGeneral</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <comment>systemDefault</comment>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <comment>sectionSettingsMonitoring</comment>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Re-check interval when down (seconds)</source>
        <comment>downRetryLabel</comment>
        <translation>Prüfintervall bei Ausfall (Sekunden)</translation>
    </message>
    <message>
        <source>Connection timeout (seconds)</source>
        <comment>timeoutLabel</comment>
        <translation>Verbindungs-Timeout (Sekunden)</translation>
    </message>
    <message>
        <source>Reference servers</source>
        <comment>sectionReferenceServers</comment>
        <translation>Referenzserver</translation>
    </message>
    <message>
        <source>Used to verify Internet connectivity when your service is unreachable. When some of them answer and others do not, the connection is treated as unstable and no service is blamed for an outage.</source>
        <comment>referenceServersExplanation</comment>
        <translation>Dienen der Prüfung der Internetverbindung, wenn Ihr Dienst nicht erreichbar ist. Antwortet ein Teil von ihnen und ein Teil nicht, gilt die Verbindung als instabil und kein Dienst wird als ausgefallen gewertet.</translation>
    </message>
    <message>
        <source>Add server</source>
        <comment>addServer</comment>
        <translation>Server hinzufügen</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <comment>restoreDefaults</comment>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <comment>sectionInternet</comment>
        <translation>Internetverbindung</translation>
    </message>
    <message>
        <source>Alert when the Internet is down</source>
        <comment>notifyNoInternet</comment>
        <translation>Bei fehlendem Internet benachrichtigen</translation>
    </message>
    <message>
        <source>A separate notification and log entry whenever this device loses Internet access, independently of the monitored services.</source>
        <comment>notifyNoInternetExplanation</comment>
        <translation>Eine eigene Benachrichtigung und ein Protokolleintrag, sobald dieses Gerät den Internetzugang verliert – unabhängig von den überwachten Diensten.</translation>
    </message>
    <message>
        <source>Record Internet outages as incidents</source>
        <comment>noInternetIncidents</comment>
        <translation>Internetausfälle als Vorfall erfassen</translation>
    </message>
    <message>
        <source>Optional: every loss of Internet access is also added to the incident list.</source>
        <comment>noInternetIncidentsExplanation</comment>
        <translation>Optional: Jeder Ausfall der Internetverbindung wird zusätzlich in die Vorfallliste aufgenommen.</translation>
    </message>
    <message>
        <source>Information &amp; help</source>
        <comment>sectionInfo</comment>
        <translation>Informationen und Hilfe</translation>
    </message>
    <message>
        <source>About the app</source>
        <comment>aboutApp</comment>
        <translation>Über die App</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>privacy</comment>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>About the author</source>
        <comment>aboutAuthor</comment>
        <translation>Über den Autor</translation>
    </message>
    <message>
        <source>App version</source>
        <comment>appVersion</comment>
        <translation>App-Version</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>contact</comment>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>To request a new feature or to report bugs or problems with the app, write to:</source>
        <comment>contactRequest</comment>
        <translation>Um eine neue Funktion vorzuschlagen oder Fehler bzw. Probleme mit der App zu melden, schreibe an:</translation>
    </message>
    <message>
        <source>Host, IP, or HTTP(S) address</source>
        <comment>serverHostLabel</comment>
        <translation>Host, IP- oder HTTP(S)-Adresse</translation>
    </message>
    <message>
        <source>This server is already on the list</source>
        <comment>serverAlreadyListed</comment>
        <translation>Dieser Server ist bereits in der Liste</translation>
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
        <translation>Wofür die App gedacht ist
Vigilo überwacht die Erreichbarkeit von TCP-Netzwerkdiensten: Server, Router, Websites, Drucker oder jedes andere Gerät, das auf einem Port lauscht. Jeder Dienst wird durch seine Adresse (Hostname oder IP-Adresse) und seinen Port festgelegt und regelmäßig auf Erreichbarkeit geprüft.

Wie geprüft wird
Für jeden Dienst versucht Vigilo im gewählten Intervall eine TCP-Verbindung aufzubauen. Gelingt sie, wird der Dienst als online markiert und die gemessene Antwortzeit in Millisekunden in der Liste angezeigt.

Prüfung von Ausfällen
Eine fehlgeschlagene Verbindung wird nicht sofort als Ausfall gemeldet. Zuerst wird über die Referenzserver (in den Einstellungen änderbar) geprüft, ob das Internet funktioniert. Antwortet keiner von ihnen, liegt das Problem an Ihrer eigenen Verbindung: Der Dienst erhält den Status „Kein Netz“ und wird nicht als ausgefallen gewertet. Funktioniert das Internet, wird der Dienst noch einmal geprüft, um eine kurze Störung auszuschließen, und erst ein zweiter Fehlschlag markiert ihn als ausgefallen. Nach dem zweiten Fehlschlag wird die Verbindung erneut geprüft; antworten einige Referenzserver und andere nicht, gilt die Verbindung als instabil, und für die nächste halbe Minute wird kein Dienst als ausgefallen gewertet. Ein Referenzserver, der noch nie geantwortet hat, bleibt bei dieser Bewertung außen vor.

Alarme und Benachrichtigungen
Reagiert ein Dienst nicht mehr, kann Vigilo eine Benachrichtigung anzeigen und einen Ton abspielen, auf Wunsch in einem gewählten Intervall wiederholt, bis Sie den Alarm bestätigen. Ein ausgefallener Dienst wird häufiger geprüft, mit einem eigenen Intervall aus den Einstellungen. Kehrt der Dienst zurück, endet der Alarm, und eine Benachrichtigung meldet die wiederhergestellte Verbindung.

Vorfälle und Protokoll
Jeder Ausfall wird zu einem Vorfall mit Beginn, Ende und Gesamtdauer; der Verlauf steht im Tab „Vorfälle“. Der Tab „Protokolle“ führt ein chronologisches Journal der Ausfälle, Wiederherstellungen, Netzwerkprobleme und Starts der Überwachung.

Betrieb im Hintergrund
</translation>
    </message>
    <message>
        <source>On macOS, closing the window hides the app in the menu bar, where it keeps monitoring.</source>
        <comment>backgroundOperationText</comment>
        <translation>Unter macOS verschwindet die App beim Schließen des Fensters in die Menüleiste und überwacht dort weiter.</translation>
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

Überwachung der eigenen Verbindung
In den Einstellungen lässt sich ein eigener Alarm für den Verlust des Internetzugangs einschalten. Er ist unabhängig von den überwachten Diensten und wird protokolliert, erzeugt aber keinen Vorfall; ein zusätzlicher, optionaler Schalter nimmt jeden solchen Ausfall auch in die Vorfallliste auf.

CSV-Export
Das Ereignisprotokoll und der Vorfallsverlauf lassen sich jeweils mit der Download-Schaltfläche in der Symbolleiste des Tabs als CSV-Datei speichern; die Datei öffnet sich direkt in einer Tabellenkalkulation.

Daten
Alle Daten (Dienstkonfigurationen, Vorfälle und Protokolle) werden ausschließlich lokal auf Ihrem Gerät gespeichert; Einzelheiten stehen im Abschnitt „Datenschutz“.

Kontakt
Um eine neue Funktion vorzuschlagen oder Fehler bzw. Probleme zu melden, schreiben Sie an: %1</translation>
    </message>
    <message>
        <source>1. General Provisions. This document sets out the privacy principles of the Vigilo application (hereinafter the &quot;Application&quot;).

2. No Collection of Personal Data. Apart from the update check described in point 4a, the Application does not collect, process, profile or transmit any personal or usage data, neither to its developer nor to third parties. It contains no analytics, telemetry or tracking of any kind.

3. Local Storage of Data. All data produced by using the Application (service configurations, monitoring settings, incident history and event logs) is stored only in the local storage of the device. The Application never sends it anywhere; it can end up in a backup of the device (for example in the cloud) only if backups are turned on in the operating system.

4. Network Connections. Apart from the update check described in point 4a, the Application&apos;s network connections serve only to verify the availability of the hosts and reference servers defined by the user; no user data is transmitted in them.

5. User Control. The user keeps full and exclusive control over all locally stored data and may delete it at any time within the Application or by uninstalling it.

6. Final Provisions. Apart from the update check described in point 4a, the Application processes no data outside the user&apos;s device. No consent to data processing is required, and the rights of data subjects under the applicable data-protection law, including the GDPR, remain unaffected.</source>
        <comment>privacyPolicyText</comment>
        <translation>1. Allgemeine Bestimmungen. Dieses Dokument legt die Datenschutzgrundsätze der Anwendung Vigilo (im Folgenden „Anwendung“) fest.

2. Keine Erhebung personenbezogener Daten. Abgesehen von der Update-Prüfung nach Punkt 4a erhebt, verarbeitet, profiliert und übermittelt die Anwendung keine personenbezogenen Daten oder Nutzungsdaten, weder an ihren Entwickler noch an Dritte. Sie enthält keinerlei Analyse-, Telemetrie- oder Tracking-Funktionen.

3. Lokale Speicherung der Daten. Alle bei der Nutzung der Anwendung entstehenden Daten (Dienstkonfigurationen, Überwachungseinstellungen, Vorfallsverlauf und Ereignisprotokolle) werden ausschließlich im lokalen Speicher des Geräts abgelegt. Die Anwendung sendet sie nirgendwohin; in eine Sicherung des Geräts (zum Beispiel in der Cloud) können sie nur gelangen, wenn Sicherungen im Betriebssystem eingeschaltet sind.

4. Netzwerkverbindungen. Abgesehen von der Update-Prüfung nach Punkt 4a dienen die Netzwerkverbindungen der Anwendung ausschließlich der Prüfung der Erreichbarkeit der vom Nutzer festgelegten Hosts und Referenzserver; dabei werden keine Nutzerdaten übertragen.

5. Kontrolle durch den Nutzer. Der Nutzer behält die volle und ausschließliche Kontrolle über alle lokal gespeicherten Daten und kann sie jederzeit in der Anwendung oder durch Deinstallation löschen.

6. Schlussbestimmungen. Abgesehen von der Update-Prüfung nach Punkt 4a verarbeitet die Anwendung keine Daten außerhalb des Geräts des Nutzers. Eine Einwilligung in die Datenverarbeitung ist nicht erforderlich; die Rechte betroffener Personen nach dem geltenden Datenschutzrecht, einschließlich der DSGVO, bleiben unberührt.</translation>
    </message>
    <message>
        <source>4a. Update Check (only in versions downloaded from the maker&apos;s website). Versions downloaded directly from the maker&apos;s website, not from an app store, contain a &quot;Check for updates&quot; button. Only when the user clicks it does the Application connect to the maker&apos;s website (%1) to read the number of the newest version. The request contains no user data, only the Application&apos;s version and the name of the operating system. As with any connection, the server sees the device&apos;s IP address and records the request in its access logs, which the web host keeps for security and diagnostic purposes for a period set by its hosting settings; the legal basis is the legitimate interest in a secure website (Article 6(1)(f) GDPR). The Application never performs the check on its own.</source>
        <comment>privacyUpdateCheckPoint</comment>
        <translation>4a. Update-Prüfung (nur in Versionen von der Website des Herstellers). Versionen, die direkt von der Website des Herstellers und nicht aus einem App-Store geladen wurden, enthalten die Schaltfläche „Nach Updates suchen“. Nur wenn der Nutzer sie anklickt, verbindet sich die Anwendung mit der Website des Herstellers (%1), um die Nummer der neuesten Version abzurufen. Die Anfrage enthält keine Nutzerdaten, nur die Version der Anwendung und den Namen des Betriebssystems. Wie bei jeder Verbindung sieht der Server die IP-Adresse des Geräts und verzeichnet die Anfrage in seinen Zugriffsprotokollen, die der Webhoster zu Sicherheits- und Diagnosezwecken für eine durch seine Hosting-Einstellungen bestimmte Zeit aufbewahrt; Rechtsgrundlage ist das berechtigte Interesse an einer sicheren Website (Art. 6 Abs. 1 lit. f DSGVO). Die Anwendung führt die Prüfung nie von sich aus durch.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <comment>notifActionAcknowledge</comment>
        <translation>Bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>🔔 %n service(s) changed</source>
        <comment>notifBurstTitle</comment>
        <translation>
            <numerusform>🔔 %n Dienst hat sich geändert</numerusform>
            <numerusform>🔔 %n Dienste haben sich geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>notifBurstBody</comment>
        <translation>
            <numerusform>%1 und %n weiterer</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Back</source>
        <comment>backAction</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Changes could not be saved (%1). They stay in effect, and Vigilo keeps trying to save them.</source>
        <comment>storeWriteFailed</comment>
        <translation>Änderungen konnten nicht gespeichert werden (%1). Sie bleiben wirksam, und Vigilo versucht weiter, sie zu speichern.</translation>
    </message>
    <message>
        <source>Some stored data could not be read</source>
        <comment>storedDataUnreadableTitle</comment>
        <translation>Einige gespeicherte Daten konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Vigilo started without it. The unreadable text was set aside and kept, so nothing is lost:</source>
        <comment>storedDataUnreadableText</comment>
        <translation>Vigilo wurde ohne sie gestartet. Der unlesbare Text wurde beiseitegelegt und aufbewahrt, es geht also nichts verloren:</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>dismissNotice</comment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>moveServiceUp</comment>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>moveServiceDown</comment>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>connection refused</source>
        <comment>failureRefused</comment>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>timed out</source>
        <comment>failureTimedOut</comment>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>name not found</source>
        <comment>failureNameNotFound</comment>
        <translation>Name nicht gefunden</translation>
    </message>
    <message>
        <source>no route to host</source>
        <comment>failureNoRoute</comment>
        <translation>kein Weg zum Host</translation>
    </message>
    <message>
        <source>out of resources on this device</source>
        <comment>failureLocalResources</comment>
        <translation>Ressourcen dieses Geräts erschöpft</translation>
    </message>
    <message>
        <source>%1 (reason: %2)</source>
        <comment>logWithReason</comment>
        <translation>%1 (Grund: %2)</translation>
    </message>
    <message>
        <source>Available on Linux desktops with XDG autostart</source>
        <comment>autoStartSubtitleLinux</comment>
        <translation>Verfügbar auf Linux-Desktops mit XDG-Autostart</translation>
    </message>
    <message>
        <source>On Linux, closing the window hides the app in the system tray, where it keeps monitoring.</source>
        <comment>backgroundOperationTextLinux</comment>
        <translation>Unter Linux verschwindet die App beim Schließen des Fensters in den Systembereich der Kontrollleiste und überwacht dort weiter.</translation>
    </message>
    <message>
        <source>Update checks are not set up in this build.</source>
        <comment>updateCheckNotConfigured</comment>
        <translation>Die Suche nach Updates ist in diesem Build nicht eingerichtet.</translation>
    </message>
</context>
</TS>
