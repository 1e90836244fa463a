/*
 * Keeps a field's note and error as separate strings and shows one of them in a single label. Both
 * setters end in refreshMessage(), which derives text, visibility, styling and accessible
 * description from the two strings, so clearing the error brings the note back.
 */
#include "service_edit/form_field.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

void FormLineEdit::setEnterKeyType(Qt::EnterKeyType type) {
    if (type == enterKeyType_)
        return;
    enterKeyType_ = type;
    // Without focus nothing has to be told: the edit answers with the new value when it is next
    // queried.
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImEnterKeyType);
}

QVariant FormLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnterKeyType)
        return enterKeyType_;
    return QLineEdit::inputMethodQuery(query);
}

FormField::FormField(const QString& id, QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), edit_(new FormLineEdit(this)),
      message_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    label_->setObjectName(QStringLiteral("FieldLabel"));
    label_->setBuddy(edit_);
    edit_->setObjectName(id);
    edit_->setMinimumHeight(36);
    message_->setWordWrap(true);
    message_->setObjectName(QStringLiteral("FieldNote"));
    layout->addWidget(label_);
    layout->addWidget(edit_);
    layout->addWidget(message_);
    refreshMessage();
}

void FormField::setLabel(const QString& label) {
    label_->setText(label);
    edit_->setAccessibleName(label);
}

QString FormField::label() const {
    return label_->text();
}

void FormField::setNote(const QString& note) {
    note_ = note;
    refreshMessage();
}

void FormField::setError(const QString& error) {
    // Fields are validated on each edit, and this spares the restyling below while the verdict
    // stays the same.
    if (error == error_)
        return;
    error_ = error;
    refreshMessage();
}

void FormField::refreshMessage() {
    const bool invalid = !error_.isEmpty();
    message_->setText(invalid ? error_ : note_);
    message_->setVisible(!message_->text().isEmpty());
    message_->setObjectName(invalid ? QStringLiteral("FieldError") : QStringLiteral("FieldNote"));
    edit_->setProperty("invalid", invalid);
    edit_->setAccessibleDescription(invalid ? error_ : note_);
    // Qt does not match style sheet selectors again when an object name or a dynamic property
    // changes, so both widgets are polished anew; otherwise the old colours would stay.
    for (QWidget* widget : {static_cast<QWidget*>(message_), static_cast<QWidget*>(edit_)}) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}
