// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testhome.h"

#include <QCoreApplication>
#include <QTest>

/// main() for a test that needs an event loop but no windows, in its own HOME.
#define MARROWVALE_TEST_MAIN(TestObject)                                                           \
    int main(int argc, char *argv[]) {                                                             \
        TestHome home;                                                                             \
        QCoreApplication app(argc, argv);                                                          \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
