#include "l10n/app_localizations_pl.h"

#include "l10n/plural_rules.h"

// Polish texts.

QString AppLocalizationsPl::localeName() const {
    return QStringLiteral("pl");
}

QString AppLocalizationsPl::appTitle() const {
    return QStringLiteral("Vigilo");
}
QString AppLocalizationsPl::trayShowWindow() const {
    return QStringLiteral("Pokaż okno");
}
QString AppLocalizationsPl::trayQuit() const {
    return QStringLiteral("Zakończ");
}
QString AppLocalizationsPl::foregroundNotifTitle() const {
    return QStringLiteral("Vigilo monitoruje");
}
QString AppLocalizationsPl::foregroundNotifBody(int count) const {
    QString suffix;
    switch (pluralCategory(localeName(), count)) {
    case PluralCategory::one:
        suffix = QStringLiteral(" obserwowana usługa");
        break;
    case PluralCategory::few:
        suffix = QStringLiteral(" obserwowane usługi");
        break;
    case PluralCategory::many:
        suffix = QStringLiteral(" obserwowanych usług");
        break;
    default:
        suffix = QStringLiteral(" obserwowanej usługi");
        break;
    }
    return QString::number(count) + suffix;
}

QString AppLocalizationsPl::navServices() const {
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
    return QStringLiteral("⚠️ ") + name + QStringLiteral(" nie działa");
}
QString AppLocalizationsPl::notifServiceDownBody(const QString& target) const {
    return QStringLiteral("Nie można połączyć się z ") + target +
           QStringLiteral(". Połączenie z internetem działa.");
}
QString AppLocalizationsPl::notifServiceUpTitle(const QString& name) const {
    return QStringLiteral("✅ ") + name + QStringLiteral(" znów działa");
}
QString AppLocalizationsPl::notifServiceUpBody(const QString& target) const {
    return QStringLiteral("Połączenie z ") + target + QStringLiteral(" przywrócone.");
}
QString AppLocalizationsPl::notifInternetLostTitle() const {
    return QStringLiteral("📡 Brak dostępu do internetu");
}
QString AppLocalizationsPl::notifInternetLostBody() const {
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
    return QStringLiteral("\u201E");
}
QString AppLocalizationsPl::logQuoteClose() const {
    return QStringLiteral("\u201D");
}
QString AppLocalizationsPl::logServiceDown(const QString& service) const {
    return QStringLiteral("Usługa ") + service +
           QStringLiteral(" NIE DZIAŁA — łączność z internetem zweryfikowana jako prawidłowa");
}
QString AppLocalizationsPl::logServiceUp(const QString& service, const QString& duration) const {
    return QStringLiteral("Usługa ") + service + QStringLiteral(" znów DZIAŁA po ") + duration;
}
QString AppLocalizationsPl::logNetworkDown(const QString& service) const {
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
    return QStringLiteral("Monitorowanie usługi ") + service +
           QStringLiteral(" wstrzymane — trwający incydent zamknięto po ") + duration;
}

QString AppLocalizationsPl::csvKind() const {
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
    return QStringLiteral("Czas trwania (s)");
}
QString AppLocalizationsPl::csvDuration() const {
    return QStringLiteral("Czas trwania");
}
QString AppLocalizationsPl::csvOngoing() const {
    return QStringLiteral("Trwa");
}
QString AppLocalizationsPl::csvAcknowledged() const {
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
    return QStringLiteral("Brak dostępu do internetu");
}
QString AppLocalizationsPl::csvYes() const {
    return QStringLiteral("Tak");
}
QString AppLocalizationsPl::csvNo() const {
    return QStringLiteral("Nie");
}
