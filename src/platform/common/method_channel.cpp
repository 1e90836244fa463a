/*
 * Connects callers and handlers through a process-wide table keyed by channel name. A
 * MethodChannel holds just its name, so separate objects with equal names reach the same handler.
 * invokeMethod looks the handler up, runs it, and turns its MethodResult into a returned value or
 * an exception.
 */
#include "method_channel.h"

#include <QHash>

namespace {

// Built on first use, so a channel can be used during static initialisation of other files without
// depending on their order.
QHash<QString, MethodChannel::Handler>& handlers() {
    static QHash<QString, MethodChannel::Handler> registry;
    return registry;
}

} // namespace

MethodResult MethodResult::success(QVariant value) {
    MethodResult result;
    result.kind = Kind::success;
    result.value = std::move(value);
    return result;
}

MethodResult MethodResult::error(QString code, QString message, QVariant details) {
    MethodResult result;
    result.kind = Kind::error;
    result.errorCode = std::move(code);
    result.errorMessage = std::move(message);
    result.errorDetails = std::move(details);
    return result;
}

MethodResult MethodResult::notImplemented() {
    return MethodResult{};
}

// The base class is initialised before the members, so the what() text, such as "autostart_failed:
// denied", is composed before code_ and message_ are moved from.
PlatformException::PlatformException(QString code_, QString message_, QVariant details_)
    : std::runtime_error((code_ + QStringLiteral(": ") + message_).toStdString()),
      code(std::move(code_)), message(std::move(message_)), details(std::move(details_)) {}

MissingPluginException::MissingPluginException(const QString& channel, const QString& method)
    : std::runtime_error(QStringLiteral("No implementation for %1 on channel %2")
                             .arg(method, channel)
                             .toStdString()) {}

MethodChannel::MethodChannel(QString name) : name_(std::move(name)) {}

void MethodChannel::setMethodCallHandler(Handler handler) const {
    if (handler) {
        // Inserting replaces an earlier handler of the same name, whichever channel object
        // installed it.
        handlers().insert(name_, std::move(handler));
    } else {
        handlers().remove(name_);
    }
}

bool MethodChannel::hasHandler() const {
    return handlers().contains(name_);
}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) const {
    const auto found = handlers().constFind(name_);
    if (found == handlers().constEnd()) {
        throw MissingPluginException(name_, method);
    }
    // Copy the handler: it may replace itself while it runs.
    const Handler handler = found.value();
    // The handler runs to its end here, without suspension. Anything it throws leaves through the
    // task and reaches the caller who awaits it, like the exceptions thrown below.
    const MethodResult result = handler(method, arguments);
    switch (result.kind) {
    case MethodResult::Kind::success:
        co_return result.value;
    case MethodResult::Kind::error:
        throw PlatformException(result.errorCode, result.errorMessage, result.errorDetails);
    case MethodResult::Kind::notImplemented:
        break;
    }
    throw MissingPluginException(name_, method);
}
