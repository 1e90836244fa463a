/*
 * Supplies Qt's accessibility layer with interfaces for the navigation widgets. A factory picks
 * the interface by class name: a page tab for an item and a page tab list for the view around the
 * items. The tab reads its name and selected state from the button at each query, so nothing has
 * to be kept in step.
 */
#include "navigation_accessibility.h"

#include "navigation_view.h"
#include <QAccessibleWidget>

namespace {

class NavigationItemAccessible : public QAccessibleWidget {
public:
    explicit NavigationItemAccessible(NavigationItem* item)
        : QAccessibleWidget(item, QAccessible::PageTab) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return item()->destination().label;
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = item()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    // A press from assistive technology goes through click(), so it raises the same clicked signal
    // as the mouse and the view changes its selection.
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            item()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    NavigationItem* item() const { return static_cast<NavigationItem*>(widget()); }
};

QAccessibleInterface* navigationAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    if (className == QLatin1String("NavigationItem")) {
        return new NavigationItemAccessible(static_cast<NavigationItem*>(object));
    }
    if (className == QLatin1String("NavigationView")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::PageTabList);
    }
    // Null leaves the object to Qt's other factories and its own defaults.
    return nullptr;
}

} // namespace

void installNavigationAccessibility() {
    // The static is initialised once, so a second view does not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(navigationAccessible);
        return true;
    }();
    (void)installed;
}
