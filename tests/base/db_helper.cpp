// SPDX-License-Identifier: GPL-3.0-or-later
// Second processes for the database tests:
//   db_helper insert PATH COUNT         one download, "ready", then COUNT more in one call
//   db_helper handover PATH PREFIX COUNT COUNT single-link hand-overs to a plugins.db
#include "data_base.h"
#include "db_fixtures.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("insert")) {
        MarrowvaleDB db(args.at(2));
        const QString single = QStringLiteral("Single Downloads");
        if (!db.createTables() ||
            !db.insertInDownloadTable({DbFixtures::download(DbFixtures::gid(0), single)}))
            return 1;
        DbRecordList downloads;
        for (int n = 1; n <= args.at(3).toInt(); ++n)
            downloads.append(DbFixtures::download(DbFixtures::gid(n), single));
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        return db.insertInDownloadTable(downloads) ? 0 : 1;
    }
    if (args.size() == 5 && args.at(1) == QLatin1String("handover")) {
        for (int n = 0; n < args.at(4).toInt(); ++n) {
            // Each hand-over is a program start of its own: open, store, close.
            PluginsDB db(args.at(2));
            if (!db.createTables() ||
                !db.insertInPluginsTable(
                    {{{QStringLiteral("link"), QString(args.at(3) + QString::number(n))},
                      {QStringLiteral("out"), QVariant()}}}))
                return 1;
        }
        return 0;
    }
    return 2;
}
