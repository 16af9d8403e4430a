// SPDX-License-Identifier: GPL-3.0-or-later
#include "bubble.h"

#import <Foundation/Foundation.h>

void notifyMac(const QString &title, const QString &subtitle, const QString &informativeText,
               int delaySeconds) {
    @autoreleasepool {
        NSUserNotification *notification = [[NSUserNotification alloc] init];
        notification.title = title.toNSString();
        notification.subtitle = subtitle.toNSString();
        notification.informativeText = informativeText.toNSString();
        notification.deliveryDate = [NSDate dateWithTimeIntervalSinceNow:delaySeconds];
        [[NSUserNotificationCenter defaultUserNotificationCenter]
            scheduleNotification:notification];
    }
}
