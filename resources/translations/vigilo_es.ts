<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>English</source>
        <comment>languageName</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>Show window</source>
        <comment>trayShowWindow</comment>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>trayQuit</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Vigilo is monitoring</source>
        <comment>foregroundNotifTitle</comment>
        <translation>Vigilo está supervisando</translation>
    </message>
    <message numerus="yes">
        <source>Watching %n service(s)</source>
        <comment>foregroundNotifBody</comment>
        <translation>
            <numerusform>Vigilando %n servicio</numerusform>
            <numerusform>Vigilando %n servicios</numerusform>
        </translation>
    </message>
    <message>
        <source>Services</source>
        <comment>navServices</comment>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Incidents</source>
        <comment>navIncidents</comment>
        <translation>Incidentes</translation>
    </message>
    <message>
        <source>Logs</source>
        <comment>navLogs</comment>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>navSettings</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>⚠️ %1 is down</source>
        <comment>notifServiceDownTitle</comment>
        <translation>⚠️ %1 está caído</translation>
    </message>
    <message>
        <source>Cannot connect to %1. Internet connection is working.</source>
        <comment>notifServiceDownBody</comment>
        <translation>No se puede conectar con %1. La conexión a Internet funciona.</translation>
    </message>
    <message>
        <source>✅ %1 is back online</source>
        <comment>notifServiceUpTitle</comment>
        <translation>✅ %1 vuelve a estar en línea</translation>
    </message>
    <message>
        <source>Connection to %1 restored.</source>
        <comment>notifServiceUpBody</comment>
        <translation>Conexión con %1 restablecida.</translation>
    </message>
    <message>
        <source>📡 No Internet access</source>
        <comment>notifInternetLostTitle</comment>
        <translation>📡 Sin acceso a Internet</translation>
    </message>
    <message>
        <source>This device has no Internet connection — the monitored services are not blamed for an outage meanwhile.</source>
        <comment>notifInternetLostBody</comment>
        <translation>Este dispositivo no tiene conexión a Internet; mientras tanto no se culpa de la caída a los servicios supervisados.</translation>
    </message>
    <message>
        <source>✅ Internet is back</source>
        <comment>notifInternetBackTitle</comment>
        <translation>✅ Internet vuelve a funcionar</translation>
    </message>
    <message>
        <source>The Internet connection has been restored.</source>
        <comment>notifInternetBackBody</comment>
        <translation>La conexión a Internet se ha restablecido.</translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>logQuoteOpen</comment>
        <translation>«</translation>
    </message>
    <message>
        <source>&quot;</source>
        <comment>logQuoteClose</comment>
        <translation>»</translation>
    </message>
    <message>
        <source>Service %1 is DOWN — Internet connection verified OK</source>
        <comment>logServiceDown</comment>
        <translation>El servicio %1 está CAÍDO — conexión a Internet verificada correcta</translation>
    </message>
    <message>
        <source>Service %1 is back UP after %2</source>
        <comment>logServiceUp</comment>
        <translation>El servicio %1 vuelve a FUNCIONAR tras %2</translation>
    </message>
    <message>
        <source>Network problem on this device&apos;s side — no Internet access, an unstable connection or a DNS failure (service %1 not blamed)</source>
        <comment>logNetworkDown</comment>
        <translation>Problema de red del lado de este dispositivo — sin acceso a Internet, conexión inestable o fallo de DNS (no es culpa del servicio %1)</translation>
    </message>
    <message>
        <source>Monitoring started</source>
        <comment>logMonitoringStarted</comment>
        <translation>Supervisión iniciada</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <comment>logMonitoringStopped</comment>
        <translation>Supervisión detenida</translation>
    </message>
    <message>
        <source>No Internet access</source>
        <comment>logInternetDown</comment>
        <translation>Sin acceso a Internet</translation>
    </message>
    <message>
        <source>Internet access restored after %1</source>
        <comment>logInternetUp</comment>
        <translation>Acceso a Internet restablecido tras %1</translation>
    </message>
    <message>
        <source>Monitoring of service %1 paused — its ongoing incident was closed after %2</source>
        <comment>logServicePaused</comment>
        <translation>Supervisión del servicio %1 en pausa — el incidente en curso se cerró tras %2</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>csvKind</comment>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Service</source>
        <comment>csvService</comment>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>csvAddress</comment>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>csvStart</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <comment>csvEnd</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration (s)</source>
        <comment>csvDurationSeconds</comment>
        <translation>Duración (s)</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>csvDuration</comment>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <comment>csvOngoing</comment>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <comment>csvAcknowledged</comment>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>Archived</source>
        <comment>csvArchived</comment>
        <translation>Archivada</translation>
    </message>
    <message>
        <source>Date and time</source>
        <comment>csvDateTime</comment>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>csvType</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>csvDescription</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>No Internet access</source>
        <comment>csvNoInternet</comment>
        <translation>Sin acceso a Internet</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>csvYes</comment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <comment>csvNo</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>Launch at system startup</source>
        <comment>autoStartTitle</comment>
        <translation>Abrir al iniciar el sistema</translation>
    </message>
    <message>
        <source>Available on macOS 13 or newer</source>
        <comment>autoStartSubtitle</comment>
        <translation>Disponible en macOS 13 o posterior</translation>
    </message>
    <message>
        <source>The automatic startup setting could not be changed.</source>
        <comment>autoStartError</comment>
        <translation>No se pudo cambiar la configuración de inicio automático.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>updateCheckTitle</comment>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <comment>updateCheckBusy</comment>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Vigilo contacts %1 only when you click this row.</source>
        <comment>updateCheckIdle</comment>
        <translation>Vigilo solo contacta con %1 cuando se pulsa esta fila.</translation>
    </message>
    <message>
        <source>Could not check for updates. Check your Internet connection and try again.</source>
        <comment>updateCheckFailed</comment>
        <translation>No se han podido buscar actualizaciones. Comprueba la conexión a Internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Version %1 is available</source>
        <comment>updateAvailableTitle</comment>
        <translation>La versión %1 está disponible</translation>
    </message>
    <message>
        <source>You are using version %1. The new version can be downloaded from the Vigilo website.</source>
        <comment>updateAvailableContent</comment>
        <translation>Tienes la versión %1. Puedes descargar la nueva versión en el sitio web de Vigilo.</translation>
    </message>
    <message>
        <source>Released on %1.</source>
        <comment>updateReleasedOn</comment>
        <translation>Publicada el %1.</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>updateLater</comment>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Open download page</source>
        <comment>updateOpenDownloadPage</comment>
        <translation>Abrir la página de descarga</translation>
    </message>
    <message>
        <source>Could not open the web browser. The download page is %1</source>
        <comment>updateBrowserFailed</comment>
        <translation>No se ha podido abrir el navegador. Página de descarga: %1</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <comment>updateLatestTitle</comment>
        <translation>Tienes la versión más reciente</translation>
    </message>
    <message>
        <source>Vigilo %1 is the newest version available.</source>
        <comment>updateLatestContent</comment>
        <translation>Vigilo %1 es la versión más reciente disponible.</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>dialogOk</comment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>statusUnknown</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Checking…</source>
        <comment>statusChecking</comment>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Online</source>
        <comment>statusUp</comment>
        <translation>En línea</translation>
    </message>
    <message>
        <source>DOWN</source>
        <comment>statusDown</comment>
        <translation>CAÍDO</translation>
    </message>
    <message>
        <source>No network</source>
        <comment>statusNetworkDown</comment>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>Paused</source>
        <comment>statusPaused</comment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Add service</source>
        <comment>addService</comment>
        <translation>Añadir servicio</translation>
    </message>
    <message>
        <source>List</source>
        <comment>viewModeList</comment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <comment>viewModeIcons</comment>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Sort services</source>
        <comment>sortServices</comment>
        <translation>Ordenar servicios</translation>
    </message>
    <message>
        <source>Manual order</source>
        <comment>sortManual</comment>
        <translation>Orden manual</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>sortName</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last incident</source>
        <comment>sortLastIncident</comment>
        <translation>Último incidente</translation>
    </message>
    <message>
        <source>Ascending</source>
        <comment>sortAscending</comment>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <comment>sortDescending</comment>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Icon size</source>
        <comment>iconSize</comment>
        <translation>Tamaño de iconos</translation>
    </message>
    <message>
        <source>Small</source>
        <comment>iconSizeSmall</comment>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>iconSizeMedium</comment>
        <translation>Mediano</translation>
    </message>
    <message>
        <source>Large</source>
        <comment>iconSizeLarge</comment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <comment>dragToReorder</comment>
        <translation>Arrastra para reordenar</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <comment>lastCheck</comment>
        <translation>Última comprobación: %1</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <comment>latencyMs</comment>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Acknowledge alarm</source>
        <comment>acknowledgeAlarm</comment>
        <translation>Confirmar alarma</translation>
    </message>
    <message>
        <source>No services yet</source>
        <comment>noServicesTitle</comment>
        <translation>Sin servicios</translation>
    </message>
    <message>
        <source>Tap + to add the first service to monitor.</source>
        <comment>noServicesText</comment>
        <translation>Toca + para añadir el primer servicio a supervisar.</translation>
    </message>
    <message>
        <source>Edit service</source>
        <comment>editService</comment>
        <translation>Editar servicio</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>deleteAction</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>sectionConnection</comment>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <comment>nameOptionalLabel</comment>
        <translation>Nombre (opcional)</translation>
    </message>
    <message>
        <source>Host or IP address</source>
        <comment>hostLabel</comment>
        <translation>Host o dirección IP</translation>
    </message>
    <message>
        <source>Port</source>
        <comment>portLabel</comment>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>You can paste an HTTP(S) URL. Only its host is used; the TCP port is set separately above.</source>
        <comment>hostUrlNote</comment>
        <translation>Puede pegar una URL HTTP(S). Solo se usa el host; el puerto TCP se configura por separado arriba.</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <comment>sectionServiceMonitoring</comment>
        <translation>Supervisión</translation>
    </message>
    <message>
        <source>Monitoring enabled</source>
        <comment>monitoringEnabled</comment>
        <translation>Supervisión activada</translation>
    </message>
    <message>
        <source>Check interval (seconds)</source>
        <comment>checkIntervalLabel</comment>
        <translation>Intervalo de comprobación (segundos)</translation>
    </message>
    <message>
        <source>Minimum 5 seconds.</source>
        <comment>minimumFiveSeconds</comment>
        <translation>Mínimo 5 segundos.</translation>
    </message>
    <message>
        <source>Alerts</source>
        <comment>sectionAlerts</comment>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Show notification</source>
        <comment>showNotification</comment>
        <translation>Mostrar notificación</translation>
    </message>
    <message>
        <source>Play sound</source>
        <comment>playSound</comment>
        <translation>Reproducir sonido</translation>
    </message>
    <message>
        <source>Repeat alarm until acknowledged</source>
        <comment>repeatAlarm</comment>
        <translation>Repetir alarma hasta confirmar</translation>
    </message>
    <message>
        <source>Alarm repeat interval (seconds)</source>
        <comment>repeatIntervalLabel</comment>
        <translation>Intervalo de repetición de alarma (segundos)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>cancel</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saving…</source>
        <comment>saving</comment>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Required</source>
        <comment>validationRequired</comment>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Enter a valid host, IP, or HTTP(S) address</source>
        <comment>validationHost</comment>
        <translation>Introduce un host, una IP o una dirección HTTP(S) válida</translation>
    </message>
    <message>
        <source>Enter a port between 1 and 65535</source>
        <comment>validationPort</comment>
        <translation>Introduce un puerto entre 1 y 65535</translation>
    </message>
    <message>
        <source>Enter a value of at least 5</source>
        <comment>validationInterval</comment>
        <translation>Introduce un valor de al menos 5</translation>
    </message>
    <message>
        <source>Could not save the service. Please try again.</source>
        <comment>saveServiceFailed</comment>
        <translation>No se pudo guardar el servicio. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Could not delete the service. Please try again.</source>
        <comment>deleteServiceFailed</comment>
        <translation>No se pudo eliminar el servicio. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Delete service?</source>
        <comment>deleteServiceTitle</comment>
        <translation>¿Eliminar servicio?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and its incident history will be removed.</source>
        <comment>deleteServiceConfirm</comment>
        <translation>«%1» y su historial de incidentes se eliminarán.</translation>
    </message>
    <message>
        <source>Current</source>
        <comment>tabCurrent</comment>
        <translation>Actuales</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>tabArchive</comment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>No incidents recorded.</source>
        <comment>noIncidents</comment>
        <translation>No hay incidentes registrados.</translation>
    </message>
    <message>
        <source>No archived incidents.</source>
        <comment>noArchivedIncidents</comment>
        <translation>No hay incidentes archivados.</translation>
    </message>
    <message>
        <source>Clear incidents</source>
        <comment>clearIncidents</comment>
        <translation>Borrar incidentes</translation>
    </message>
    <message>
        <source>No Internet access</source>
        <comment>incidentNoInternet</comment>
        <translation>Sin acceso a Internet</translation>
    </message>
    <message>
        <source>Acknowledged</source>
        <comment>incidentAcknowledged</comment>
        <translation>Revisado</translation>
    </message>
    <message>
        <source>ongoing</source>
        <comment>incidentOngoing</comment>
        <translation>en curso</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <comment>incidentDuration</comment>
        <translation>Duración: %1</translation>
    </message>
    <message>
        <source>Incident actions</source>
        <comment>incidentActions</comment>
        <translation>Acciones del incidente</translation>
    </message>
    <message>
        <source>Acknowledge incident</source>
        <comment>acknowledgeIncident</comment>
        <translation>Marcar como revisado</translation>
    </message>
    <message>
        <source>Move to archive</source>
        <comment>moveToArchive</comment>
        <translation>Mover al archivo</translation>
    </message>
    <message>
        <source>Restore from archive</source>
        <comment>restoreFromArchive</comment>
        <translation>Restaurar del archivo</translation>
    </message>
    <message>
        <source>Delete incident?</source>
        <comment>deleteIncidentTitle</comment>
        <translation>¿Eliminar incidente?</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <comment>cannotBeUndone</comment>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <comment>exportCsv</comment>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <comment>exportSaved</comment>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>The CSV file could not be saved.</source>
        <comment>exportFailed</comment>
        <translation>No se ha podido guardar el archivo CSV.</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <comment>clearLogs</comment>
        <translation>Borrar registros</translation>
    </message>
    <message>
        <source>No log entries.</source>
        <comment>noLogEntries</comment>
        <translation>No hay entradas de registro.</translation>
    </message>
    <message>
        <source>General</source>
        <comment>sectionGeneral</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>language</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <comment>systemDefault</comment>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <comment>sectionSettingsMonitoring</comment>
        <translation>Monitorización</translation>
    </message>
    <message>
        <source>Re-check interval when down (seconds)</source>
        <comment>downRetryLabel</comment>
        <translation>Intervalo de comprobación durante la caída (segundos)</translation>
    </message>
    <message>
        <source>Connection timeout (seconds)</source>
        <comment>timeoutLabel</comment>
        <translation>Tiempo de espera de conexión (segundos)</translation>
    </message>
    <message>
        <source>Reference servers</source>
        <comment>sectionReferenceServers</comment>
        <translation>Servidores de referencia</translation>
    </message>
    <message>
        <source>Used to verify Internet connectivity when your service is unreachable. When some of them answer and others do not, the connection is treated as unstable and no service is blamed for an outage.</source>
        <comment>referenceServersExplanation</comment>
        <translation>Sirven para verificar la conexión a Internet cuando su servicio no responde. Si unos contestan y otros no, la conexión se considera inestable y no se culpa de la caída a ningún servicio.</translation>
    </message>
    <message>
        <source>Add server</source>
        <comment>addServer</comment>
        <translation>Añadir servidor</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <comment>restoreDefaults</comment>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Internet connection</source>
        <comment>sectionInternet</comment>
        <translation>Conexión a Internet</translation>
    </message>
    <message>
        <source>Alert when the Internet is down</source>
        <comment>notifyNoInternet</comment>
        <translation>Avisar cuando no haya Internet</translation>
    </message>
    <message>
        <source>A separate notification and log entry whenever this device loses Internet access, independently of the monitored services.</source>
        <comment>notifyNoInternetExplanation</comment>
        <translation>Una notificación y una entrada de registro propias cuando este dispositivo pierde el acceso a Internet, con independencia de los servicios supervisados.</translation>
    </message>
    <message>
        <source>Record Internet outages as incidents</source>
        <comment>noInternetIncidents</comment>
        <translation>Registrar los cortes de Internet como incidencias</translation>
    </message>
    <message>
        <source>Optional: every loss of Internet access is also added to the incident list.</source>
        <comment>noInternetIncidentsExplanation</comment>
        <translation>Opcional: cada pérdida de acceso a Internet se añade también a la lista de incidencias.</translation>
    </message>
    <message>
        <source>Information &amp; help</source>
        <comment>sectionInfo</comment>
        <translation>Información y ayuda</translation>
    </message>
    <message>
        <source>About the app</source>
        <comment>aboutApp</comment>
        <translation>Acerca de la aplicación</translation>
    </message>
    <message>
        <source>Privacy</source>
        <comment>privacy</comment>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>About the author</source>
        <comment>aboutAuthor</comment>
        <translation>Sobre el autor</translation>
    </message>
    <message>
        <source>App version</source>
        <comment>appVersion</comment>
        <translation>Versión de la aplicación</translation>
    </message>
    <message>
        <source>Contact</source>
        <comment>contact</comment>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>To request a new feature or to report bugs or problems with the app, write to:</source>
        <comment>contactRequest</comment>
        <translation>Para solicitar una nueva funcionalidad o informar de errores o problemas con la aplicación, escribe a:</translation>
    </message>
    <message>
        <source>Host, IP, or HTTP(S) address</source>
        <comment>serverHostLabel</comment>
        <translation>Host, IP o dirección HTTP(S)</translation>
    </message>
    <message>
        <source>This server is already on the list</source>
        <comment>serverAlreadyListed</comment>
        <translation>Este servidor ya está en la lista</translation>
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
        <translation>Para qué sirve la aplicación
Vigilo supervisa la disponibilidad de servicios de red TCP: servidores, routers, sitios web, impresoras o cualquier otro dispositivo que escuche en un puerto. Cada servicio se define por su dirección (nombre de host o dirección IP) y su puerto, y se comprueba periódicamente si está accesible.

Cómo se comprueba
Para cada servicio, con el intervalo que elijas, Vigilo intenta una conexión TCP. Si lo consigue, el servicio se marca como en línea y el tiempo de respuesta medido en milisegundos se muestra en la lista.

Verificación de fallos
Una conexión fallida no se notifica de inmediato como caída. Primero se consultan los servidores de referencia (configurables en los ajustes) para ver si Internet funciona. Si ninguno responde, el problema está en tu propia conexión: el servicio recibe el estado «Sin red» y no se le culpa. Si Internet funciona, el servicio se vuelve a probar una vez para descartar un fallo momentáneo, y solo un segundo fallo lo marca como caído. Tras el segundo fallo se vuelve a verificar la conectividad; si algunos servidores de referencia responden y otros no, la conexión se considera inestable y durante el siguiente medio minuto no se culpa a ningún servicio. Un servidor de referencia que nunca ha respondido queda fuera de esta valoración.

Alarmas y notificaciones
Cuando un servicio deja de responder, Vigilo puede mostrar una notificación y reproducir un sonido, opcionalmente repetidos con el intervalo elegido hasta que confirmes la alarma. Un servicio caído se comprueba con más frecuencia, con un intervalo propio definido en los ajustes. Cuando el servicio vuelve, la alarma se detiene y una notificación informa de que la conexión se ha restablecido.

Incidentes y registro
Cada caída se convierte en un incidente con inicio, fin y duración total; el historial está en la pestaña Incidentes. La pestaña Registros guarda un diario cronológico de caídas, recuperaciones, problemas de red e inicios de la supervisión.

Funcionamiento en segundo plano
</translation>
    </message>
    <message>
        <source>On macOS, closing the window hides the app in the menu bar, where it keeps monitoring.</source>
        <comment>backgroundOperationText</comment>
        <translation>En macOS, al cerrar la ventana la aplicación pasa a la barra de menús y sigue supervisando.</translation>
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

Vigilancia de la propia conexión
En los ajustes se puede activar un aviso propio para la pérdida del acceso a Internet. Es independiente de los servicios supervisados y se anota en el registro, pero no crea ningún incidente; un interruptor adicional opcional añade además cada una de esas caídas a la lista de incidentes.

Exportación CSV
El registro de eventos y el historial de incidentes se pueden guardar cada uno como archivo CSV con el botón de descarga de la barra de herramientas de la pestaña; el archivo se abre directamente en una hoja de cálculo.

Datos
Todos los datos (configuración de los servicios, incidentes y registros) se guardan solo localmente en tu dispositivo; la sección de privacidad ofrece los detalles.

Contacto
Para solicitar una nueva funcionalidad o informar de errores o problemas, escribe a: %1</translation>
    </message>
    <message>
        <source>1. General Provisions. This document sets out the privacy principles of the Vigilo application (hereinafter the &quot;Application&quot;).

2. No Collection of Personal Data. Apart from the update check described in point 4a, the Application does not collect, process, profile or transmit any personal or usage data, neither to its developer nor to third parties. It contains no analytics, telemetry or tracking of any kind.

3. Local Storage of Data. All data produced by using the Application (service configurations, monitoring settings, incident history and event logs) is stored only in the local storage of the device. The Application never sends it anywhere; it can end up in a backup of the device (for example in the cloud) only if backups are turned on in the operating system.

4. Network Connections. Apart from the update check described in point 4a, the Application&apos;s network connections serve only to verify the availability of the hosts and reference servers defined by the user; no user data is transmitted in them.

5. User Control. The user keeps full and exclusive control over all locally stored data and may delete it at any time within the Application or by uninstalling it.

6. Final Provisions. Apart from the update check described in point 4a, the Application processes no data outside the user&apos;s device. No consent to data processing is required, and the rights of data subjects under the applicable data-protection law, including the GDPR, remain unaffected.</source>
        <comment>privacyPolicyText</comment>
        <translation>1. Disposiciones generales. Este documento establece los principios de privacidad de la aplicación Vigilo (en adelante, la «Aplicación»).

2. Sin recopilación de datos personales. Salvo la búsqueda de actualizaciones del punto 4a, la Aplicación no recopila, trata, perfila ni transmite datos personales ni de uso, ni a su desarrollador ni a terceros. No contiene analítica, telemetría ni seguimiento de ningún tipo.

3. Almacenamiento local de los datos. Todos los datos generados al usar la Aplicación (configuración de los servicios, ajustes de supervisión, historial de incidentes y registros de eventos) se guardan únicamente en el almacenamiento local del dispositivo. La Aplicación nunca los envía a ninguna parte; solo pueden acabar en una copia de seguridad del dispositivo (por ejemplo, en la nube) si las copias de seguridad están activadas en el sistema operativo.

4. Conexiones de red. Salvo la búsqueda de actualizaciones del punto 4a, las conexiones de red de la Aplicación sirven únicamente para verificar la disponibilidad de los hosts y servidores de referencia definidos por el usuario; en ellas no se transmite ningún dato del usuario.

5. Control del usuario. El usuario conserva el control pleno y exclusivo sobre todos los datos guardados localmente y puede eliminarlos en cualquier momento desde la Aplicación o desinstalándola.

6. Disposiciones finales. Salvo la búsqueda de actualizaciones del punto 4a, la Aplicación no trata ningún dato fuera del dispositivo del usuario. No se requiere consentimiento para el tratamiento de datos, y los derechos de los interesados conforme a la legislación de protección de datos aplicable, incluido el RGPD, no se ven afectados.</translation>
    </message>
    <message>
        <source>4a. Update Check (only in versions downloaded from the maker&apos;s website). Versions downloaded directly from the maker&apos;s website, not from an app store, contain a &quot;Check for updates&quot; button. Only when the user clicks it does the Application connect to the maker&apos;s website (%1) to read the number of the newest version. The request contains no user data, only the Application&apos;s version and the name of the operating system. As with any connection, the server sees the device&apos;s IP address and records the request in its access logs, which the web host keeps for security and diagnostic purposes for a period set by its hosting settings; the legal basis is the legitimate interest in a secure website (Article 6(1)(f) GDPR). The Application never performs the check on its own.</source>
        <comment>privacyUpdateCheckPoint</comment>
        <translation>4a. Búsqueda de actualizaciones (solo en las versiones descargadas del sitio web del fabricante). Las versiones descargadas directamente del sitio web del fabricante, y no de una tienda de aplicaciones, incluyen el botón «Buscar actualizaciones». Solo cuando el usuario lo pulsa, la Aplicación se conecta al sitio web del fabricante (%1) para leer el número de la versión más reciente. La solicitud no contiene datos del usuario, solo la versión de la Aplicación y el nombre del sistema operativo. Como en cualquier conexión, el servidor ve la dirección IP del dispositivo y anota la solicitud en sus registros de acceso, que el proveedor de alojamiento conserva con fines de seguridad y diagnóstico durante el plazo fijado por su configuración; la base jurídica es el interés legítimo en un sitio web seguro (artículo 6, apartado 1, letra f, del RGPD). La Aplicación nunca realiza la comprobación por sí sola.</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <comment>notifActionAcknowledge</comment>
        <translation>Confirmar</translation>
    </message>
    <message numerus="yes">
        <source>🔔 %n service(s) changed</source>
        <comment>notifBurstTitle</comment>
        <translation>
            <numerusform>🔔 %n servicio ha cambiado</numerusform>
            <numerusform>🔔 %n servicios han cambiado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>notifBurstBody</comment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Back</source>
        <comment>backAction</comment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Changes could not be saved (%1). They stay in effect, and Vigilo keeps trying to save them.</source>
        <comment>storeWriteFailed</comment>
        <translation>No se pudieron guardar los cambios (%1). Siguen vigentes y Vigilo sigue intentando guardarlos.</translation>
    </message>
    <message>
        <source>Some stored data could not be read</source>
        <comment>storedDataUnreadableTitle</comment>
        <translation>No se pudieron leer algunos datos guardados</translation>
    </message>
    <message>
        <source>Vigilo started without it. The unreadable text was set aside and kept, so nothing is lost:</source>
        <comment>storedDataUnreadableText</comment>
        <translation>Vigilo se inició sin ellos. El texto ilegible se apartó y se conservó, así que no se pierde nada:</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <comment>dismissNotice</comment>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>moveServiceUp</comment>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>moveServiceDown</comment>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>connection refused</source>
        <comment>failureRefused</comment>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>timed out</source>
        <comment>failureTimedOut</comment>
        <translation>tiempo de espera agotado</translation>
    </message>
    <message>
        <source>name not found</source>
        <comment>failureNameNotFound</comment>
        <translation>nombre no encontrado</translation>
    </message>
    <message>
        <source>no route to host</source>
        <comment>failureNoRoute</comment>
        <translation>sin ruta al host</translation>
    </message>
    <message>
        <source>out of resources on this device</source>
        <comment>failureLocalResources</comment>
        <translation>recursos de este dispositivo agotados</translation>
    </message>
    <message>
        <source>%1 (reason: %2)</source>
        <comment>logWithReason</comment>
        <translation>%1 (motivo: %2)</translation>
    </message>
    <message>
        <source>Available on Linux desktops with XDG autostart</source>
        <comment>autoStartSubtitleLinux</comment>
        <translation>Disponible en escritorios Linux con inicio automático XDG</translation>
    </message>
    <message>
        <source>On Linux, closing the window hides the app in the system tray, where it keeps monitoring.</source>
        <comment>backgroundOperationTextLinux</comment>
        <translation>En Linux, al cerrar la ventana la aplicación pasa a la bandeja del sistema y sigue supervisando.</translation>
    </message>
    <message>
        <source>Update checks are not set up in this build.</source>
        <comment>updateCheckNotConfigured</comment>
        <translation>La búsqueda de actualizaciones no está configurada en esta compilación.</translation>
    </message>
</context>
</TS>
