#pragma once

#include "confirm_delete_dialog.h"
#include "shell_page.h"
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class AppLocalizations;
class CsvExportButton;
class HistoryAppBar;
class HistoryListView;
class IconButton;
class IncidentListModel;
class MonitorEngine;
class QLabel;
class QStackedWidget;
class HistoryTabBar;
class QTimer;
struct ScreenContext;

// The incidents destination: the "Current" and "Archive" tabs of the engine's incident
// history, newest first, with each incident's actions (acknowledge, archive, restore, delete),
// clearing the ended incidents of the shown tab, and saving every incident as a CSV file.
class IncidentsPage : public QWidget, public ShellPage {
    Q_OBJECT
public:
    enum Tab { current = 0, archive = 1 };

    explicit IncidentsPage(const ScreenContext& context, QWidget* parent = nullptr);
    ~IncidentsPage() override;

    void applyTexts(const AppLocalizations& texts, const QString& language) override;
    // The clock an open incident's running duration is measured against (tests: virtual time).
    void setClock(std::function<qint64()> nowMs);

    HistoryTabBar* tabBar() const { return tabBar_; }
    CsvExportButton* exportButton() const { return exportButton_; }
    IconButton* clearButton() const { return clearButton_; }
    HistoryListView* view(Tab tab) const { return views_[tab]; }
    IncidentListModel* model(Tab tab) const { return models_[tab]; }
    QLabel* emptyLabel(Tab tab) const { return emptyLabels_[tab]; }
    bool showsList(Tab tab) const;
    // The row menu or the delete confirmation on screen, if any.
    QMenu* actionsMenu() const { return menu_; }
    ConfirmDeleteDialog* deleteDialog() const { return confirm_; }
    QTimer* ongoingTimer() const { return ongoingTimer_; }

    // Opens the actions menu of a row of a tab at a global position.
    void openActions(Tab tab, int row, const QPoint& globalPos);
    // Asks whether to delete the incident and deletes it when confirmed.
    void askToDelete(const QString& incidentId);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Tab shownTab() const;
    void refresh();
    void updateOngoingTimer();

    MonitorEngine& engine_;
    std::shared_ptr<const AppLocalizations> texts_;
    HistoryTabBar* tabBar_;
    HistoryAppBar* appBar_;
    CsvExportButton* exportButton_;
    IconButton* clearButton_;
    QStackedWidget* tabs_;
    QStackedWidget* bodies_[2];
    HistoryListView* views_[2];
    IncidentListModel* models_[2];
    QLabel* emptyLabels_[2];
    QTimer* ongoingTimer_;
    QPointer<QMenu> menu_;
    QPointer<ConfirmDeleteDialog> confirm_;
};
