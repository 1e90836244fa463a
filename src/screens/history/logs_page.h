#pragma once

#include "shell_page.h"
#include <QWidget>
#include <memory>

class AppLocalizations;
class CsvExportButton;
class HistoryAppBar;
class HistoryListView;
class IconButton;
class LogListModel;
class MonitorEngine;
class QLabel;
class QStackedWidget;
struct ScreenContext;

// The logs destination: the engine's event journal newest first, one row per entry with its
// sentence and time, saving it as a CSV file and emptying it.
class LogsPage : public QWidget, public ShellPage {
    Q_OBJECT
public:
    explicit LogsPage(const ScreenContext& context, QWidget* parent = nullptr);

    void applyTexts(const AppLocalizations& texts, const QString& language) override;

    CsvExportButton* exportButton() const { return exportButton_; }
    IconButton* clearButton() const { return clearButton_; }
    HistoryListView* view() const { return view_; }
    LogListModel* model() const { return model_; }
    QLabel* emptyLabel() const { return emptyLabel_; }
    bool showsList() const;

private:
    void refresh();

    MonitorEngine& engine_;
    std::shared_ptr<const AppLocalizations> texts_;
    LogListModel* model_;
    HistoryAppBar* appBar_;
    CsvExportButton* exportButton_;
    IconButton* clearButton_;
    QStackedWidget* body_;
    QLabel* emptyLabel_;
    HistoryListView* view_;
};
