/*
 * Builds the texts of the update check's error from its kind and message.
 */
#include "update/update_check_exception.h"

// toString() reads kind_ and message_, so what_ must stay declared after them. Storing the text
// lets what() return a pointer that lives as long as the exception.
UpdateCheckException::UpdateCheckException(UpdateCheckFailure kind, QString message)
    : kind_(kind), message_(std::move(message)), what_(toString().toStdString()) {}

QString UpdateCheckException::nameOf(UpdateCheckFailure kind) {
    switch (kind) {
    case UpdateCheckFailure::unknownInstalledVersion:
        return QStringLiteral("unknownInstalledVersion");
    case UpdateCheckFailure::network:
        return QStringLiteral("network");
    case UpdateCheckFailure::badResponse:
        break;
    }
    return QStringLiteral("badResponse");
}

QString UpdateCheckException::toString() const {
    QString text = QStringLiteral("UpdateCheckException(") + nameOf(kind_);
    if (!message_.isEmpty()) {
        text += QStringLiteral(": ") + message_;
    }
    return text + QLatin1Char(')');
}
