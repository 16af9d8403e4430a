// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildconfig.h"
#include "mainwindow.h"

#include <QApplication>

#include <cstdio>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

int main(int argc, char *argv[]) {
#ifndef Q_OS_WIN
    if (getuid() == 0) {
        std::fputs("Do not run Marrowvale as root.\n", stderr);
        return 1;
    }
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("marrowvale"));
    QApplication::setApplicationVersion(QStringLiteral(MARROWVALE_VERSION));

    MainWindow window;
    window.show();
    return app.exec();
}
