/*
 * Gives two label classes their own accessible role through a factory that picks by class name.
 * Each label's constructor makes sure the factory is installed, so there is no separate setup
 * call.
 */
#include "service_edit/role_labels.h"

#include <QAccessibleWidget>

namespace {

class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text t) const override {
        // The cast holds because the factory creates this interface for the two QLabel subclasses
        // only.
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* roleLabelAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("HeadingLabel"))
        return new LabelAccessible(widget, QAccessible::Heading);
    if (className == QLatin1String("AlertLabel"))
        return new LabelAccessible(widget, QAccessible::AlertMessage);
    // Null leaves other classes to the remaining factories.
    return nullptr;
}

void installRoleLabelAccessibility() {
    // The static's initializer runs once, however many labels are built.
    static const bool installed = [] {
        QAccessible::installFactory(roleLabelAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace

HeadingLabel::HeadingLabel(QWidget* parent) : QLabel(parent) {
    installRoleLabelAccessibility();
}

AlertLabel::AlertLabel(QWidget* parent) : QLabel(parent) {
    installRoleLabelAccessibility();
    setWordWrap(true);
    setVisible(false);
}

void AlertLabel::setMessage(const QString& message) {
    setText(message);
    setVisible(!message.isEmpty());
    if (!message.isEmpty()) {
        // Sent after the label has its text and is visible, so a reader that reacts finds both.
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}
