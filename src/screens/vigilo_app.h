#pragma once

#include "theme.h"
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class AppLocalizations;
class DesktopFileSaveDialog;
class ForegroundKeepAlive;
class HomeShell;
class LaunchAtLogin;
class MonitorEngine;
class QMainWindow;
class QTranslator;
class ScreenNavigator;
struct ScreenContext;
class SystemAppearance;
class SystemTrayService;

// The root of the user interface. It shows the home shell in the main window and rebuilds the
// frame when the settings change: the interface language (the user's choice or the system's),
// the shell's labels, the tray menu's labels and the keep-alive texts; it follows the desktop's
// appearance with the light or dark theme. A change of the services list recounts the services
// for the keep-alive; a check result costs it nothing.
class VigiloApp : public QObject {
    Q_OBJECT
public:
    // tray may be null (no tray menu to relabel), appearance null (always light); keepAlive
    // null gives the desktop's no-op hook. The appearance is read as it is now, so the program
    // asks the desktop before it builds the root.
    VigiloApp(MonitorEngine& engine, QMainWindow& window, SystemTrayService* tray = nullptr,
              SystemAppearance* appearance = nullptr,
              std::shared_ptr<ForegroundKeepAlive> keepAlive = {},
              LaunchAtLogin* launchAtLogin = nullptr);
    ~VigiloApp() override;

    // Language of the interface: "de", "en", "es" or "pl".
    QString language() const { return language_; }
    bool darkTheme() const { return dark_; }
    HomeShell* shell() const { return shell_; }
    ScreenNavigator* navigator() const { return navigator_; }
    const AppLocalizations& localizations() const { return *texts_; }
    std::optional<QString> lastKeepAliveSignature() const { return signature_; }

    // Rebuilds the frame (called when the settings or the system's language change).
    void rebuild();
    // Tray labels, then the keep-alive hook when its signature changed (or when forced).
    QCoro::Task<> syncForegroundService(bool force = false);

    // Switches between the light and the dark theme, cross-fading when animate is set.
    void setDarkTheme(bool dark, bool animate = false) { applyAppearance(dark, animate); }

    // The system's locale; tests replace it.
    void setSystemLocaleProvider(std::function<QLocale()> provider);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyAppearance(bool dark, bool animate);
    void installToolkitTranslations(const QString& language);
    QLocale systemLocale() const;
    QString systemPrimaryLocaleName() const;

    MonitorEngine& engine_;
    QPointer<QMainWindow> window_;
    QPointer<SystemTrayService> tray_;
    QPointer<SystemAppearance> appearance_;
    std::shared_ptr<ForegroundKeepAlive> keepAlive_;
    ScreenNavigator* navigator_;
    std::unique_ptr<DesktopFileSaveDialog> fileSaveDialog_;
    std::unique_ptr<ScreenContext> context_;
    HomeShell* shell_;
    std::unique_ptr<AppLocalizations> texts_;
    QString language_;
    bool dark_ = false;
    bool themeApplied_ = false;
    std::optional<QString> signature_;
    std::function<QLocale()> systemLocale_;
    QList<QMetaObject::Connection> engineConnections_;
    QTranslator* toolkitTranslator_ = nullptr;
    QString toolkitLanguage_;
};
