#pragma once

#include <QWidget>

#include <QLineEdit>

class QLabel;

// A line edit that tells an on-screen keyboard what its Enter key does (next field, or done).
class FormLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    void setEnterKeyType(Qt::EnterKeyType type);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    Qt::EnterKeyType enterKeyType_ = Qt::EnterKeyDefault;
};

// One text field of a form: its label above, the line edit, and under it either the field's
// error message (in the error colour) or its note.
class FormField : public QWidget {
    Q_OBJECT
public:
    // id: the field's stable identifier, the line edit's object name.
    FormField(const QString& id, QWidget* parent = nullptr);

    FormLineEdit* edit() const { return edit_; }
    void setLabel(const QString& label);
    QString label() const;
    void setNote(const QString& note);
    // Empty clears the error and shows the note again.
    void setError(const QString& error);
    QString error() const { return error_; }
    // The label shown under the field: the error or the note.
    QLabel* messageLabel() const { return message_; }

private:
    void refreshMessage();

    QLabel* label_;
    FormLineEdit* edit_;
    QLabel* message_;
    QString note_;
    QString error_;
};
