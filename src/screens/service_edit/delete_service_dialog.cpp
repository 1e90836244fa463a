/*
 * Builds a modal question once, in the constructor, and leaves the answer to QDialog's own result:
 * the delete button accepts and the cancel button rejects. The texts and the delete button's
 * colours are read at construction, so an open dialog keeps those it started with.
 */
#include "service_edit/delete_service_dialog.h"

#include "active_theme.h"
#include "l10n/app_localizations.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DeleteServiceDialog::DeleteServiceDialog(const AppLocalizations& texts, const QString& displayName,
                                         QWidget* parent)
    : QDialog(parent), message_(new QLabel(this)), cancel_(new QPushButton(this)),
      delete_(new QPushButton(this)) {
    setObjectName(QStringLiteral("DeleteServiceDialog"));
    setWindowTitle(texts.deleteServiceTitle());
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(16);

    auto* title = new QLabel(texts.deleteServiceTitle(), this);
    title->setObjectName(QStringLiteral("AppBarTitle"));
    title->setWordWrap(true);
    layout->addWidget(title);

    message_->setText(texts.deleteServiceConfirm(displayName));
    message_->setWordWrap(true);
    // The message contains the service's display name, so angle brackets in it must appear as
    // typed and not be read as rich text.
    message_->setTextFormat(Qt::PlainText);
    message_->setMinimumWidth(340);
    layout->addWidget(message_);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(8);
    buttons->addStretch(1);
    cancel_->setText(texts.cancel());
    cancel_->setFlat(true);
    cancel_->setObjectName(QStringLiteral("DialogCancel"));
    delete_->setText(texts.deleteAction());
    delete_->setObjectName(QStringLiteral("DialogDelete"));
    const ColorScheme& scheme = activeColorScheme();
    // The hover shade brightens the error colour by 15 percent, or by 10 percent in a dark scheme.
    delete_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; }"
                                          "QPushButton:hover { background: %3; }")
                               .arg(scheme.error.name(), scheme.onError.name(),
                                    scheme.error.lighter(scheme.dark ? 110 : 115).name()));
    buttons->addWidget(cancel_);
    buttons->addWidget(delete_);
    layout->addLayout(buttons);

    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(delete_, &QPushButton::clicked, this, &QDialog::accept);
    // Enter or Space pressed right after opening cancels, so deleting takes a deliberate move.
    cancel_->setDefault(true);
    cancel_->setFocus();
}

QString DeleteServiceDialog::message() const {
    return message_->text();
}
