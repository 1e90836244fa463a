/*
 * Builds the question from ready-made texts and maps the buttons to the dialog's result: confirm
 * accepts, cancel rejects. Escape rejects as well, through QDialog.
 */
#include "confirm_delete_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmDeleteDialog::ConfirmDeleteDialog(const QString& title, const QString& text,
                                         const QString& cancel, const QString& confirm,
                                         QWidget* parent)
    : QDialog(parent), cancel_(new QPushButton(cancel, this)),
      confirm_(new QPushButton(confirm, this)) {
    setObjectName(QStringLiteral("ConfirmDeleteDialog"));
    setWindowTitle(title);
    // Gives assistive tools the title and the question, which are otherwise only in labels that
    // take no focus.
    setAccessibleName(title);
    setAccessibleDescription(text);
    // Input to the other windows is blocked only once the dialog is shown.
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("ListTitle"));
    auto* body = new QLabel(text, this);
    body->setWordWrap(true);
    layout->addWidget(heading);
    layout->addWidget(body);
    auto* buttons = new QHBoxLayout();
    // The stretch takes the spare width and pushes both buttons to the trailing end.
    buttons->addStretch(1);
    cancel_->setFlat(true);
    cancel_->setProperty("flat", true);
    buttons->addWidget(cancel_);
    buttons->addWidget(confirm_);
    layout->addLayout(buttons);
    // Enter confirms nothing by itself: the focus starts on Cancel.
    cancel_->setDefault(true);
    cancel_->setFocus();
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirm_, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(320);
}
