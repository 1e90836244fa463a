/*
 * Hands Qt's accessibility layer custom interfaces for two settings widgets, chosen by class name.
 * The factory, registered once per process, receives a class name and an object and returns a
 * heading or a check box interface, or null to leave the object to other factories. Both
 * interfaces read the live widget when asked and keep no copy of its state.
 */
#include "settings/settings_accessibility.h"

#include "settings/settings_heading.h"
#include "settings/toggle_switch.h"
#include <QAccessibleWidget>

namespace {

class HeadingAccessible : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

class SwitchAccessible : public QAccessibleWidget {
public:
    explicit SwitchAccessible(ToggleSwitch* toggle)
        : QAccessibleWidget(toggle, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = toggle()->isChecked();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList(toggleAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            // A click, not a bare setChecked, so assistive technology reaches the clicked handlers
            // just as the mouse does.
            toggle()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    ToggleSwitch* toggle() const { return static_cast<ToggleSwitch*>(widget()); }
};

QAccessibleInterface* settingsAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    // After a null, Qt asks again with the base class's name, so subclasses of these two also
    // match.
    if (className == QLatin1String("SettingsHeading")) {
        return new HeadingAccessible(static_cast<QLabel*>(object));
    }
    if (className == QLatin1String("ToggleSwitch")) {
        return new SwitchAccessible(static_cast<ToggleSwitch*>(object));
    }
    return nullptr;
}

} // namespace

void installSettingsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(settingsAccessible);
        return true;
    }();
    (void)installed;
}
