#include "user_notification_backend.h"

#import <Foundation/Foundation.h>
#import <UserNotifications/UserNotifications.h>

#include <QFuture>
#include <QMetaObject>
#include <QPointer>
#include <QPromise>
#include <algorithm>
#include <memory>
#include <qcoro/qcorofuture.h>

namespace {

NSString* const kActionsCategory = @"vigilo.actions";

QString actionKeyOf(NSString* identifier) {
    if ([identifier isEqualToString:UNNotificationDefaultActionIdentifier]) {
        return QString::fromLatin1(kOpenActionKey);
    }
    return QString::fromNSString(identifier);
}

} // namespace

// Receives the centre's answers on its queue and hands them to the backend on the Qt event loop;
// the backend may be gone by then.
@interface VigiloNotificationDelegate : NSObject <UNUserNotificationCenterDelegate> {
    QPointer<UserNotificationBackend> backend_;
}
- (instancetype)initWithBackend:(UserNotificationBackend*)backend;
@end

@implementation VigiloNotificationDelegate

- (instancetype)initWithBackend:(UserNotificationBackend*)backend {
    if ((self = [super init])) {
        backend_ = backend;
    }
    return self;
}

- (void)userNotificationCenter:(UNUserNotificationCenter*)center
    didReceiveNotificationResponse:(UNNotificationResponse*)response
             withCompletionHandler:(void (^)(void))completionHandler {
    Q_UNUSED(center);
    const QString key = QString::fromNSString(response.notification.request.identifier);
    const QString actionKey = actionKeyOf(response.actionIdentifier);
    const QPointer<UserNotificationBackend> backend = backend_;
    if (backend) {
        QMetaObject::invokeMethod(
            backend.data(),
            [backend, key, actionKey] {
                if (backend) {
                    backend->deliverResponse(key, actionKey);
                }
            },
            Qt::QueuedConnection);
    }
    completionHandler();
}

// Shown while the program is in front as well: the window may be hidden in the menu bar.
- (void)userNotificationCenter:(UNUserNotificationCenter*)center
       willPresentNotification:(UNNotification*)notification
         withCompletionHandler:(void (^)(UNNotificationPresentationOptions))completionHandler {
    Q_UNUSED(center);
    Q_UNUSED(notification);
    completionHandler(UNNotificationPresentationOptionBanner |
                      UNNotificationPresentationOptionList | UNNotificationPresentationOptionSound);
}

@end

UserNotificationBackend::UserNotificationBackend()
    // The centre exists only for a program in an application bundle.
    : available_(NSBundle.mainBundle.bundleIdentifier != nil) {
    if (!available_) {
        return;
    }
    VigiloNotificationDelegate* delegate =
        [[VigiloNotificationDelegate alloc] initWithBackend:this];
    UNUserNotificationCenter.currentNotificationCenter.delegate = delegate;
    delegate_ = (__bridge_retained void*)delegate;
}

UserNotificationBackend::~UserNotificationBackend() {
    if (delegate_) {
        UNUserNotificationCenter* center = UNUserNotificationCenter.currentNotificationCenter;
        VigiloNotificationDelegate* delegate =
            (__bridge_transfer VigiloNotificationDelegate*)delegate_;
        if (center.delegate == delegate) {
            center.delegate = nil;
        }
        delegate_ = nullptr;
    }
}

QCoro::Task<bool> UserNotificationBackend::initialize() {
    if (!available_) {
        co_return false;
    }
    auto promise = std::make_shared<QPromise<bool>>();
    QFuture<bool> answered = promise->future();
    promise->start();
    [UNUserNotificationCenter.currentNotificationCenter
        requestAuthorizationWithOptions:(UNAuthorizationOptionAlert | UNAuthorizationOptionSound)
                      completionHandler:^(BOOL granted, NSError* error) {
                        Q_UNUSED(granted);
                        // A refused permission still counts as initialised: the user decided.
                        promise->addResult(error == nil);
                        promise->finish();
                      }];
    co_return co_await answered;
}

void UserNotificationBackend::registerCategory(const QList<NotificationAction>& actions) {
    if (actions == registeredActions_) {
        return;
    }
    registeredActions_ = actions;
    NSMutableArray<UNNotificationAction*>* choices = [NSMutableArray array];
    for (const NotificationAction& action : actions) {
        if (action.key == QLatin1String(kOpenActionKey)) {
            continue; // clicking the notification itself needs no button
        }
        [choices
            addObject:[UNNotificationAction actionWithIdentifier:action.key.toNSString()
                                                           title:action.label.toNSString()
                                                         options:UNNotificationActionOptionNone]];
    }
    UNNotificationCategory* category =
        [UNNotificationCategory categoryWithIdentifier:kActionsCategory
                                               actions:choices
                                     intentIdentifiers:@[]
                                               options:UNNotificationCategoryOptionNone];
    [UNUserNotificationCenter.currentNotificationCenter
        setNotificationCategories:[NSSet setWithObject:category]];
}

QCoro::Task<> UserNotificationBackend::show(PlatformNotification notification) {
    if (!available_) {
        co_return;
    }
    UNMutableNotificationContent* content = [[UNMutableNotificationContent alloc] init];
    content.title = notification.title.toNSString();
    content.body = notification.body.toNSString();
    if (notification.sound) {
        content.sound = UNNotificationSound.defaultSound;
    }
    const bool hasButtons = std::any_of(notification.actions.cbegin(), notification.actions.cend(),
                                        [](const NotificationAction& action) {
                                            return action.key != QLatin1String(kOpenActionKey);
                                        });
    if (hasButtons) {
        registerCategory(notification.actions);
        content.categoryIdentifier = kActionsCategory;
    }
    UNNotificationRequest* request =
        [UNNotificationRequest requestWithIdentifier:notification.key.toNSString()
                                             content:content
                                             trigger:nil];
    // A refusal (no permission) is the user's choice: nothing to report.
    [UNUserNotificationCenter.currentNotificationCenter addNotificationRequest:request
                                                         withCompletionHandler:nil];
    co_return;
}

QCoro::Task<> UserNotificationBackend::cancel(int id, QString key) {
    Q_UNUSED(id);
    if (!available_) {
        co_return;
    }
    NSArray<NSString*>* identifiers = @[ key.toNSString() ];
    UNUserNotificationCenter* center = UNUserNotificationCenter.currentNotificationCenter;
    [center removePendingNotificationRequestsWithIdentifiers:identifiers];
    [center removeDeliveredNotificationsWithIdentifiers:identifiers];
    co_return;
}
