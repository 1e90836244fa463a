#pragma once

#include <QString>
#include <exception>
#include <string>

// Why an update check failed.
enum class UpdateCheckFailure { unknownInstalledVersion, network, badResponse };

// The one error of the update check. The settings page shows the same message for every kind;
// the kind and the message are for tests and debugging.
class UpdateCheckException : public std::exception {
public:
    UpdateCheckException(UpdateCheckFailure kind, QString message);

    UpdateCheckFailure kind() const { return kind_; }
    QString message() const { return message_; }
    // "UpdateCheckException(network: timed out)", or without ": …" when the message is empty.
    QString toString() const;
    const char* what() const noexcept override { return what_.c_str(); }

    static QString nameOf(UpdateCheckFailure kind);

private:
    UpdateCheckFailure kind_;
    QString message_;
    std::string what_;
};
