#pragma once

#include "models/reliable_server.h"
#include <QDialog>
#include <QList>
#include <optional>

class AppLocalizations;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for one more reference server: a host (name, IP or http(s) address, of which the host is
// kept) and a port. It refuses an empty or unacceptable host, a port outside 1–65535 and a
// server already listed (same host ignoring case, same port). Messages stand under the fields
// and are announced; save moves the focus to the first invalid field.
class AddServerDialog : public QDialog {
    Q_OBJECT
public:
    AddServerDialog(const AppLocalizations& texts, QList<ReliableServer> listed,
                    QWidget* parent = nullptr);

    // The server, once the dialog was accepted.
    std::optional<ReliableServer> result() const { return result_; }
    QLineEdit* hostField() const { return host_; }
    QLineEdit* portField() const { return port_; }
    QString hostError() const;
    QString portError() const;
    QPushButton* saveButton() const { return save_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Validates both fields; accepts the dialog when both are valid.
    void save();

    // The port as a whole number from 1 to 65535, else nothing.
    static std::optional<int> portValue(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The message for the host field, empty when valid.
    QString validateHost() const;
    QString validatePort() const;
    void showError(QLabel* label, QLineEdit* field, const QString& message);

    const AppLocalizations& texts_;
    QList<ReliableServer> listed_;
    QLineEdit* host_;
    QLineEdit* port_;
    QLabel* hostError_;
    QLabel* portError_;
    QPushButton* cancel_;
    QPushButton* save_;
    std::optional<ReliableServer> result_;
};
