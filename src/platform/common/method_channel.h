#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

// The answer of a channel handler: exactly one of a success value, an error (code, message,
// details) or "not implemented".
struct MethodResult {
    enum class Kind { success, error, notImplemented };

    Kind kind = Kind::notImplemented;
    QVariant value;
    QString errorCode;
    QString errorMessage;
    QVariant errorDetails;

    static MethodResult success(QVariant value = {});
    static MethodResult error(QString code, QString message, QVariant details = {});
    static MethodResult notImplemented();
};

// An error answer of the handler, as the caller sees it.
class PlatformException : public std::runtime_error {
public:
    PlatformException(QString code, QString message, QVariant details);
    QString code;
    QString message;
    QVariant details;
};

// The handler answered "not implemented", or no handler is installed on the channel.
class MissingPluginException : public std::runtime_error {
public:
    MissingPluginException(const QString& channel, const QString& method);
};

// A named method channel between the application logic and the host. The host installs one
// handler per name; callers invoke methods by name with one argument value. Values are copied
// across, nothing is shared. Handlers answer before they return.
class MethodChannel {
public:
    using Handler = std::function<MethodResult(const QString& method, const QVariant& arguments)>;

    explicit MethodChannel(QString name);

    const QString& name() const { return name_; }
    // Installs the handler of this channel's name; an empty handler removes it.
    void setMethodCallHandler(Handler handler) const;
    bool hasHandler() const;

    // The success value; throws PlatformException or MissingPluginException.
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) const;

private:
    QString name_;
};
