#include "l10n/app_localizations_de.h"

#include "l10n/plural_rules.h"

// German texts.

QString AppLocalizationsDe::localeName() const {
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
QString AppLocalizationsDe::foregroundNotifBody(int count) const {
    const bool one = pluralCategory(localeName(), count) == PluralCategory::one;
    return QString::number(count) + (one ? QStringLiteral(" Dienst wird überwacht")
                                         : QStringLiteral(" Dienste werden überwacht"));
}

QString AppLocalizationsDe::navServices() const {
    return QStringLiteral("Dienste");
}
QString AppLocalizationsDe::navIncidents() const {
    return QStringLiteral("Vorfälle");
}
QString AppLocalizationsDe::navLogs() const {
    return QStringLiteral("Protokolle");
}
QString AppLocalizationsDe::navSettings() const {
    return QStringLiteral("Einstellungen");
}

QString AppLocalizationsDe::notifServiceDownTitle(const QString& name) const {
    return QStringLiteral("⚠️ ") + name + QStringLiteral(" ist ausgefallen");
}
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

QString AppLocalizationsDe::logQuoteOpen() const {
    return QStringLiteral("\u201E");
}
QString AppLocalizationsDe::logQuoteClose() const {
    return QStringLiteral("\u201C");
}
QString AppLocalizationsDe::logServiceDown(const QString& service) const {
    return QStringLiteral("Dienst ") + service +
           QStringLiteral(" ist AUSGEFALLEN — Internetverbindung als funktionierend verifiziert");
}
QString AppLocalizationsDe::logServiceUp(const QString& service, const QString& duration) const {
    return QStringLiteral("Dienst ") + service + QStringLiteral(" ist nach ") + duration +
           QStringLiteral(" wieder ERREICHBAR");
}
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
QString AppLocalizationsDe::logServicePaused(const QString& service,
                                             const QString& duration) const {
    return QStringLiteral("Überwachung des Dienstes ") + service +
           QStringLiteral(" pausiert — der laufende Vorfall wurde nach ") + duration +
           QStringLiteral(" geschlossen");
}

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
QString AppLocalizationsDe::csvNoInternet() const {
    return QStringLiteral("Kein Internetzugang");
}
QString AppLocalizationsDe::csvYes() const {
    return QStringLiteral("Ja");
}
QString AppLocalizationsDe::csvNo() const {
    return QStringLiteral("Nein");
}
