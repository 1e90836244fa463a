/*
 * Builds the fixed-height bar and a row that keeps only side margins.
 */
#include "app_bar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kAppBarHeight = 56;
}

AppBar::AppBar(QWidget* parent, int leftMargin, int rightMargin)
    : QWidget(parent), row_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("AppBar"));
    // A QWidget subclass without its own paintEvent draws its style sheet background only with
    // this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(kAppBarHeight);
    row_->setContentsMargins(leftMargin, 0, rightMargin, 0);
}

QLabel* AppBar::addTitle(int stretch) {
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("AppBarTitle"));
    row_->addWidget(title, stretch);
    return title;
}
