// SPDX-License-Identifier: GPL-3.0-or-later
#include "initialization.h"

#include "browser_integration.h"
#include "compatibility.h"
#include "data_base.h"
#include "logger.h"
#include "oscommands.h"
#include "settings.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {

// A log of 300 lines or more is cut to its last 200 before the header is added.
constexpr int kLogLinesKept = 200;
constexpr int kLogLinesLimit = 300;

// The configuration folder and the temporary folder, which holds the note of damaged databases,
// are made first.
void createConfigFolders() {
    osCommands::makeDirs(determineConfigFolder());
    osCommands::makeDirs(marrowvaleTmpFolder());
}

// A browser installed later gets its manifest at the next start.
void installBrowserManifests() {
    // Every browser that seems installed gets its manifest written again at every start, and each
    // outcome goes to the log.
    const QString osName = osAndDesktopEnvironment().first;
    for (const char *browser : {"chrome", "chromium", "opera", "vivaldi", "firefox"}) {
        const QString name = QLatin1String(browser);
        if (!browserSeemsInstalled(osName, QDir::homePath(), name))
            continue;
        const BrowserIntegrationResult result = browserIntegration(name);
        sendToLog(browserIntegrationLogMessage(name, result.jsonDone, result.nativeDone));
    }
}

// The note is appended to at each start that sets the main database aside. untoldDamagedDatabases
// reads it until forgetDamagedDatabases removes it.
QString keptDatabasesNote() {
    return QDir(marrowvaleTmpFolder()).filePath(QStringLiteral("damaged-database"));
}

// The database operations log their own failures. A damaged file is set
// aside before they write to it; the user hears of the main one.
void prepareDatabases() {
    // A non-empty answer means the main database was set aside; it becomes one line of the note.
    // The plugins database's answer is not kept.
    const QString kept = keepDamagedDatabase(MarrowvaleDB::defaultPath(), QDate::currentDate(),
                                             MarrowvaleDB::readableTables());
    if (!kept.isEmpty()) {
        QFile note(keptDatabasesNote());
        if (!note.open(QIODevice::WriteOnly | QIODevice::Append) ||
            note.write(kept.toUtf8() + '\n') < 0 || !note.flush())
            sendToLog(QStringLiteral("The note of the damaged database could not be written"),
                      QStringLiteral("ERROR"));
    }
    keepDamagedDatabase(PluginsDB::defaultPath());

    MarrowvaleDB marrowvaleDb;
    marrowvaleDb.createTables();
    marrowvaleDb.closeConnections();

    PluginsDB pluginsDb;
    pluginsDb.createTables();
    pluginsDb.deleteOldLinks();
    pluginsDb.closeConnections();
}

// The steps run by the stored layout version and add up. Worked example for 3.0: no compatibility
// check, but the 3.1 correction and the 3.2 settings step both run. From 3.2 on, nothing runs.
void migrateLayout(const DefaultSettings &defaults) {
    const double version = Settings::layoutVersion();
    if (version < 2.6) {
        QString error;
        if (!compatibility(&error)) {
            MarrowvaleDB db;
            db.resetDataBase();
            db.closeConnections();
            sendToLog(QStringLiteral("compatibility ERROR!"), QStringLiteral("ERROR"));
            sendToLog(error, QStringLiteral("ERROR"));
        }
    }
    if (version < 3.1) {
        MarrowvaleDB db;
        db.correctDataBase();
        db.closeConnections();
    }
    if (version >= 3.2)
        return;
    const std::unique_ptr<QSettings> store = Settings::openStore();
    // A store without a version was written by hand or by a management tool,
    // not by an older layout: its keys are the user's, and the missing ones
    // are filled in already.
    if (!store->contains(QStringLiteral("version/version"))) {
        store->setValue(QStringLiteral("version/version"), 3.2);
        return;
    }
    store->beginGroup(QStringLiteral("settings"));
    // Every key is overwritten with its default, not only the missing ones.
    for (const auto &[key, value] : defaults)
        store->setValue(key, value);
    store->endGroup();
    store->setValue(QStringLiteral("version/version"), 3.2);
}

} // namespace

void writeLogHeader(const QDateTime &now) {
    QFile file(logFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        sendToLog(QStringLiteral("log file could not be read: ") + file.errorString(),
                  QStringLiteral("ERROR"));
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    QList<QByteArray> lines = content.split('\n');
    // A final line end leaves an empty piece that is not a line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // A last line cut short (a crash mid-record) must not swallow the header.
    const QByteArray lineEnd = content.isEmpty() || content.endsWith('\n') ? "" : "\n";

    const QByteArray header = QByteArrayLiteral("Marrowvale Download Manager, ") +
                              now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")).toUtf8() + '\n';
    if (lines.size() < kLogLinesLimit) {
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(lineEnd + QByteArray(51, '=') + '\n' + header);
        return;
    }
    QSaveFile trimmed(logFilePath());
    if (trimmed.open(QIODevice::WriteOnly)) {
        for (int i = lines.size() - kLogLinesKept; i < lines.size(); ++i)
            trimmed.write(lines.at(i) + '\n');
        trimmed.write(header);
        trimmed.commit();
    }
}

// Only the exact texts "fa_IR" and "ar" are right-to-left; "ar_EG", for example, gives "ltr".
QString uiDirectionForLocale(const QString &locale) {
    return locale == QLatin1String("fa_IR") || locale == QLatin1String("ar")
               ? QStringLiteral("rtl")
               : QStringLiteral("ltr");
}

// Writing back value(key, value) keeps what the user stored and fills in only the missing keys. A
// stored folder that does not exist, an empty one included, is reset to its default.
void fillMissingSettings(const DefaultSettings &defaults) {
    const std::unique_ptr<QSettings> store = Settings::openStore();
    store->beginGroup(QStringLiteral("settings"));
    for (const auto &[key, value] : defaults)
        store->setValue(key, store->value(key, value));
    for (const char *folderKey : {"download_path_temp", "download_path"}) {
        const QString key = QLatin1String(folderKey);
        if (!QFileInfo::exists(store->value(key).toString()))
            store->setValue(key, defaults.value(key));
    }
    store->endGroup();
    Settings::sync(*store);
}

void createDownloadFolders() {
    const QString downloadPath = Settings::text(QStringLiteral("download_path"));
    osCommands::makeDirs(Settings::text(QStringLiteral("download_path_temp")));
    osCommands::makeDirs(downloadPath);
    if (!Settings::flag(QStringLiteral("subfolder")))
        return;
    // The type subfolders are made under download_path only when the "subfolder" setting is on.
    for (const char *folder : {"Audios", "Videos", "Others", "Documents", "Compressed"})
        osCommands::makeDirs(QDir(downloadPath).filePath(QLatin1String(folder)));
}

QString browserIntegrationLogMessage(const QString &browser, bool jsonDone,
                                     std::optional<bool> nativeDone) {
    QString message = browser;
    message += jsonDone ? QStringLiteral(": Json file is created successfully.\n")
                        : QStringLiteral(": Json ERROR!\n");
    // The executable line is added only when nativeDone has a value.
    if (nativeDone)
        message += *nativeDone
                       ? QStringLiteral("marrowvale executer file is created successfully.\n")
                       : QStringLiteral(": marrowvale executer file ERROR!\n");
    return message;
}

// Defaults are registered first, and the folders exist before the logger, header and databases are
// prepared. The folders are created after fillMissingSettings has replaced missing folder paths.
// migrateLayout comes last, after the settings are filled, and may reset both the database and the
// settings.
void initialization(const QStringList &offeredStyles) {
    const DefaultSettings defaults = returnDefaultSettings(offeredStyles);
    Settings::useDefaults(defaults);

    createConfigFolders();
    startLogger();
    writeLogHeader();
    prepareDatabases();
    fillMissingSettings(defaults);
    createDownloadFolders();
    installBrowserManifests();
    Settings::setUiDirection(uiDirectionForLocale(Settings::text(QStringLiteral("locale"))));
    migrateLayout(defaults);

    const std::unique_ptr<QSettings> store = Settings::openStore();
    Settings::sync(*store);
}

// An empty list when there is no note.
QStringList untoldDamagedDatabases() {
    QFile note(keptDatabasesNote());
    if (!note.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(note.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void forgetDamagedDatabases() {
    QFile::remove(keptDatabasesNote());
}

// An empty text means both steps worked; otherwise the failures are joined by "; ". Tables are
// created first, so an empty database can still be reset, and the settings store is cleared whole.
QString resetMarrowvale() {
    QStringList failures;
    {
        MarrowvaleDB db;
        // The tables may not exist yet when no start ever made them.
        DbResult result = db.isOpen()
                              ? db.createTables()
                              : DbResult{false, false, QStringLiteral("it cannot be opened")};
        if (result)
            result = db.resetDataBase();
        if (!result)
            failures << QStringLiteral("the download list could not be emptied (") + result.error +
                            QLatin1Char(')');
        db.closeConnections();
    }
    const std::unique_ptr<QSettings> store = Settings::openStore();
    store->clear();
    if (!Settings::sync(*store))
        failures << QStringLiteral("the settings could not be written");
    return failures.join(QStringLiteral("; "));
}
