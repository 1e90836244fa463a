#pragma once

#include <QString>
#include <stdexcept>

// An answer of the website that cannot be read: bytes that are not UTF-8, text that is not JSON,
// or a manifest without a valid version.
class UpdateFormatError : public std::runtime_error {
public:
    explicit UpdateFormatError(const QString& message)
        : std::runtime_error(message.toStdString()), message(message) {}
    QString message;
};
