/*
 * Runs each export as a coroutine started by a click: build the text, await the save, then report
 * by message and signal. applyTexts must come first, as both message texts start out empty.
 */
#include "csv_export_button.h"

#include "export/csv_export.h"
#include "history_icons.h"
#include "l10n/app_localizations.h"
#include "transient_message.h"
#include <QPointer>

CsvExportButton::CsvExportButton(QString kind, std::function<QString()> buildCsv,
                                 FileSaveDialog* dialog, QWidget* parent)
    : IconButton(HistoryIcons::download, parent), kind_(std::move(kind)),
      buildCsv_(std::move(buildCsv)), dialog_(dialog) {
    setObjectName(QStringLiteral("CsvExportButton"));
    connect(this, &QToolButton::clicked, this, [this] {
        if (!busy_) {
            runExport();
        }
    });
}

void CsvExportButton::applyTexts(const AppLocalizations& texts) {
    setLabel(texts.exportCsv());
    // Passing "%1" as the location leaves a placeholder in the translated text, which runExport
    // fills with the real path.
    savedTemplate_ = texts.exportSaved(QStringLiteral("%1"));
    failedMessage_ = texts.exportFailed();
}

QCoro::Task<> CsvExportButton::runExport() {
    busy_ = true;
    setEnabled(false);
    const QString name = CsvExport::fileName(kind_);
    // Built before the wait, so the file holds the data as it was at the click.
    const QString csv = buildCsv_();
    // The button may be destroyed while the save is pending; the pointer is then null and no
    // member may be touched.
    QPointer<CsvExportButton> self(this);
    const ExportResult result = co_await CsvExport::save(csv, name, dialog_);
    if (!self) {
        co_return;
    }
    busy_ = false;
    setEnabled(true);
    if (isVisible()) {
        switch (result.status) {
        case ExportStatus::saved:
            TransientMessage::show(this, savedTemplate_.arg(result.location));
            break;
        case ExportStatus::failed:
            TransientMessage::show(this, failedMessage_);
            break;
        case ExportStatus::cancelled:
            break;
        }
    }
    emit exportFinished(result);
}
