#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// One text field of a form: its label above, the line edit, and under it either the field's
// error message (in the error colour) or its note.
class FormField : public QWidget {
    Q_OBJECT
public:
    // id: the field's stable identifier, the line edit's object name.
    FormField(const QString& id, QWidget* parent = nullptr);

    QLineEdit* edit() const { return edit_; }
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
    QLineEdit* edit_;
    QLabel* message_;
    QString note_;
    QString error_;
};
