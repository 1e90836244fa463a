/*
 * Runs an update check from a click to its dialog or message without blocking the interface. The
 * click starts a coroutine that marks the row busy, awaits the service and then reports a failure,
 * the newest version or an available release. The service is created on first use unless one was
 * set before. The subtitle is derived from the busy flag and the service's website, so it is
 * refreshed after each change to either.
 */
#include "settings/update_check_row.h"

#include "clock/clock.h"
#include "desktop_platform.h"
#include "history/transient_message.h"
#include "l10n/app_localizations.h"
#include "l10n/lookup_app_localizations.h"
#include "settings/settings_icons.h"
#include "settings/update_dialog.h"
#include "update/update_service.h"
#include "util/timestamp_format.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <exception>

namespace {

QString installedVersionText() {
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(VIGILO_VERSION) : version;
}

// The fetcher is captured by shared pointer, so it lives as long as the function that uses it.
std::unique_ptr<UpdateService> serviceOfThisBuild() {
    auto fetcher = std::make_shared<HttpsTextFetcher>(systemClock());
    return std::make_unique<UpdateService>(UpdateService::Parts{
        [fetcher](QUrl url, HttpsTextFetcher::Headers headers) {
            return fetcher->get(std::move(url), std::move(headers));
        },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); }, installedVersionText,
        DesktopPlatform::name(), UpdateWebsite::ofThisBuild()});
}

} // namespace

UpdateCheckRow::UpdateCheckRow(QWidget* parent) : ActionRow(0xe62a, parent) {
    connect(this, &ActionRow::clicked, this, &UpdateCheckRow::checkForUpdates);
}

UpdateCheckRow::~UpdateCheckRow() = default;

void UpdateCheckRow::setService(std::unique_ptr<UpdateService> service) {
    // The subtitle may name the website's host, which comes from the service, so it is refreshed
    // with it.
    service_ = std::move(service);
    updateSubtitle();
}

UpdateService& UpdateCheckRow::service() {
    if (!service_) {
        service_ = serviceOfThisBuild();
    }
    return *service_;
}

void UpdateCheckRow::applyTexts(const AppLocalizations& texts, const QString& language) {
    // The row looks up a catalogue of its own because it needs the texts again after this call,
    // whenever the busy state changes.
    texts_ = lookupAppLocalizationsOrEnglish(language);
    language_ = language;
    setTitle(texts.updateCheckTitle());
    updateSubtitle();
}

void UpdateCheckRow::updateSubtitle() {
    // Before the first applyTexts there is no catalogue and so nothing to show.
    if (!texts_) {
        return;
    }
    const UpdateWebsite& website = service().website();
    setChevronVisible(website.isConfigured());
    if (isBusy()) {
        setSubtitle(texts_->updateCheckBusy());
    } else if (!website.isConfigured()) {
        setSubtitle(texts_->updateCheckNotConfigured());
    } else {
        setSubtitle(texts_->updateCheckIdle(website.host()));
    }
}

void UpdateCheckRow::checkForUpdates() {
    if (isBusy() || !texts_ || !service().website().isConfigured()) {
        return;
    }
    // The texts, the window and the language as they are when the check starts.
    const std::shared_ptr<const AppLocalizations> texts =
        lookupAppLocalizationsOrEnglish(language_);
    // The check keeps its own texts and language, so its dialog stays in one language even if
    // applyTexts switches the row meanwhile.
    const QString language = language_;
    // Either widget may be destroyed while the check is awaited; the guarded pointers then become
    // null.
    QPointer<UpdateCheckRow> self(this);
    QPointer<QWidget> window(this->window());
    setBusy(true);
    updateSubtitle();
    // Everything is passed as a parameter rather than captured: parameters are copied into the
    // coroutine's frame, whereas the closure object is gone once this statement ends, before the
    // coroutine resumes.
    [](QPointer<UpdateCheckRow> self, QPointer<QWidget> window,
       std::shared_ptr<const AppLocalizations> texts, QString language) -> QCoro::Task<> {
        std::optional<UpdateCheckResult> result;
        try {
            result = co_await self->service().check();
        } catch (const std::exception&) {
            // Every failure gives the same message; its kind is not shown.
        }
        // If the row was hidden or destroyed meanwhile, the result is dropped without a dialog, a
        // message or checkFinished. A surviving row still has to leave the busy state, or it would
        // refuse later clicks.
        if (!self || !self->isVisible()) {
            if (self) {
                self->setBusy(false);
                self->updateSubtitle();
            }
            co_return;
        }
        self->setBusy(false);
        self->updateSubtitle();
        if (!result) {
            TransientMessage::show(window, texts->updateCheckFailed());
            emit self->checkFinished();
            co_return;
        }
        if (!result->updateAvailable()) {
            auto* dialog =
                new UpdateDialog(SettingsIcons::verified, texts->updateLatestTitle(),
                                 texts->updateLatestContent(result->installed.toString()),
                                 texts->dialogOk(), QString(), window);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
            emit self->checkFinished();
            co_return;
        }
        QString content = texts->updateAvailableContent(result->installed.toString());
        if (result->release.publishedAt) {
            content +=
                QStringLiteral("\n\n") +
                texts->updateReleasedOn(formatLongDate(*result->release.publishedAt, language));
        }
        auto* dialog = new UpdateDialog(
            SettingsIcons::systemUpdate,
            texts->updateAvailableTitle(result->release.version.toString()), content,
            texts->updateOpenDownloadPage(), texts->updateLater(), window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        const QUrl page = UpdateWebsite::localizedPage(result->release.downloadPage, language);
        // With the row as context object the connection ends when the row is destroyed, so self is
        // valid inside the handler.
        QObject::connect(dialog, &QDialog::accepted, self, [self, window, texts, page] {
            if (!self->service().openDownloadPage(page)) {
                TransientMessage::show(window, texts->updateBrowserFailed(page.toString()), 10'000);
            }
        });
        // open() returns at once, so checkFinished is emitted while the dialog is still up.
        dialog->open();
        emit self->checkFinished();
    }(self, window, texts, language);
}
