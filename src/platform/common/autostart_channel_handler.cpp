/*
 * Answers launch-at-login calls by translating method names and loosely typed arguments into calls
 * on a LoginItemBackend, and its state or exceptions back into a MethodResult. Support is tested
 * before the method name, so on an unsupported system even an unknown method gets the version
 * error. The installed handler is found by channel name, which the callers in AutoStartService
 * share.
 */
#include "autostart_channel_handler.h"

#include "autostart_service.h"
#include <QVariantMap>

MethodResult handleAutoStartCall(LoginItemBackend& backend, const QString& method,
                                 const QVariant& arguments) {
    if (!backend.isSupported()) {
        return MethodResult::error(QStringLiteral("unsupported_macos_version"),
                                   QStringLiteral("Automatic startup requires macOS 13 or newer."));
    }
    if (method == QStringLiteral("isEnabled")) {
        return MethodResult::success(backend.status() == LoginItemStatus::enabled);
    }
    if (method == QStringLiteral("setEnabled")) {
        // A map from text to values, whichever of Qt's two map types carries it.
        const bool isMap = arguments.typeId() == QMetaType::QVariantMap ||
                           arguments.typeId() == QMetaType::QVariantHash;
        const QVariant enabled =
            isMap ? arguments.toMap().value(QStringLiteral("enabled")) : QVariant();
        // The type must be exactly bool: a number 1 or the text "true" is refused, not converted.
        // Arguments that are no map, or a map without the key, yield an invalid QVariant and end
        // here too.
        if (enabled.typeId() != QMetaType::Bool) {
            return MethodResult::error(QStringLiteral("invalid_arguments"),
                                       QStringLiteral("The enabled argument is required."));
        }
        try {
            if (enabled.toBool()) {
                backend.registerItem();
            } else {
                backend.unregisterItem();
            }
        } catch (const LoginItemError& error) {
            return MethodResult::error(QStringLiteral("autostart_failed"), error.message);
        } catch (const std::exception& error) {
            // Any other failure of the login-item service is a failed change all the same.
            return MethodResult::error(QStringLiteral("autostart_failed"),
                                       QString::fromLocal8Bit(error.what()));
        }
        // The status is read again because registering can succeed and still leave the item
        // waiting for approval; that answers success with false.
        return MethodResult::success(backend.status() == LoginItemStatus::enabled);
    }
    return MethodResult::notImplemented();
}

void installAutoStartChannel(std::shared_ptr<LoginItemBackend> backend) {
    // The channel object is temporary, as the handler is stored under its name. The captured
    // shared_ptr keeps the backend alive as long as the handler is installed.
    MethodChannel(QString::fromLatin1(kAutoStartChannelName))
        .setMethodCallHandler([backend](const QString& method, const QVariant& arguments) {
            return handleAutoStartCall(*backend, method, arguments);
        });
}
