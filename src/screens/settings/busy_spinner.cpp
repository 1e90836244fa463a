/*
 * Turns an angle from 0 to 360 every 900 ms and paints an arc from it. The animation is started by
 * showEvent and stopped by hideEvent, so a hidden spinner causes no repaints.
 */
#include "settings/busy_spinner.h"

#include "active_theme.h"
#include <QPainter>
#include <QVariantAnimation>

BusySpinner::BusySpinner(int size, QWidget* parent)
    : QWidget(parent), size_(size), turn_(new QVariantAnimation(this)) {
    setFixedSize(size, size);
    setAccessibleName(QString());
    turn_->setStartValue(0);
    turn_->setEndValue(360);
    turn_->setDuration(900);
    turn_->setLoopCount(-1);
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        angle_ = value.toInt();
        update();
    });
}

QSize BusySpinner::sizeHint() const {
    return {size_, size_};
}

void BusySpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turn_->start();
}

void BusySpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    turn_->stop();
}

void BusySpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(activeColorScheme().primary, 2.5, Qt::SolidLine, Qt::RoundCap));
    const QRectF arc = QRectF(rect()).adjusted(2, 2, -2, -2);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so the minus
    // sign makes the arc turn clockwise. An angle of 90 starts it at -1440, which is six o'clock.
    painter.drawArc(arc, -angle_ * 16, 270 * 16);
}
