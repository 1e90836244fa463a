/*
 * Supplies the Spanish counterparts of the interface, notification, log, CSV and information
 * texts, again as one QString per call with no state kept between calls. Values from the caller
 * are joined on by concatenation and are neither translated nor inflected, so the sentences around
 * them are built to fit a name or duration of whatever form. Only the service count chooses
 * between two word forms, by way of the plural rules. Accented letters stand in the source as they
 * are, while the angle quotation marks are written as Unicode escapes. As in the English texts,
 * the about page is made of three parts in a fixed order, and point 4a of the privacy text has its
 * own method.
 */
#include "l10n/app_localizations_es.h"

#include "l10n/plural_rules.h"

// Spanish texts.

QString AppLocalizationsEs::localeName() const {
    // pluralCategory() receives this code from foregroundNotifBody(), so it decides which plural
    // rules apply. With "en" here, the million case noted there would no longer come up.
    return QStringLiteral("es");
}

QString AppLocalizationsEs::appTitle() const {
    // The product name is not translated. It is written out again in the sentences that mention
    // it, so this method is not the single place to change it.
    return QStringLiteral("Vigilo");
}
QString AppLocalizationsEs::trayShowWindow() const {
    return QStringLiteral("Mostrar ventana");
}
QString AppLocalizationsEs::trayQuit() const {
    return QStringLiteral("Salir");
}
QString AppLocalizationsEs::foregroundNotifTitle() const {
    return QStringLiteral("Vigilo está supervisando");
}
QString AppLocalizationsEs::foregroundNotifBody(int count) const {
    // "many" (multiples of a million) has no form of its own and reads like "other".
    const bool one = pluralCategory(localeName(), count) == PluralCategory::one;
    // Only the noun changes with the count: 1 gives "Vigilando 1 servicio" and 3 gives "Vigilando
    // 3 servicios". Digits are not grouped, so a million appears as 1000000. The parentheses keep
    // the choice of noun from swallowing the text before it.
    return QStringLiteral("Vigilando ") + QString::number(count) +
           (one ? QStringLiteral(" servicio") : QStringLiteral(" servicios"));
}

QString AppLocalizationsEs::navServices() const {
    return QStringLiteral("Servicios");
}
QString AppLocalizationsEs::navIncidents() const {
    return QStringLiteral("Incidentes");
}
QString AppLocalizationsEs::navLogs() const {
    return QStringLiteral("Registros");
}
QString AppLocalizationsEs::navSettings() const {
    return QStringLiteral("Ajustes");
}

QString AppLocalizationsEs::notifServiceDownTitle(const QString& name) const {
    // The participle is masculine because it agrees with an implied "servicio", not with the name.
    // It therefore stays "caído" whatever the service is called, as in "⚠️ Web está caído".
    return QStringLiteral("⚠️ ") + name + QStringLiteral(" está caído");
}
// Claims in its second sentence that the Internet connection works, so it may be used only when
// that has been checked. The preposition "con" comes before the target, which can thus be a host,
// an IP address or a name without an article.
QString AppLocalizationsEs::notifServiceDownBody(const QString& target) const {
    return QStringLiteral("No se puede conectar con ") + target +
           QStringLiteral(". La conexión a Internet funciona.");
}
QString AppLocalizationsEs::notifServiceUpTitle(const QString& name) const {
    // "Vuelve a estar" carries no gender, so no agreement with the name is needed. The spaces on
    // both sides of the name come from the literals.
    return QStringLiteral("✅ ") + name + QStringLiteral(" vuelve a estar en línea");
}
QString AppLocalizationsEs::notifServiceUpBody(const QString& target) const {
    // "Restablecida" agrees with "Conexión" at the start of the sentence, not with the target, so
    // the target can be inserted unchanged.
    return QStringLiteral("Conexión con ") + target + QStringLiteral(" restablecida.");
}
QString AppLocalizationsEs::notifInternetLostTitle() const {
    return QStringLiteral("📡 Sin acceso a Internet");
}
QString AppLocalizationsEs::notifInternetLostBody() const {
    // A semicolon joins the two clauses where the English text has a dash. The space before the
    // line wrap has to stay, or "se" and "culpa" would become one word.
    return QStringLiteral("Este dispositivo no tiene conexión a Internet; mientras tanto no se "
                          "culpa de la caída a los servicios supervisados.");
}
QString AppLocalizationsEs::notifInternetBackTitle() const {
    return QStringLiteral("✅ Internet vuelve a funcionar");
}
QString AppLocalizationsEs::notifInternetBackBody() const {
    return QStringLiteral("La conexión a Internet se ha restablecido.");
}

QString AppLocalizationsEs::logQuoteOpen() const {
    // U+00AB is the opening angle quotation mark «, usual in Spanish. It differs from the closing
    // mark, so swapping the two methods would show at once, whereas in English it would go
    // unnoticed.
    return QStringLiteral("\u00AB");
}
QString AppLocalizationsEs::logQuoteClose() const {
    // U+00BB, the closing mark ». The escape is converted by the compiler, so the returned string
    // holds one character, not six.
    return QStringLiteral("\u00BB");
}
// The article belongs to "servicio", so the name can follow without an article or gender of its
// own. No quotation marks are added here; a wrapped name such as «Web» has to come from the
// caller.
QString AppLocalizationsEs::logServiceDown(const QString& service) const {
    return QStringLiteral("El servicio ") + service +
           QStringLiteral(" está CAÍDO — conexión a Internet verificada correcta");
}
// Takes the service first and the duration second, in the same order as the sentence: "Web" and "5
// min" give "El servicio Web vuelve a FUNCIONAR tras 5 min". Since both are strings, the compiler
// does not notice a swap.
QString AppLocalizationsEs::logServiceUp(const QString& service, const QString& duration) const {
    return QStringLiteral("El servicio ") + service + QStringLiteral(" vuelve a FUNCIONAR tras ") +
           duration;
}
QString AppLocalizationsEs::logNetworkDown(const QString& service) const {
    // Here the name comes last inside the parenthesis, so the final literal is just the closing
    // one; in English more words follow the name. Such differences in word order are why each
    // language joins its own sentence instead of filling a common pattern.
    return QStringLiteral("Problema de red del lado de este dispositivo — sin acceso a Internet, "
                          "conexión inestable o fallo de DNS (no es culpa del servicio ") +
           service + QStringLiteral(")");
}
QString AppLocalizationsEs::logMonitoringStarted() const {
    return QStringLiteral("Supervisión iniciada");
}
QString AppLocalizationsEs::logMonitoringStopped() const {
    return QStringLiteral("Supervisión detenida");
}
QString AppLocalizationsEs::logInternetDown() const {
    return QStringLiteral("Sin acceso a Internet");
}
// Expects the duration as readable text that can follow "tras", such as "2 min". The units inside
// it are not translated here, so they have to be in the right language already.
QString AppLocalizationsEs::logInternetUp(const QString& duration) const {
    return QStringLiteral("Acceso a Internet restablecido tras ") + duration;
}
// Meant for pausing a service while its incident is still open, as the sentence says that incident
// was closed. A pause without an open incident needs another message or none.
QString AppLocalizationsEs::logServicePaused(const QString& service,
                                             const QString& duration) const {
    // "Web" and "3 min" give "Supervisión del servicio Web en pausa — el incidente en curso se
    // cerró tras 3 min". The duration is that of the closed incident, not of the pause.
    return QStringLiteral("Supervisión del servicio ") + service +
           QStringLiteral(" en pausa — el incidente en curso se cerró tras ") + duration;
}

QString AppLocalizationsEs::csvKind() const {
    // Like their English counterparts, the csv texts contain no comma, semicolon, quotation mark
    // or line break. Some do hold accented letters, such as "Dirección" and "Duración", so the
    // exported file needs an encoding that can carry them.
    return QStringLiteral("Clase");
}
QString AppLocalizationsEs::csvService() const {
    return QStringLiteral("Servicio");
}
QString AppLocalizationsEs::csvAddress() const {
    return QStringLiteral("Dirección");
}
QString AppLocalizationsEs::csvStart() const {
    return QStringLiteral("Inicio");
}
QString AppLocalizationsEs::csvEnd() const {
    return QStringLiteral("Fin");
}
QString AppLocalizationsEs::csvDurationSeconds() const {
    // The unit in parentheses is what separates this label from csvDuration(). Dropping it would
    // leave two columns with the same heading if both are exported.
    return QStringLiteral("Duración (s)");
}
QString AppLocalizationsEs::csvDuration() const {
    return QStringLiteral("Duración");
}
QString AppLocalizationsEs::csvOngoing() const {
    return QStringLiteral("En curso");
}
QString AppLocalizationsEs::csvAcknowledged() const {
    // A different word from "Revisado" in incidentAcknowledged(), so the CSV text cannot be
    // fetched through the other method.
    return QStringLiteral("Confirmada");
}
QString AppLocalizationsEs::csvArchived() const {
    return QStringLiteral("Archivada");
}
QString AppLocalizationsEs::csvDateTime() const {
    return QStringLiteral("Fecha y hora");
}
QString AppLocalizationsEs::csvType() const {
    return QStringLiteral("Tipo");
}
QString AppLocalizationsEs::csvDescription() const {
    return QStringLiteral("Descripción");
}
QString AppLocalizationsEs::csvNoInternet() const {
    return QStringLiteral("Sin acceso a Internet");
}
QString AppLocalizationsEs::csvYes() const {
    // The accent matters, because "si" without it means "if".
    return QStringLiteral("Sí");
}
QString AppLocalizationsEs::csvNo() const {
    return QStringLiteral("No");
}

// Launch at login

QString AppLocalizationsEs::autoStartTitle() const {
    return QStringLiteral("Abrir al iniciar el sistema");
}
QString AppLocalizationsEs::autoStartSubtitle() const {
    // As in English, the system version is part of the sentence and is not read from the system,
    // so both texts have to be updated together.
    return QStringLiteral("Disponible en macOS 13 o posterior");
}
QString AppLocalizationsEs::autoStartError() const {
    return QStringLiteral("No se pudo cambiar la configuración de inicio automático.");
}

// Update check

QString AppLocalizationsEs::updateCheckTitle() const {
    // The privacy text repeats this label between angle quotation marks in
    // privacyUpdateCheckPoint(). If the two differ, the user is told to look for a button that
    // does not exist under that name.
    return QStringLiteral("Buscar actualizaciones");
}
QString AppLocalizationsEs::updateCheckBusy() const {
    return QStringLiteral("Buscando actualizaciones…");
}
// "Solo" stands early in the sentence but is tied to the condition at its end: the host is
// contacted when the row is pressed and not otherwise. The update code has to keep to that.
QString AppLocalizationsEs::updateCheckIdle(const QString& host) const {
    return QStringLiteral("Vigilo solo contacta con ") + host +
           QStringLiteral(" cuando se pulsa esta fila.");
}
QString AppLocalizationsEs::updateCheckFailed() const {
    // The wrap falls between "a" and "Internet", and the space before the closing quote keeps the
    // words apart.
    return QStringLiteral("No se han podido buscar actualizaciones. Comprueba la conexión a "
                          "Internet e inténtalo de nuevo.");
}
// Wants the version on offer, not the installed one, which goes into updateAvailableContent().
// Passing the installed version would announce an update to what the user already has.
QString AppLocalizationsEs::updateAvailableTitle(const QString& version) const {
    return QStringLiteral("La versión ") + version + QStringLiteral(" está disponible");
}
QString AppLocalizationsEs::updateAvailableContent(const QString& installed) const {
    // The second literal opens with the full stop, so "2.0" gives "Tienes la versión 2.0. Puedes
    // descargar…". A version string that ends in a dot would show two.
    return QStringLiteral("Tienes la versión ") + installed +
           QStringLiteral(". Puedes descargar la nueva versión en el sitio web de Vigilo.");
}
QString AppLocalizationsEs::updateReleasedOn(const QString& date) const {
    // "El" leads straight into the date, so the date should be in a form that reads well after it
    // and must not bring its own article.
    return QStringLiteral("Publicada el ") + date + QStringLiteral(".");
}
QString AppLocalizationsEs::updateLater() const {
    return QStringLiteral("Más tarde");
}
QString AppLocalizationsEs::updateOpenDownloadPage() const {
    return QStringLiteral("Abrir la página de descarga");
}
QString AppLocalizationsEs::updateBrowserFailed(const QString& url) const {
    // The address follows a colon here, while the English text puts it at the end of a sentence.
    // In both it comes last with nothing after it, so it can be copied cleanly.
    return QStringLiteral("No se ha podido abrir el navegador. Página de descarga: ") + url;
}
QString AppLocalizationsEs::updateLatestTitle() const {
    return QStringLiteral("Tienes la versión más reciente");
}
QString AppLocalizationsEs::updateLatestContent(const QString& installed) const {
    // Says that the installed version is the newest available, which holds only after a completed
    // check. A failed check needs updateCheckFailed() instead.
    return QStringLiteral("Vigilo ") + installed +
           QStringLiteral(" es la versión más reciente disponible.");
}
QString AppLocalizationsEs::dialogOk() const {
    return QStringLiteral("Aceptar");
}

// Services page and grid

QString AppLocalizationsEs::statusUnknown() const {
    return QStringLiteral("Desconocido");
}
QString AppLocalizationsEs::statusChecking() const {
    return QStringLiteral("Comprobando…");
}
QString AppLocalizationsEs::statusUp() const {
    return QStringLiteral("En línea");
}
QString AppLocalizationsEs::statusDown() const {
    // Capitals as in logServiceDown(), and masculine for "servicio". The same word appears in
    // lower case in notifServiceDownTitle().
    return QStringLiteral("CAÍDO");
}
QString AppLocalizationsEs::statusNetworkDown() const {
    // aboutAppTextBeforeBackground() shows this label between angle quotation marks when it
    // explains why a service is not blamed. Both have to read the same for the user to recognise
    // the state.
    return QStringLiteral("Sin red");
}
QString AppLocalizationsEs::statusPaused() const {
    return QStringLiteral("En pausa");
}
QString AppLocalizationsEs::addService() const {
    return QStringLiteral("Añadir servicio");
}
QString AppLocalizationsEs::viewModeList() const {
    return QStringLiteral("Lista");
}
QString AppLocalizationsEs::viewModeIcons() const {
    return QStringLiteral("Iconos");
}
QString AppLocalizationsEs::sortServices() const {
    return QStringLiteral("Ordenar servicios");
}
QString AppLocalizationsEs::sortManual() const {
    return QStringLiteral("Orden manual");
}
QString AppLocalizationsEs::sortName() const {
    return QStringLiteral("Nombre");
}
QString AppLocalizationsEs::sortLastIncident() const {
    return QStringLiteral("Último incidente");
}
QString AppLocalizationsEs::sortAscending() const {
    return QStringLiteral("Ascendente");
}
QString AppLocalizationsEs::sortDescending() const {
    return QStringLiteral("Descendente");
}
QString AppLocalizationsEs::iconSize() const {
    return QStringLiteral("Tamaño de iconos");
}
QString AppLocalizationsEs::iconSizeSmall() const {
    return QStringLiteral("Pequeño");
}
QString AppLocalizationsEs::iconSizeMedium() const {
    return QStringLiteral("Mediano");
}
QString AppLocalizationsEs::iconSizeLarge() const {
    return QStringLiteral("Grande");
}
QString AppLocalizationsEs::dragToReorder() const {
    return QStringLiteral("Arrastra para reordenar");
}
QString AppLocalizationsEs::lastCheck(const QString& time) const {
    // The colon and space come from the label, so the argument is the bare time. It is not
    // converted here, and its format has to suit the chosen language beforehand.
    return QStringLiteral("Última comprobación: ") + time;
}
QString AppLocalizationsEs::latencyMs(qint64 ms) const {
    // Gives the same result as the English method, because "ms" is an international unit symbol
    // and QString::number() ignores the locale: 1500 becomes "1500 ms", with no Spanish grouping
    // mark.
    return QString::number(ms) + QStringLiteral(" ms");
}
QString AppLocalizationsEs::acknowledgeAlarm() const {
    return QStringLiteral("Confirmar alarma");
}
QString AppLocalizationsEs::noServicesTitle() const {
    return QStringLiteral("Sin servicios");
}
QString AppLocalizationsEs::noServicesText() const {
    // Points to the + sign itself, as the English text does, so the button and both texts depend
    // on each other.
    return QStringLiteral("Toca + para añadir el primer servicio a supervisar.");
}

// Service edit screen (addService is the title when adding)

QString AppLocalizationsEs::editService() const {
    return QStringLiteral("Editar servicio");
}
QString AppLocalizationsEs::deleteAction() const {
    // A bare infinitive without an object, usable for services and incidents alike. The questions
    // in deleteServiceTitle() and deleteIncidentTitle() name what is about to go.
    return QStringLiteral("Eliminar");
}
QString AppLocalizationsEs::sectionConnection() const {
    return QStringLiteral("Conexión");
}
QString AppLocalizationsEs::nameOptionalLabel() const {
    return QStringLiteral("Nombre (opcional)");
}
QString AppLocalizationsEs::hostLabel() const {
    return QStringLiteral("Host o dirección IP");
}
QString AppLocalizationsEs::portLabel() const {
    return QStringLiteral("Puerto");
}
QString AppLocalizationsEs::hostUrlNote() const {
    // Says that the port of a pasted URL is ignored and that the port field lies above this note.
    // Moving the note above the field would make "arriba" wrong.
    return QStringLiteral("Puede pegar una URL HTTP(S). Solo se usa el host; el puerto TCP se "
                          "configura por separado arriba.");
}
QString AppLocalizationsEs::sectionServiceMonitoring() const {
    // Heading for one service's own settings. The settings page has a different word in
    // sectionSettingsMonitoring(), so exchanging the two methods would be visible in Spanish
    // though not in English.
    return QStringLiteral("Supervisión");
}
QString AppLocalizationsEs::monitoringEnabled() const {
    return QStringLiteral("Supervisión activada");
}
QString AppLocalizationsEs::checkIntervalLabel() const {
    return QStringLiteral("Intervalo de comprobación (segundos)");
}
QString AppLocalizationsEs::minimumFiveSeconds() const {
    // The same limit stands in validationInterval(), so both sentences have to follow if it
    // changes.
    return QStringLiteral("Mínimo 5 segundos.");
}
QString AppLocalizationsEs::sectionAlerts() const {
    return QStringLiteral("Alertas");
}
QString AppLocalizationsEs::showNotification() const {
    return QStringLiteral("Mostrar notificación");
}
QString AppLocalizationsEs::playSound() const {
    return QStringLiteral("Reproducir sonido");
}
QString AppLocalizationsEs::repeatAlarm() const {
    return QStringLiteral("Repetir alarma hasta confirmar");
}
QString AppLocalizationsEs::repeatIntervalLabel() const {
    // The seconds are named in the label because the field holds a bare number: 60 means one
    // minute.
    return QStringLiteral("Intervalo de repetición de alarma (segundos)");
}
QString AppLocalizationsEs::cancel() const {
    return QStringLiteral("Cancelar");
}
QString AppLocalizationsEs::save() const {
    return QStringLiteral("Guardar");
}
QString AppLocalizationsEs::saving() const {
    return QStringLiteral("Guardando…");
}
QString AppLocalizationsEs::validationRequired() const {
    return QStringLiteral("Obligatorio");
}
QString AppLocalizationsEs::validationHost() const {
    return QStringLiteral("Introduce un host, una IP o una dirección HTTP(S) válida");
}
QString AppLocalizationsEs::validationPort() const {
    // Both ends are included. The upper one is the largest 16-bit number, so 65535 is accepted and
    // 65536 is not.
    return QStringLiteral("Introduce un puerto entre 1 y 65535");
}
QString AppLocalizationsEs::validationInterval() const {
    // The limit counts as valid, so the test behind this message has to refuse 4 and let 5
    // through.
    return QStringLiteral("Introduce un valor de al menos 5");
}
QString AppLocalizationsEs::saveServiceFailed() const {
    return QStringLiteral("No se pudo guardar el servicio. Inténtelo de nuevo.");
}
QString AppLocalizationsEs::deleteServiceFailed() const {
    return QStringLiteral("No se pudo eliminar el servicio. Inténtelo de nuevo.");
}
QString AppLocalizationsEs::deleteServiceTitle() const {
    // Spanish questions open with an inverted mark, so both marks have to stay when the text is
    // edited.
    return QStringLiteral("¿Eliminar servicio?");
}
// Expects the name without quotation marks, because they are added here. This sets it apart from
// the log methods, which take the name as the caller has prepared it.
QString AppLocalizationsEs::deleteServiceConfirm(const QString& name) const {
    // The marks are written as escapes and equal those of logQuoteOpen() and logQuoteClose().
    // "Web" gives "«Web» y su historial de incidentes se eliminarán." The verb is plural because
    // service and history are both its subject.
    return QStringLiteral("\u00AB") + name +
           QStringLiteral("\u00BB y su historial de incidentes se eliminarán.");
}

// Incidents page and CSV export button

QString AppLocalizationsEs::tabCurrent() const {
    return QStringLiteral("Actuales");
}
QString AppLocalizationsEs::tabArchive() const {
    return QStringLiteral("Archivo");
}
QString AppLocalizationsEs::noIncidents() const {
    return QStringLiteral("No hay incidentes registrados.");
}
QString AppLocalizationsEs::noArchivedIncidents() const {
    return QStringLiteral("No hay incidentes archivados.");
}
QString AppLocalizationsEs::clearIncidents() const {
    return QStringLiteral("Borrar incidentes");
}
QString AppLocalizationsEs::incidentNoInternet() const {
    return QStringLiteral("Sin acceso a Internet");
}
QString AppLocalizationsEs::incidentAcknowledged() const {
    return QStringLiteral("Revisado");
}
QString AppLocalizationsEs::incidentOngoing() const {
    // Starts in lower case for use inside a line; csvOngoing() has the same words with a capital.
    return QStringLiteral("en curso");
}
QString AppLocalizationsEs::incidentDuration(const QString& duration) const {
    return QStringLiteral("Duración: ") + duration;
}
QString AppLocalizationsEs::incidentActions() const {
    return QStringLiteral("Acciones del incidente");
}
QString AppLocalizationsEs::acknowledgeIncident() const {
    return QStringLiteral("Marcar como revisado");
}
QString AppLocalizationsEs::moveToArchive() const {
    return QStringLiteral("Mover al archivo");
}
QString AppLocalizationsEs::restoreFromArchive() const {
    return QStringLiteral("Restaurar del archivo");
}
QString AppLocalizationsEs::deleteIncidentTitle() const {
    return QStringLiteral("¿Eliminar incidente?");
}
QString AppLocalizationsEs::cannotBeUndone() const {
    // Mentions neither service nor incident, so it fits below more than one kind of question.
    return QStringLiteral("Esta acción no se puede deshacer.");
}
QString AppLocalizationsEs::exportCsv() const {
    return QStringLiteral("Exportar a CSV");
}
QString AppLocalizationsEs::exportSaved(const QString& path) const {
    // The path follows "en" and closes the message with no punctuation, so what the user sees is
    // the exact path.
    return QStringLiteral("Guardado en ") + path;
}
QString AppLocalizationsEs::exportFailed() const {
    return QStringLiteral("No se ha podido guardar el archivo CSV.");
}

// Logs page

QString AppLocalizationsEs::clearLogs() const {
    return QStringLiteral("Borrar registros");
}
QString AppLocalizationsEs::noLogEntries() const {
    return QStringLiteral("No hay entradas de registro.");
}

// Settings page and add-server dialog

QString AppLocalizationsEs::sectionGeneral() const {
    return QStringLiteral("General");
}
QString AppLocalizationsEs::language() const {
    return QStringLiteral("Idioma");
}
QString AppLocalizationsEs::systemDefault() const {
    return QStringLiteral("Predeterminado del sistema");
}
QString AppLocalizationsEs::sectionSettingsMonitoring() const {
    return QStringLiteral("Monitorización");
}
QString AppLocalizationsEs::downRetryLabel() const {
    // Applies while a service is down, as the words "durante la caída" say. The normal interval is
    // the one named by checkIntervalLabel().
    return QStringLiteral("Intervalo de comprobación durante la caída (segundos)");
}
QString AppLocalizationsEs::timeoutLabel() const {
    return QStringLiteral("Tiempo de espera de conexión (segundos)");
}
QString AppLocalizationsEs::sectionReferenceServers() const {
    return QStringLiteral("Servidores de referencia");
}
QString AppLocalizationsEs::referenceServersExplanation() const {
    // Explains the case in which some reference servers answer and others do not. The about text
    // covers the same rule, so the two must not drift apart when the judgement of the servers
    // changes.
    return QStringLiteral("Sirven para verificar la conexión a Internet cuando su servicio no "
                          "responde. Si unos contestan y otros no, la conexión se considera "
                          "inestable y no se culpa de la caída a ningún servicio.");
}
QString AppLocalizationsEs::addServer() const {
    return QStringLiteral("Añadir servidor");
}
QString AppLocalizationsEs::restoreDefaults() const {
    return QStringLiteral("Restaurar valores predeterminados");
}
QString AppLocalizationsEs::sectionInternet() const {
    return QStringLiteral("Conexión a Internet");
}
QString AppLocalizationsEs::notifyNoInternet() const {
    return QStringLiteral("Avisar cuando no haya Internet");
}
QString AppLocalizationsEs::notifyNoInternetExplanation() const {
    // "Propias" makes clear that the notification and the log entry are separate from those of the
    // services. The incident list is not mentioned, because it depends on the switch labelled by
    // noInternetIncidents().
    return QStringLiteral(
        "Una notificación y una entrada de registro propias cuando este dispositivo pierde el "
        "acceso a Internet, con independencia de los servicios supervisados.");
}
QString AppLocalizationsEs::noInternetIncidents() const {
    return QStringLiteral("Registrar los cortes de Internet como incidencias");
}
QString AppLocalizationsEs::noInternetIncidentsExplanation() const {
    // Says "también" because the log entry is written in any case; this switch adds to it and does
    // not replace it.
    return QStringLiteral(
        "Opcional: cada pérdida de acceso a Internet se añade también a la lista de incidencias.");
}
QString AppLocalizationsEs::sectionInfo() const {
    return QStringLiteral("Información y ayuda");
}
QString AppLocalizationsEs::aboutApp() const {
    return QStringLiteral("Acerca de la aplicación");
}
QString AppLocalizationsEs::privacy() const {
    return QStringLiteral("Privacidad");
}
QString AppLocalizationsEs::aboutAuthor() const {
    return QStringLiteral("Sobre el autor");
}
QString AppLocalizationsEs::appVersion() const {
    return QStringLiteral("Versión de la aplicación");
}
QString AppLocalizationsEs::contact() const {
    return QStringLiteral("Contacto");
}
QString AppLocalizationsEs::contactRequest() const {
    // The colon at the end announces an address that this method does not contain, so the caller
    // has to show one right after it.
    return QStringLiteral("Para solicitar una nueva funcionalidad o informar de errores o "
                          "problemas con la aplicación, escribe a:");
}
QString AppLocalizationsEs::serverHostLabel() const {
    return QStringLiteral("Host, IP o dirección HTTP(S)");
}
QString AppLocalizationsEs::serverAlreadyListed() const {
    return QStringLiteral("Este servidor ya está en la lista");
}

// Information pages

QString AppLocalizationsEs::aboutAppTextBeforeBackground() const {
    return QStringLiteral(
        "Para qué sirve la aplicación\nVigilo supervisa la disponibilidad de servicios de red TCP: "
        "servidores, routers, sitios web, impresoras o cualquier otro dispositivo que escuche en "
        "un puerto. Cada servicio se define por su dirección (nombre de host o dirección IP) y su "
        "puerto, y se comprueba periódicamente si está accesible.\n\n"
        "Cómo se comprueba\nPara cada servicio, con el intervalo que elijas, Vigilo intenta una "
        "conexión TCP. Si lo consigue, el servicio se marca como en línea y el tiempo de respuesta "
        "medido en milisegundos se muestra en la lista.\n\n"
        "Verificación de fallos\nUna conexión fallida no se notifica de inmediato como caída. "
        "Primero se consultan los servidores de referencia (configurables en los ajustes) para ver "
        "si Internet funciona. Si ninguno responde, el problema está en tu propia conexión: el "
        "servicio recibe el estado \u00ABSin red\u00BB y no se le culpa. Si Internet funciona, el "
        "servicio se vuelve a probar una vez para descartar un fallo momentáneo, y solo un segundo "
        "fallo lo marca como caído. Tras el segundo fallo se vuelve a verificar la conectividad; "
        "si algunos servidores de referencia responden y otros no, la conexión se considera "
        "inestable y durante el siguiente medio minuto no se culpa a ningún servicio. Un servidor "
        "de referencia que nunca ha respondido queda fuera de esta valoración.\n\n"
        "Alarmas y notificaciones\nCuando un servicio deja de responder, Vigilo puede mostrar una "
        "notificación y reproducir un sonido, opcionalmente repetidos con el intervalo elegido "
        "hasta que confirmes la alarma. Un servicio caído se comprueba con más frecuencia, con un "
        "intervalo propio definido en los ajustes. Cuando el servicio vuelve, la alarma se detiene "
        "y una notificación informa de que la conexión se ha restablecido.\n\n"
        "Incidentes y registro\nCada caída se convierte en un incidente con inicio, fin y duración "
        "total; el historial está en la pestaña Incidentes. La pestaña Registros guarda un diario "
        "cronológico de caídas, recuperaciones, problemas de red e inicios de la supervisión.\n\n"
        "Funcionamiento en segundo plano\n");
}
QString AppLocalizationsEs::backgroundOperationText() const {
    // Fills the section that the previous part has just opened. It adds no line breaks, since the
    // part before ends with one and the part after begins with two.
    return QStringLiteral("En macOS, al cerrar la ventana la aplicación pasa a la barra de menús y "
                          "sigue supervisando.");
}
// Last of the three parts, and the only one with a parameter. The address is passed in, so it does
// not have to be kept in step between languages.
QString AppLocalizationsEs::aboutAppTextAfterBackground(const QString& contactEmail) const {
    // The two leading line breaks close the background section with a blank line. Each heading
    // stands on its own line before its paragraph, and the layout has no other markup, so a
    // missing break would merge a heading with its text.
    return QStringLiteral(
               "\n\nVigilancia de la propia conexión\nEn los ajustes se puede activar un aviso "
               "propio para la pérdida del acceso a Internet. Es independiente de los servicios "
               "supervisados y se anota en el registro, pero no crea ningún incidente; un "
               "interruptor adicional opcional añade además cada una de esas caídas a la lista de "
               "incidentes."
               "\n\nExportación CSV\nEl registro de eventos y el historial de incidentes se pueden "
               "guardar cada uno como archivo CSV con el botón de descarga de la barra de "
               "herramientas de la pestaña; el archivo se abre directamente en una hoja de cálculo."
               "\n\nDatos\nTodos los datos (configuración de los servicios, incidentes y "
               "registros) se guardan solo localmente en tu dispositivo; la sección de privacidad "
               "ofrece los detalles."
               "\n\nContacto\nPara solicitar una nueva funcionalidad o informar de errores o "
               "problemas, escribe a: ") +
           contactEmail;
}
QString AppLocalizationsEs::privacyPolicyText() const {
    return QStringLiteral(
        "1. Disposiciones generales. Este documento establece los principios de privacidad de la "
        "aplicación Vigilo (en adelante, la \u00ABAplicación\u00BB).\n\n"
        "2. Sin recopilación de datos personales. Salvo la búsqueda de actualizaciones del punto "
        "4a, la Aplicación no recopila, trata, perfila ni transmite datos personales ni de uso, ni "
        "a su desarrollador ni a terceros. No contiene analítica, telemetría ni seguimiento de "
        "ningún tipo.\n\n"
        "3. Almacenamiento local de los datos. Todos los datos generados al usar la Aplicación "
        "(configuración de los servicios, ajustes de supervisión, historial de incidentes y "
        "registros de eventos) se guardan únicamente en el almacenamiento local del dispositivo. "
        "La Aplicación nunca los envía a ninguna parte; solo pueden acabar en una copia de "
        "seguridad del dispositivo (por ejemplo, en la nube) si las copias de seguridad están "
        "activadas en el sistema operativo.\n\n"
        "4. Conexiones de red. Salvo la búsqueda de actualizaciones del punto 4a, las conexiones "
        "de red de la Aplicación sirven únicamente para verificar la disponibilidad de los hosts y "
        "servidores de referencia definidos por el usuario; en ellas no se transmite ningún dato "
        "del usuario.\n\n"
        "5. Control del usuario. El usuario conserva el control pleno y exclusivo sobre todos los "
        "datos guardados localmente y puede eliminarlos en cualquier momento desde la Aplicación o "
        "desinstalándola.\n\n"
        "6. Disposiciones finales. Salvo la búsqueda de actualizaciones del punto 4a, la "
        "Aplicación no trata ningún dato fuera del dispositivo del usuario. No se requiere "
        "consentimiento para el tratamiento de datos, y los derechos de los interesados conforme a "
        "la legislación de protección de datos aplicable, incluido el RGPD, no se ven afectados.");
}
// Supplies the point that goes between 4 and 5 of privacyPolicyText(). Its number is part of the
// text, so it has to be changed here as well if the points are renumbered. The caller adds the
// blank lines around it.
QString AppLocalizationsEs::privacyUpdateCheckPoint(const QString& website) const {
    // The opening parenthesis ends the first literal and the closing one starts the next, so the
    // website stands between them with no spaces. The button name is a copy of updateCheckTitle().
    // What the request is said to contain, the application's version and the system's name, has to
    // match what the update check really sends, here and in the English text.
    return QStringLiteral("4a. Búsqueda de actualizaciones (solo en las versiones descargadas del "
                          "sitio web del fabricante). Las versiones descargadas directamente del "
                          "sitio web del fabricante, y no de una tienda de aplicaciones, incluyen "
                          "el botón \u00ABBuscar actualizaciones\u00BB. Solo cuando el usuario lo "
                          "pulsa, la Aplicación se conecta al sitio web del fabricante (") +
           website +
           QStringLiteral(
               ") para leer el número de la versión más reciente. La solicitud no contiene datos "
               "del usuario, solo la versión de la Aplicación y el nombre del sistema operativo. "
               "Como en cualquier conexión, el servidor ve la dirección IP del dispositivo y anota "
               "la solicitud en sus registros de acceso, que el proveedor de alojamiento conserva "
               "con fines de seguridad y diagnóstico durante el plazo fijado por su configuración; "
               "la base jurídica es el interés legítimo en un sitio web seguro (artículo 6, "
               "apartado 1, letra f, del RGPD). La Aplicación nunca realiza la comprobación por sí "
               "sola.");
}
