#pragma once

#include "navigation_destination.h"
#include <QAbstractButton>
#include <QList>
#include <QWidget>

class QBoxLayout;
class QLabel;

// How the shell navigates: a bar at the bottom, or a rail at the left (labels under the icons
// when compact, beside them when extended).
enum class NavigationForm { bottomBar, compactRail, extendedRail };

// One destination button, painted in the Material manner: icon, label, and a pill behind the
// icon (or behind the whole row when extended) in the secondary-container colour when selected.
class NavigationItem : public QAbstractButton {
    Q_OBJECT
public:
    NavigationItem(NavigationForm form, QWidget* parent = nullptr);
    void setDestination(const NavigationDestination& destination);
    void setForm(NavigationForm form);
    const NavigationDestination& destination() const { return destination_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NavigationDestination destination_;
    NavigationForm form_;
};

// The rail's header: the application's icon, followed by the product name when extended.
class RailHeader : public QWidget {
    Q_OBJECT
public:
    explicit RailHeader(QWidget* parent = nullptr);
    void setExtended(bool extended);
    bool extended() const { return extended_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool extended_ = false;
};

// The destinations as a bottom bar or as a rail; exactly one is checked.
class NavigationView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 80;
    static constexpr int kCompactRailWidth = 88;
    static constexpr int kExtendedRailWidth = 232;

    explicit NavigationView(NavigationForm form, QWidget* parent = nullptr);
    void setDestinations(const QList<NavigationDestination>& destinations);
    void setSelectedIndex(int index);
    void setForm(NavigationForm form);
    NavigationForm form() const { return form_; }
    int selectedIndex() const { return selected_; }
    QList<NavigationItem*> items() const { return items_; }
    RailHeader* header() const { return header_; }

signals:
    void destinationSelected(int index);

private:
    void relayout();

    NavigationForm form_;
    int selected_ = 0;
    QList<NavigationItem*> items_;
    RailHeader* header_;
    QBoxLayout* layout_;
};
