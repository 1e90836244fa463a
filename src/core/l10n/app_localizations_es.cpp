#include "l10n/app_localizations_es.h"

#include "l10n/plural_rules.h"

// Spanish texts.

QString AppLocalizationsEs::localeName() const {
    return QStringLiteral("es");
}

QString AppLocalizationsEs::appTitle() const {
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
    return QStringLiteral("⚠️ ") + name + QStringLiteral(" está caído");
}
QString AppLocalizationsEs::notifServiceDownBody(const QString& target) const {
    return QStringLiteral("No se puede conectar con ") + target +
           QStringLiteral(". La conexión a Internet funciona.");
}
QString AppLocalizationsEs::notifServiceUpTitle(const QString& name) const {
    return QStringLiteral("✅ ") + name + QStringLiteral(" vuelve a estar en línea");
}
QString AppLocalizationsEs::notifServiceUpBody(const QString& target) const {
    return QStringLiteral("Conexión con ") + target + QStringLiteral(" restablecida.");
}
QString AppLocalizationsEs::notifInternetLostTitle() const {
    return QStringLiteral("📡 Sin acceso a Internet");
}
QString AppLocalizationsEs::notifInternetLostBody() const {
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
    return QStringLiteral("\u00AB");
}
QString AppLocalizationsEs::logQuoteClose() const {
    return QStringLiteral("\u00BB");
}
QString AppLocalizationsEs::logServiceDown(const QString& service) const {
    return QStringLiteral("El servicio ") + service +
           QStringLiteral(" está CAÍDO — conexión a Internet verificada correcta");
}
QString AppLocalizationsEs::logServiceUp(const QString& service, const QString& duration) const {
    return QStringLiteral("El servicio ") + service + QStringLiteral(" vuelve a FUNCIONAR tras ") +
           duration;
}
QString AppLocalizationsEs::logNetworkDown(const QString& service) const {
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
QString AppLocalizationsEs::logInternetUp(const QString& duration) const {
    return QStringLiteral("Acceso a Internet restablecido tras ") + duration;
}
QString AppLocalizationsEs::logServicePaused(const QString& service,
                                             const QString& duration) const {
    return QStringLiteral("Supervisión del servicio ") + service +
           QStringLiteral(" en pausa — el incidente en curso se cerró tras ") + duration;
}

QString AppLocalizationsEs::csvKind() const {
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
    return QStringLiteral("Duración (s)");
}
QString AppLocalizationsEs::csvDuration() const {
    return QStringLiteral("Duración");
}
QString AppLocalizationsEs::csvOngoing() const {
    return QStringLiteral("En curso");
}
QString AppLocalizationsEs::csvAcknowledged() const {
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
    return QStringLiteral("Sí");
}
QString AppLocalizationsEs::csvNo() const {
    return QStringLiteral("No");
}
