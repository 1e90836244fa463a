#pragma once

#include "app_bar.h"
#include <functional>

class AppLocalizations;
class CsvExportButton;
class FileSaveDialog;
class IconButton;

// The app bar of the incidents and logs pages: no title, and at its right end the export button
// and the clear button. The page decides when each is shown.
class HistoryAppBar : public AppBar {
    Q_OBJECT
public:
    // kind, buildCsv and dialog as CsvExportButton takes them; clear runs when the clear button
    // is pressed.
    HistoryAppBar(QString kind, std::function<QString()> buildCsv, FileSaveDialog* dialog,
                  std::function<void()> clear, QWidget* parent);

    CsvExportButton* exportButton() const { return exportButton_; }
    IconButton* clearButton() const { return clearButton_; }
    // The export button's texts and the clear button's label, which names what it clears.
    void applyTexts(const AppLocalizations& texts, const QString& clearLabel);

private:
    CsvExportButton* exportButton_;
    IconButton* clearButton_;
};
