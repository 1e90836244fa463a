#pragma once

#include "navigation_destination.h"
#include "navigation_view.h"
#include <QList>
#include <QWidget>

class AppLocalizations;
class MonitorEngine;
class QFrame;
struct ScreenContext;
class QStackedWidget;

// The only top-level screen: four destinations (services, incidents, logs, settings) in a
// stack that keeps every page alive, navigated by a bottom bar below 720 px, a compact rail from
// 720 and an extended rail from 1100. Every start opens on the services page.
class HomeShell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDestinationCount = 4;

    explicit HomeShell(const ScreenContext& context, QWidget* parent = nullptr);

    // Relabels the destinations and the pages and tells the engine the interface's language.
    void build(const AppLocalizations& texts, const QString& locale);
    static NavigationForm formForWidth(double width);
    NavigationForm navigationForm() const { return form_; }
    int selectedIndex() const { return selected_; }
    void selectDestination(int index);
    // Replaces the page of a destination (the placeholder until the page exists).
    void setPage(int index, QWidget* page);
    QWidget* page(int index) const;
    QStackedWidget* pageStack() const { return stack_; }
    NavigationView* bottomBar() const { return bottomBar_; }
    NavigationView* rail() const { return rail_; }
    QList<NavigationDestination> destinations() const { return destinations_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyForm(NavigationForm form);

    MonitorEngine& engine_;
    int selected_ = 0;
    NavigationForm form_ = NavigationForm::bottomBar;
    QList<NavigationDestination> destinations_;
    NavigationView* rail_;
    QFrame* divider_;
    QStackedWidget* stack_;
    NavigationView* bottomBar_;
};
