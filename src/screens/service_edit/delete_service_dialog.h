#pragma once

#include <QDialog>

class AppLocalizations;
class QPushButton;

// Asks whether to delete a service: "Delete service?", the service's display name in the
// language's quotation marks and what goes with it, "Cancel" (no) and "Delete" (yes, in the
// error colours). Closing it any other way also answers no.
class DeleteServiceDialog : public QDialog {
    Q_OBJECT
public:
    DeleteServiceDialog(const AppLocalizations& texts, const QString& displayName,
                        QWidget* parent = nullptr);
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* deleteButton() const { return delete_; }
    QString message() const;

private:
    class QLabel* message_;
    QPushButton* cancel_;
    QPushButton* delete_;
};
