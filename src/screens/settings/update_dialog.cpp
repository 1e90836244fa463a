/*
 * Assembles a modal message dialog from the texts it is given and maps its buttons to accept() and
 * reject(). Callers open it and learn the outcome from QDialog's own signals.
 */
#include "settings/update_dialog.h"

#include "settings/icon_label.h"
#include "settings/settings_style.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateDialog::UpdateDialog(char32_t icon, const QString& title, const QString& text,
                           const QString& acceptText, const QString& rejectText, QWidget* parent)
    : QDialog(parent), title_(title), text_(text), accept_(new QPushButton(acceptText, this)) {
    // The title and text also serve as the accessible name and description, so assistive tools can
    // announce the dialog as a whole.
    setWindowTitle(title);
    setAccessibleName(title);
    setAccessibleDescription(text);
    setStyleSheet(settingsStyleSheet());
    setModal(true);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("MediumTitle"));
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignHCenter);
    auto* body = new QLabel(text, this);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->setMinimumWidth(320);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    // Without a reject text no button is made and reject_ stays null.
    if (!rejectText.isEmpty()) {
        reject_ = new QPushButton(rejectText, this);
        reject_->setObjectName(QStringLiteral("TextButton"));
        // Push buttons in a dialog are auto-default. With that off, Enter goes to the accept
        // button even while this one has the focus.
        reject_->setAutoDefault(false);
        buttons->addWidget(reject_);
        connect(reject_, &QPushButton::clicked, this, &QDialog::reject);
    }
    accept_->setDefault(true);
    buttons->addWidget(accept_);
    connect(accept_, &QPushButton::clicked, this, &QDialog::accept);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(16);
    column->addWidget(new IconLabel(icon, 28, IconLabel::Tint::primary, this), 0, Qt::AlignHCenter);
    column->addWidget(heading);
    column->addWidget(body);
    column->addLayout(buttons);
    accept_->setFocus();
}
