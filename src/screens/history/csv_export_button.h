#pragma once

#include "export/export_result.h"
#include "icon_button.h"
#include <functional>
#include <qcoro/qcorotask.h>

class AppLocalizations;
class FileSaveDialog;

// The export control of the incidents and logs pages: builds the CSV text when pressed, saves it
// through the platform's file-save dialog and tells the outcome in a transient message (the
// saved path, nothing when cancelled, the failure message). Disabled while its save runs, so it
// runs one export at a time.
class CsvExportButton : public IconButton {
    Q_OBJECT
public:
    // kind names the data in the file name ("incidents", "logs"). dialog may be null (every
    // export then fails) and must outlive the button.
    CsvExportButton(QString kind, std::function<QString()> buildCsv, FileSaveDialog* dialog,
                    QWidget* parent = nullptr);
    void applyTexts(const AppLocalizations& texts);
    bool busy() const { return busy_; }

signals:
    // The save has ended (also when the button is no longer shown).
    void exportFinished(const ExportResult& result);

private:
    QCoro::Task<> runExport();

    QString kind_;
    std::function<QString()> buildCsv_;
    FileSaveDialog* dialog_;
    bool busy_ = false;
    QString savedTemplate_;
    QString failedMessage_;
};
