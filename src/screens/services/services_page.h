#pragma once

#include "models/service_config.h"
#include "screen_context.h"
#include "shell_page.h"
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class AppLocalizations;
class QStackedWidget;
class QToolButton;
class ServiceListModel;
class ServiceGridView;
class ServiceItemView;
class ServiceListView;
class ServicesEmptyState;
class ServicesToolbar;
class StoredDataNotices;
struct AppSettings;

// The first destination: every service in the engine's order as rows or tiles, with the toolbar
// (view mode, sort, direction, icon size), the empty state when there is none, and an add button
// (floating at the bottom right, in the toolbar in rail mode). Clicking a service opens its edit
// screen. The page keeps no copy of the engine's data: its model reads the engine and follows its
// fine-grained signals, and the page itself only reacts to settings and to the list growing from
// or shrinking to nothing.
class ServicesPage : public QWidget, public ShellPage {
    Q_OBJECT
public:
    explicit ServicesPage(const ScreenContext& context, QWidget* parent = nullptr);
    ~ServicesPage() override;

    void applyTexts(const AppLocalizations& texts, const QString& language) override;

    ServiceListModel* model() const { return model_; }
    ServicesToolbar* toolbar() const { return toolbar_; }
    ServiceListView* listView() const { return list_; }
    ServiceGridView* gridView() const { return grid_; }
    ServicesEmptyState* emptyState() const { return empty_; }
    StoredDataNotices* notices() const { return notices_; }
    QToolButton* floatingAddButton() const { return fab_; }
    // The view on show: the empty state, the list or the grid.
    QWidget* currentBody() const;
    bool railMode() const { return rail_; }

signals:
    // An edit screen is opened (pushed over the shell): for a service's id, or empty for a new
    // service.
    void editorRequested(const QString& id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void placeFloatingButton();
    void restyle();
    void changeSettings(const std::function<void(AppSettings&)>& change);
    void openEditor(const std::optional<ServiceConfig>& existing);

    void showStoredDataProblems();

    ScreenContext context_;
    QString language_ = QStringLiteral("en");
    std::shared_ptr<const AppLocalizations> texts_;
    ServiceListModel* model_;
    StoredDataNotices* notices_;
    ServicesToolbar* toolbar_;
    QStackedWidget* body_;
    ServicesEmptyState* empty_;
    ServiceListView* list_;
    ServiceGridView* grid_;
    QToolButton* fab_;
    bool rail_ = false;
    bool restyling_ = false;
};
