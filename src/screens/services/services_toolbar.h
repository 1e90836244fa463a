#pragma once

#include "models/app_settings.h"
#include <QWidget>

class AppLocalizations;
class FlowLayout;
class QLabel;
class QPushButton;
class QToolButton;
class ToolbarMenuButton;

// The band above the services: view mode (list or icons), sort menu, direction toggle (sorted
// modes only), icon-size menu (icons only), the reorder hint (manual order, content at least 980
// wide) and, in rail mode, an add button at the right end. The controls wrap onto further lines
// when the width runs short. Every choice is reported; the page writes it into the settings.
class ServicesToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kReorderHintMinWidth = 980;

    explicit ServicesToolbar(QWidget* parent = nullptr);

    void applyTexts(const AppLocalizations& texts);
    // Shows the settings' choices; addButton: the toolbar carries the add button (rail mode).
    void sync(const AppSettings& settings, bool addButton);
    void restyle();

    QToolButton* listSegment() const { return listSegment_; }
    QToolButton* gridSegment() const { return gridSegment_; }
    ToolbarMenuButton* sortMenu() const { return sortMenu_; }
    QToolButton* directionToggle() const { return direction_; }
    ToolbarMenuButton* iconSizeMenu() const { return iconSizeMenu_; }
    QWidget* reorderHint() const { return hint_; }
    QPushButton* addButton() const { return add_; }

signals:
    void viewModeChosen(ServiceViewMode mode);
    void sortModeChosen(ServiceSortMode mode);
    void directionToggled();
    void iconSizeChosen(ServiceIconSize size);
    void addRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refreshMenus();
    void refreshVisibility();

    const AppLocalizations* texts_ = nullptr;
    AppSettings settings_;
    bool addShown_ = false;
    bool restyling_ = false;
    QWidget* controls_;
    FlowLayout* flow_;
    QWidget* segments_;
    QToolButton* listSegment_;
    QToolButton* gridSegment_;
    ToolbarMenuButton* sortMenu_;
    QToolButton* direction_;
    ToolbarMenuButton* iconSizeMenu_;
    QWidget* hint_;
    QLabel* hintIcon_;
    QLabel* hintText_;
    QPushButton* add_;
};
