/*
 * Lines up the two buttons and passes their work on: exporting stays inside the export button,
 * while clearing goes straight to the caller's function.
 */
#include "history_app_bar.h"

#include "csv_export_button.h"
#include "history_icons.h"
#include "icon_button.h"
#include <QHBoxLayout>

HistoryAppBar::HistoryAppBar(QString kind, std::function<QString()> buildCsv,
                             FileSaveDialog* dialog, std::function<void()> clear, QWidget* parent)
    // The round buttons' own padding makes up the right margin.
    : AppBar(parent, 16, 8),
      exportButton_(new CsvExportButton(std::move(kind), std::move(buildCsv), dialog, this)),
      clearButton_(new IconButton(HistoryIcons::sweep, this)) {
    // An empty clear function would throw std::bad_function_call on the click.
    connect(clearButton_, &QToolButton::clicked, this, std::move(clear));
    row()->setSpacing(4);
    // The stretch pushes the buttons added after it to the end.
    row()->addStretch(1);
    row()->addWidget(exportButton_);
    row()->addWidget(clearButton_);
}

void HistoryAppBar::applyTexts(const AppLocalizations& texts, const QString& clearLabel) {
    exportButton_->applyTexts(texts);
    clearButton_->setLabel(clearLabel);
}
