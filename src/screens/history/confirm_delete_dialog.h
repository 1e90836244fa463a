#pragma once

#include <QDialog>

class QPushButton;

// Asks before something is deleted for good: a title, a line of text, "Cancel" and the
// emphasised confirming button. Accepted means delete; closing it any other way keeps it.
class ConfirmDeleteDialog : public QDialog {
    Q_OBJECT
public:
    ConfirmDeleteDialog(const QString& title, const QString& text, const QString& cancel,
                        const QString& confirm, QWidget* parent = nullptr);
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* confirmButton() const { return confirm_; }

private:
    QPushButton* cancel_;
    QPushButton* confirm_;
};
