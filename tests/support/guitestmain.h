// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testhome.h"

#include <QApplication>
#include <QTest>

/// main() for a widget test: offscreen platform, its own HOME.
#define MARROWVALE_GUI_TEST_MAIN(TestObject)                                                       \
    int main(int argc, char *argv[]) {                                                             \
        TestHome home;                                                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
