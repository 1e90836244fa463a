/*
 * Keeps the main window in step with three outside sources: the engine, the system's language and
 * the system's light or dark appearance. A language change goes through rebuild(), which picks the
 * catalogue and passes it to the window title, Qt's own texts and the shell.
 * syncForegroundService() then updates the tray labels and the keep-alive text, which also depends
 * on the number of enabled services. Appearance changes take a separate path through
 * applyAppearance(). The constructor runs all three once, so later events merely repeat them.
 */
#include "vigilo_app.h"

#include "engine/monitor_engine.h"
#include "foreground_keep_alive.h"
#include "history/desktop_file_save_dialog.h"
#include "home_shell.h"
#include "l10n/app_localizations.h"
#include "l10n/locale_resolution.h"
#include "l10n/lookup_app_localizations.h"
#include "screen_context.h"
#include "screen_navigator.h"
#include "system_appearance.h"
#include "system_tray_service.h"
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QTranslator>

// The context is built from the navigator and the save dialog, and the shell from the context, so
// the members must stay declared in that order. A null keepAlive is replaced by a default
// ForegroundKeepAlive, so keepAlive_ can be used without a check. The window is the QObject parent
// and deletes this object with itself.
VigiloApp::VigiloApp(MonitorEngine& engine, QMainWindow& window, SystemTrayService* tray,
                     SystemAppearance* appearance, std::shared_ptr<ForegroundKeepAlive> keepAlive,
                     LaunchAtLogin* launchAtLogin)
    : QObject(&window), engine_(engine), window_(&window), tray_(tray), appearance_(appearance),
      keepAlive_(keepAlive ? std::move(keepAlive) : std::make_shared<ForegroundKeepAlive>()),
      navigator_(new ScreenNavigator(&window)),
      fileSaveDialog_(std::make_unique<DesktopFileSaveDialog>(&window)),
      context_(std::make_unique<ScreenContext>(
          ScreenContext{engine, *navigator_, launchAtLogin, fileSaveDialog_.get()})),
      shell_(new HomeShell(*context_, navigator_)) {
    window.setWindowTitle(QStringLiteral("Vigilo"));
    navigator_->addWidget(shell_);
    window.setCentralWidget(navigator_);
    if (appearance_) {
        dark_ = appearance_->dark();
        connect(appearance_, &SystemAppearance::darkChanged, this,
                [this](bool dark) { applyAppearance(dark, true); });
    }
    // The theme is applied before rebuild(), so the shell's content is built under the right
    // palette. There is no old look to fade from yet.
    applyAppearance(dark_, false);
    rebuild();

    // Observe the system (language changes, coming to the foreground) and the engine, then
    // synchronise once.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    // Forced, so the hook is called again on return to the foreground even when
                    // count and texts are unchanged.
                    syncForegroundService(true);
                }
            });
    // The frame depends on the language alone, the keep-alive on the number of enabled services:
    // a check, which changes one runtime, costs the root nothing.
    const auto relabel = [this] {
        rebuild();
        syncForegroundService(false);
    };
    const auto recount = [this] { syncForegroundService(false); };
    // The handles are kept so that the destructor can cut exactly these connections.
    engineConnections_ = {
        connect(&engine_, &MonitorEngine::settingsChanged, this, relabel),
        connect(&engine_, &MonitorEngine::serviceAdded, this, recount),
        connect(&engine_, &MonitorEngine::serviceRemoved, this, recount),
        connect(&engine_, &MonitorEngine::serviceEdited, this, recount),
        connect(&engine_, &MonitorEngine::servicesReset, this, relabel),
    };
    syncForegroundService(false);
}

VigiloApp::~VigiloApp() {
    // QObject's own destructor would disconnect too, but only after the members are gone; a signal
    // arriving in between would reach handlers that use them.
    for (const QMetaObject::Connection& connection : engineConnections_) {
        disconnect(connection);
    }
    // qApp is null when the application object has already been destroyed.
    if (qApp) {
        qApp->removeEventFilter(this);
    }
}

void VigiloApp::setSystemLocaleProvider(std::function<QLocale()> provider) {
    systemLocale_ = std::move(provider);
    rebuild();
    syncForegroundService(false);
}

QLocale VigiloApp::systemLocale() const {
    return systemLocale_ ? systemLocale_() : QLocale::system();
}

QString VigiloApp::systemPrimaryLocaleName() const {
    return primaryLocaleName(systemLocale()); // the same rule as the background round's
}

void VigiloApp::rebuild() {
    language_ = catalogueLanguage(engine_.settings().localeCode, systemPrimaryLocaleName());
    texts_ = lookupAppLocalizations(language_);
    if (window_) {
        window_->setWindowTitle(texts_->appTitle());
    }
    installToolkitTranslations(language_);
    shell_->build(*texts_, language_);
}

// Runs as far as the co_await within the caller's call, and callers here do not wait for the rest.
// The tray labels are set before the signature is compared, so they are refreshed on each run,
// even one that ends early.
QCoro::Task<> VigiloApp::syncForegroundService(bool force) {
    const std::unique_ptr<AppLocalizations> texts = lookupAppLocalizationsOrEnglish(
        catalogueLanguage(engine_.settings().localeCode, systemPrimaryLocaleName()));
    try {
        if (tray_) {
            tray_->updateLabels(texts->trayShowWindow(), texts->trayQuit());
        }
    } catch (...) {
        // The next run tries again; nothing is shown.
        co_return;
    }
    int count = 0;
    for (const ServiceConfig& service : engine_.services()) {
        count += service.enabled ? 1 : 0;
    }
    const QString title = texts->foregroundNotifTitle();
    const QString body = texts->foregroundNotifBody(count);
    // The signature joins everything the hook is told. With three enabled services it begins with
    // "3" on its own line, so editing a service without changing the count leaves it equal and the
    // hook is not called.
    const QString signature = QString::number(count) + u'\n' + title + u'\n' + body;
    if (!force && signature_ == signature) {
        co_return;
    }
    // Stored before the await, so a second call during a pending sync counts as a repeat.
    signature_ = signature;
    // The local copy keeps the hook alive until its sync ends, even if this object is destroyed
    // meanwhile; no member is touched after the await.
    const std::shared_ptr<ForegroundKeepAlive> hook = keepAlive_;
    co_await hook->sync(body, title);
}

bool VigiloApp::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees the events of all its objects. Testing the receiver keeps a
    // locale change in some other widget from triggering a rebuild. The event is passed on, not
    // consumed.
    if (event->type() == QEvent::LocaleChange && (watched == qApp || watched == window_)) {
        rebuild();
        syncForegroundService(false);
    }
    return QObject::eventFilter(watched, event);
}

void VigiloApp::applyAppearance(bool dark, bool animate) {
    // themeApplied_ lets the first call through even when dark equals the initial value of dark_;
    // later calls with the same value do nothing.
    if (themeApplied_ && dark == dark_) {
        return;
    }
    dark_ = dark;
    themeApplied_ = true;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) {
        return;
    }
    // Cross-fade: a picture of the old look fades out over the new one.
    QLabel* overlay = nullptr;
    if (animate && window_ && window_->isVisible()) {
        overlay = new QLabel(window_);
        // The picture must be taken before applyTheme, while the window still has its old look.
        overlay->setPixmap(window_->grab());
        overlay->setGeometry(window_->rect());
        overlay->show();
        overlay->raise();
    }
    applyTheme(*app, buildTheme(dark));
    if (tray_) {
        tray_->setDarkPanel(dark);
    }
    if (overlay) {
        auto* effect = new QGraphicsOpacityEffect(overlay);
        overlay->setGraphicsEffect(effect);
        // The effect and the animation both belong to the overlay, so deleting it when the fade
        // ends frees all three.
        auto* fade = new QPropertyAnimation(effect, "opacity", overlay);
        fade->setDuration(ThemeMetrics::themeSwitchMs);
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        connect(fade, &QPropertyAnimation::finished, overlay, &QObject::deleteLater);
        fade->start();
    }
}

void VigiloApp::installToolkitTranslations(const QString& language) {
    if (language == toolkitLanguage_) {
        return;
    }
    // Recorded before loading, so a language whose file fails to load is not tried again until the
    // language changes.
    toolkitLanguage_ = language;
    if (toolkitTranslator_) {
        QCoreApplication::removeTranslator(toolkitTranslator_);
        delete toolkitTranslator_;
        toolkitTranslator_ = nullptr;
    }
    // Qt's built-in texts are already English, so no translator is needed.
    if (language == QStringLiteral("en")) {
        return;
    }
    auto* translator = new QTranslator(this);
    // For "de" this looks for qtbase_de in Qt's translations directory. If nothing is found, Qt's
    // own texts stay in English.
    if (translator->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        toolkitTranslator_ = translator;
    } else {
        delete translator;
    }
}
