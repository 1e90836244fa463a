#include "service_edit/section_card.h"

#include "active_theme.h"
#include "material_icons.h"
#include <QAccessibleWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

class HeadingAccessible : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Heading) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* headingAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("SectionHeading") && object && object->isWidgetType())
        return new HeadingAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

constexpr int kIconSize = 22;

} // namespace

SectionHeading::SectionHeading(QWidget* parent) : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(headingAccessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("ListTitle"));
}

SectionCard::SectionCard(char32_t icon, QWidget* parent)
    : QFrame(parent), icon_(icon), iconLabel_(new QLabel(this)),
      heading_(new SectionHeading(this)) {
    setObjectName(QStringLiteral("Card"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(12);
    auto* header = new QHBoxLayout();
    header->setSpacing(10);
    iconLabel_->setFixedSize(kIconSize, kIconSize);
    header->addWidget(iconLabel_);
    header->addWidget(heading_, 1);
    layout->addLayout(header);
    body_ = new QVBoxLayout();
    body_->setSpacing(12);
    layout->addLayout(body_);
    repaintIcon();
}

void SectionCard::setTitle(const QString& title) {
    heading_->setText(title);
}

QString SectionCard::title() const {
    return heading_->text();
}

void SectionCard::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        repaintIcon();
}

void SectionCard::repaintIcon() {
    iconLabel_->setPixmap(
        MaterialIcons::pixmap(icon_, activeColorScheme().primary, kIconSize, devicePixelRatioF()));
}
