/*
 * Stacks a word-wrapped label on a line edit and passes focus given to the widget on to the edit.
 * The validator checks for digits and nothing else, so whoever reads field() must expect an empty
 * text or a very large number.
 */
#include "settings/number_setting.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

NumberSetting::NumberSetting(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), field_(new QLineEdit(this)) {
    label_->setWordWrap(true);
    label_->setBuddy(field_);
    field_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), field_));
    field_->setInputMethodHints(Qt::ImhDigitsOnly);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // The label takes what height is left, so fields side by side share their bottom edge.
    column->addStretch(1);
    column->addWidget(label_);
    column->addWidget(field_);
    setFocusProxy(field_);
}

void NumberSetting::setLabel(const QString& label) {
    label_->setText(label);
    field_->setAccessibleName(label);
}
