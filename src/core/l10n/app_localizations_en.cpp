#include "l10n/app_localizations_en.h"

#include "l10n/plural_rules.h"

// English texts.

QString AppLocalizationsEn::localeName() const {
    return QStringLiteral("en");
}

QString AppLocalizationsEn::appTitle() const {
    return QStringLiteral("Vigilo");
}
QString AppLocalizationsEn::trayShowWindow() const {
    return QStringLiteral("Show window");
}
QString AppLocalizationsEn::trayQuit() const {
    return QStringLiteral("Quit");
}
QString AppLocalizationsEn::foregroundNotifTitle() const {
    return QStringLiteral("Vigilo is monitoring");
}
QString AppLocalizationsEn::foregroundNotifBody(int count) const {
    const bool one = pluralCategory(localeName(), count) == PluralCategory::one;
    return QStringLiteral("Watching ") + QString::number(count) +
           (one ? QStringLiteral(" service") : QStringLiteral(" services"));
}

QString AppLocalizationsEn::navServices() const {
    return QStringLiteral("Services");
}
QString AppLocalizationsEn::navIncidents() const {
    return QStringLiteral("Incidents");
}
QString AppLocalizationsEn::navLogs() const {
    return QStringLiteral("Logs");
}
QString AppLocalizationsEn::navSettings() const {
    return QStringLiteral("Settings");
}

QString AppLocalizationsEn::notifServiceDownTitle(const QString& name) const {
    return QStringLiteral("⚠️ ") + name + QStringLiteral(" is down");
}
QString AppLocalizationsEn::notifServiceDownBody(const QString& target) const {
    return QStringLiteral("Cannot connect to ") + target +
           QStringLiteral(". Internet connection is working.");
}
QString AppLocalizationsEn::notifServiceUpTitle(const QString& name) const {
    return QStringLiteral("✅ ") + name + QStringLiteral(" is back online");
}
QString AppLocalizationsEn::notifServiceUpBody(const QString& target) const {
    return QStringLiteral("Connection to ") + target + QStringLiteral(" restored.");
}
QString AppLocalizationsEn::notifInternetLostTitle() const {
    return QStringLiteral("📡 No Internet access");
}
QString AppLocalizationsEn::notifInternetLostBody() const {
    return QStringLiteral("This device has no Internet connection — the monitored services are "
                          "not blamed for an outage meanwhile.");
}
QString AppLocalizationsEn::notifInternetBackTitle() const {
    return QStringLiteral("✅ Internet is back");
}
QString AppLocalizationsEn::notifInternetBackBody() const {
    return QStringLiteral("The Internet connection has been restored.");
}

QString AppLocalizationsEn::logQuoteOpen() const {
    return QStringLiteral("\"");
}
QString AppLocalizationsEn::logQuoteClose() const {
    return QStringLiteral("\"");
}
QString AppLocalizationsEn::logServiceDown(const QString& service) const {
    return QStringLiteral("Service ") + service +
           QStringLiteral(" is DOWN — Internet connection verified OK");
}
QString AppLocalizationsEn::logServiceUp(const QString& service, const QString& duration) const {
    return QStringLiteral("Service ") + service + QStringLiteral(" is back UP after ") + duration;
}
QString AppLocalizationsEn::logNetworkDown(const QString& service) const {
    return QStringLiteral("Network problem on this device's side — no Internet access, an "
                          "unstable connection or a DNS failure (service ") +
           service + QStringLiteral(" not blamed)");
}
QString AppLocalizationsEn::logMonitoringStarted() const {
    return QStringLiteral("Monitoring started");
}
QString AppLocalizationsEn::logMonitoringStopped() const {
    return QStringLiteral("Monitoring stopped");
}
QString AppLocalizationsEn::logInternetDown() const {
    return QStringLiteral("No Internet access");
}
QString AppLocalizationsEn::logInternetUp(const QString& duration) const {
    return QStringLiteral("Internet access restored after ") + duration;
}
QString AppLocalizationsEn::logServicePaused(const QString& service,
                                             const QString& duration) const {
    return QStringLiteral("Monitoring of service ") + service +
           QStringLiteral(" paused — its ongoing incident was closed after ") + duration;
}

QString AppLocalizationsEn::csvKind() const {
    return QStringLiteral("Kind");
}
QString AppLocalizationsEn::csvService() const {
    return QStringLiteral("Service");
}
QString AppLocalizationsEn::csvAddress() const {
    return QStringLiteral("Address");
}
QString AppLocalizationsEn::csvStart() const {
    return QStringLiteral("Start");
}
QString AppLocalizationsEn::csvEnd() const {
    return QStringLiteral("End");
}
QString AppLocalizationsEn::csvDurationSeconds() const {
    return QStringLiteral("Duration (s)");
}
QString AppLocalizationsEn::csvDuration() const {
    return QStringLiteral("Duration");
}
QString AppLocalizationsEn::csvOngoing() const {
    return QStringLiteral("Ongoing");
}
QString AppLocalizationsEn::csvAcknowledged() const {
    return QStringLiteral("Acknowledged");
}
QString AppLocalizationsEn::csvArchived() const {
    return QStringLiteral("Archived");
}
QString AppLocalizationsEn::csvDateTime() const {
    return QStringLiteral("Date and time");
}
QString AppLocalizationsEn::csvType() const {
    return QStringLiteral("Type");
}
QString AppLocalizationsEn::csvDescription() const {
    return QStringLiteral("Description");
}
QString AppLocalizationsEn::csvNoInternet() const {
    return QStringLiteral("No Internet access");
}
QString AppLocalizationsEn::csvYes() const {
    return QStringLiteral("Yes");
}
QString AppLocalizationsEn::csvNo() const {
    return QStringLiteral("No");
}
