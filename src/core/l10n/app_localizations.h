#pragma once

#include <QString>

// The text catalogue: every text the user sees comes from here, one implementation per
// language (de, en, es, pl). Catalogues are immutable; texts with values take them as
// arguments and put them in place unchanged.
// clang-format off (one declaration per line: gen_overrides.sh reads them)
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;

    // Canonical locale name of the catalogue: "de", "en", "es" or "pl".
    virtual QString localeName() const = 0;

    // --- Application frame, tray and keep-alive ---------------------------------------------
    // Product name, the same in every language.
    virtual QString appTitle() const = 0;
    virtual QString trayShowWindow() const = 0;
    virtual QString trayQuit() const = 0;
    // "Vigilo is monitoring".
    virtual QString foregroundNotifTitle() const = 0;
    // "Watching 3 services"; the one text with plural forms.
    virtual QString foregroundNotifBody(int count) const = 0;

    // --- Home shell destinations ---------------------------------------------------------------
    virtual QString navServices() const = 0;
    virtual QString navIncidents() const = 0;
    virtual QString navLogs() const = 0;
    virtual QString navSettings() const = 0;

    // --- Notifications -------------------------------------------------------------------------
    // A service went down; name is its display name, target host:port.
    virtual QString notifServiceDownTitle(const QString& name) const = 0;
    virtual QString notifServiceDownBody(const QString& target) const = 0;
    // A service is back online.
    virtual QString notifServiceUpTitle(const QString& name) const = 0;
    virtual QString notifServiceUpBody(const QString& target) const = 0;
    // The Internet connection was lost / is back.
    virtual QString notifInternetLostTitle() const = 0;
    virtual QString notifInternetLostBody() const = 0;
    virtual QString notifInternetBackTitle() const = 0;
    virtual QString notifInternetBackBody() const = 0;

    // --- Event log sentences -------------------------------------------------------------------
    // Quotation marks around a service name inside a sentence.
    virtual QString logQuoteOpen() const = 0;
    virtual QString logQuoteClose() const = 0;
    // service is the finished service reference, duration the formatted duration.
    virtual QString logServiceDown(const QString& service) const = 0;
    virtual QString logServiceUp(const QString& service, const QString& duration) const = 0;
    virtual QString logNetworkDown(const QString& service) const = 0;
    virtual QString logMonitoringStarted() const = 0;
    virtual QString logMonitoringStopped() const = 0;
    virtual QString logInternetDown() const = 0;
    virtual QString logInternetUp(const QString& duration) const = 0;
    virtual QString logServicePaused(const QString& service, const QString& duration) const = 0;

    // --- CSV files -----------------------------------------------------------------------------
    virtual QString csvKind() const = 0;
    virtual QString csvService() const = 0;
    virtual QString csvAddress() const = 0;
    virtual QString csvStart() const = 0;
    virtual QString csvEnd() const = 0;
    virtual QString csvDurationSeconds() const = 0;
    virtual QString csvDuration() const = 0;
    virtual QString csvOngoing() const = 0;
    virtual QString csvAcknowledged() const = 0;
    virtual QString csvArchived() const = 0;
    virtual QString csvDateTime() const = 0;
    virtual QString csvType() const = 0;
    virtual QString csvDescription() const = 0;
    // Service field of an Internet incident: "No Internet access".
    virtual QString csvNoInternet() const = 0;
    virtual QString csvYes() const = 0;
    virtual QString csvNo() const = 0;
};
// clang-format on
