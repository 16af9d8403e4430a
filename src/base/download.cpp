// SPDX-License-Identifier: GPL-3.0-or-later
#include "download.h"

#include "data_base.h"
#include "external_process.h"
#include "logger.h"
#include "media_extractor.h"
#include "oscommands.h"
#include "settings.h"
#include "useful_tools.h"
#include "validator.h"
#include "xmlrpc_client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/types.h>
#endif

namespace {

// The text startAria and aria2Version hand back when no trusted engine answers; callers compare
// results against it.
const QString kDidNotRespond = QStringLiteral("did not respond");
// Given to every XmlRpcClient that client() builds, so any single call to the engine waits at most
// this long.
constexpr int kRpcTimeoutMs = 5000;
// startAria probes the new engine every 100 ms until this runs out, which allows at most about
// twenty probes.
constexpr int kStartWaitMs = 2000;
// An engine that cannot start (missing, or ending at once) is tried at most
// this often a minute, so no failing pass of the loop turns into a storm; a
// start that answers clears the count.
constexpr int kStartsPerMinute = 3;
// The engine saves its control files this often: a killed engine then
// costs seconds of progress, not the 60 s of its default.
constexpr int kAutoSaveSeconds = 2;
// Pause between the minute checks of startTime and endTime. It is well under a minute, so each
// minute of the clock is seen several times.
constexpr int kScheduleSleepMs = 2100;

// The engine this program started; the port is read once per run.
struct Engine {
    // Guards every field below; each reader and writer of Engine takes it.
    QMutex mutex;
    bool portRead = false;
    // May differ from the "rpc-port" setting once startAria has moved the engine to a free port
    // for this run.
    quint16 port = 0;
    QString secret;
    // Zero means no engine of ours is known: never started, failed to start, or ended by killAria.
    qint64 pid = 0;
    // Besides naming the secret's file, this path is how isOurEngine recognises the process in
    // /proc.
    QString confPath;
    bool trusted = false;               ///< the engine on the port proved it holds our secret
    QList<QDeadlineTimer> failedStarts; ///< each runs out a minute after its start
};

// A function-local static, built on first use and shared by every thread.
Engine &engine() {
    static Engine instance;
    return instance;
}

// Reads the port from settings only on the first call, so later changes to "rpc-port" wait for the
// next run. The secret and trusted flag are copied under the same lock, so they belong to the same
// engine as the port.
XmlRpcClient client(QString *secret = nullptr, bool *trusted = nullptr) {
    Engine &e = engine();
    QMutexLocker locker(&e.mutex);
    if (!e.portRead) {
        e.port = static_cast<quint16>(Settings::number(QStringLiteral("rpc-port")));
        e.portRead = true;
    }
    if (secret)
        *secret = e.secret;
    if (trusted)
        *trusted = e.trusted;
    return XmlRpcClient(QStringLiteral("localhost"), e.port, QStringLiteral("/rpc"), kRpcTimeoutMs);
}

// Fills the 24 bytes as six 32-bit words from the system generator, which gives 48 hex characters.
QString randomSecret() {
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / 4);
    return QString::fromLatin1(bytes.toHex());
}

// The secret goes to aria2 in a file only we can read, never on the command line.
QString writeSecretFile(const QString &secret) {
    // The folder is created first, because opening the file fails if it is missing.
    const QString folder = marrowvaleTmpFolder();
    osCommands::makeDirs(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("aria2-") + randomSecret().left(12) +
                                               QStringLiteral(".conf"));
    QFile file(path);
    // An empty answer tells startAria that no engine can be started.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // One option line; aria2 reads it through --conf-path when it starts.
    file.write("rpc-secret=" + secret.toLatin1() + '\n');
    return path;
}

// On POSIX, signal 0 only tests whether the process exists; on Windows, the handle is waited on
// for zero time to see whether it is still running.
bool processAlive(qint64 pid) {
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return false;
    const bool alive = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return alive;
#else
    return ::kill(static_cast<pid_t>(pid), 0) == 0;
#endif
}

// Where /proc tells, the process must still be the engine we started (its
// own configuration file names it), so a reused process id is left alone.
bool isOurEngine(qint64 pid, const QString &confPath) {
    // /proc cmdline holds the arguments separated by NUL bytes; a plain byte search for the conf
    // path is enough. Without /proc, any live process with that id counts.
    QFile cmdline(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return processAlive(pid);
    return cmdline.readAll().contains(QFile::encodeName(confPath));
}

// POSIX path: SIGTERM, up to 3 s for a clean exit, SIGKILL, then up to 1 s more. Windows
// terminates at once and waits up to 3 s.
void endProcess(qint64 pid) {
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (process) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, 3000);
        CloseHandle(process);
    }
#else
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    for (int i = 0; i < 30 && processAlive(pid); ++i)
        QThread::msleep(100);
    if (processAlive(pid))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    // Gone, its port is free for the next engine.
    for (int i = 0; i < 10 && processAlive(pid); ++i)
        QThread::msleep(100);
#endif
}

// Engines an earlier run of this program left behind (killed before its
// engine noticed, which takes the engine seconds): each still holds the
// port and writes its downloads' files. Only /proc tells; elsewhere none.
QList<qint64> strayEngines() {
    QList<qint64> found;
    // Matches any conf path this program writes, whatever its random part, since every secret file
    // is named "aria2-..." in the temporary folder.
    const QByteArray ours =
        "--conf-path=" +
        QFile::encodeName(QDir(marrowvaleTmpFolder()).filePath(QStringLiteral("aria2-")));
    // An engine tied to this very process is not a stray; killAria handles it by its recorded id.
    const QByteArray current =
        "--stop-with-process=" + QByteArray::number(QCoreApplication::applicationPid());
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        bool isProcess = false;
        // Entries of /proc whose names are not numbers are not processes and are skipped by the ok
        // flag.
        const qint64 pid = QFileInfo(processes.next()).fileName().toLongLong(&isProcess);
        QFile cmdline(processes.filePath() + QStringLiteral("/cmdline"));
        if (!isProcess || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = cmdline.readAll().split('\0');
        // Example: "--conf-path=<tmp>/aria2-ab12.conf" together with "--stop-with-process=<another
        // pid>" counts as a stray.
        const bool stray =
            std::any_of(arguments.cbegin(), arguments.cend(),
                        [&ours](const QByteArray &a) { return a.startsWith(ours); }) &&
            !arguments.contains(current);
        if (stray)
            found.append(pid);
    }
    return found;
}

// Whether nothing listens on the loopback port, in either address family.
bool portFree(quint16 port) {
    // IPv4 must bind. For IPv6, only AddressInUseError counts as taken, so a host without IPv6
    // still reports the port free. Both probe servers close when they go out of scope.
    QTcpServer v4;
    if (!v4.listen(QHostAddress::LocalHost, port))
        return false;
    QTcpServer v6;
    return v6.listen(QHostAddress::LocalHostIPv6, port) ||
           v6.serverError() != QAbstractSocket::AddressInUseError;
}

// Port 0 lets the system choose. The probe closes on return, so the port is free but not reserved.
// A failed listen answers 0.
quint16 anyFreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Counts a start against the minute's allowance; false when it is spent.
bool mayStart() {
    // Expired timers are dropped first. Example: three starts within a minute make the fourth
    // answer false until the oldest timer runs out. A start that proves trusted clears the list in
    // startAria.
    Engine &e = engine();
    QMutexLocker locker(&e.mutex);
    e.failedStarts.erase(std::remove_if(e.failedStarts.begin(), e.failedStarts.end(),
                                        [](const QDeadlineTimer &t) { return t.hasExpired(); }),
                         e.failedStarts.end());
    if (e.failedStarts.size() >= kStartsPerMinute)
        return false;
    e.failedStarts.append(QDeadlineTimer(60000));
    return true;
}

// Empty by default; clockNow then uses the system clock.
std::function<QDateTime()> &scheduleClock() {
    static std::function<QDateTime()> clock;
    return clock;
}

QMutex &clockMutex() {
    static QMutex mutex;
    return mutex;
}

// The mutex makes a concurrent setScheduleClock wait, so the function is never read while it is
// being replaced.
QDateTime clockNow() {
    QMutexLocker locker(&clockMutex());
    return scheduleClock() ? scheduleClock()() : QDateTime::currentDateTime();
}

QString text(const QVariantMap &record, const QString &key) {
    return record.value(key).toString();
}

// Either separator counts. "C:\dir\a.txt" gives "a.txt", and a path with no separator cuts at -1 +
// 1 = 0, so the whole string comes back.
QString lastComponent(const QString &path) {
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// The name of aria2's file path: last component, percent-decoded, cut again.
QString nameOfPath(const QString &path) {
    // Example: "/tmp/a%2Fb.mp4" gives "a%2Fb.mp4", which decodes to "a/b.mp4", and the second cut
    // gives "b.mp4". A decoded separator therefore never reaches the name.
    return lastComponent(QUrl::fromPercentEncoding(lastComponent(path).toUtf8()));
}

// Goes through the text form, so "12" and 12 both give 12, while an empty or non-numeric value
// gives no value.
std::optional<qint64> wholeNumber(const QVariant &value) {
    bool ok = false;
    const qint64 n = value.toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Integer division per unit: 3725 gives "1h2m5s", 125 gives "2m5s", and 42 gives "42s".
QString timeLeft(qint64 seconds) {
    if (seconds >= 3600)
        return QString::number(seconds / 3600) + QLatin1Char('h') +
               QString::number(seconds % 3600 / 60) + QLatin1Char('m') +
               QString::number(seconds % 60) + QLatin1Char('s');
    if (seconds >= 60)
        return QString::number(seconds / 60) + QLatin1Char('m') + QString::number(seconds % 60) +
               QLatin1Char('s');
    return QString::number(seconds) + QLatin1Char('s');
}

// "gid" must stay first: tellStatus drops the first key because it already knows the gid.
const QStringList &statusKeys() {
    static const QStringList keys{QStringLiteral("gid"),
                                  QStringLiteral("status"),
                                  QStringLiteral("connections"),
                                  QStringLiteral("errorCode"),
                                  QStringLiteral("errorMessage"),
                                  QStringLiteral("downloadSpeed"),
                                  QStringLiteral("dir"),
                                  QStringLiteral("totalLength"),
                                  QStringLiteral("completedLength"),
                                  QStringLiteral("files")};
    return keys;
}

// Statuses of a download that is neither finished nor stopped nor failed; endTime stops waiting
// once the status leaves this set.
bool isRunningStatus(const QString &status) {
    return status == QLatin1String("scheduled") || status == QLatin1String("downloading") ||
           status == QLatin1String("paused") || status == QLatin1String("waiting");
}

// An empty text when the gid has no download record.
QString downloadStatus(DownloadHost *host, const QString &gid) {
    const std::optional<QVariantMap> record = host->marrowvaleDB().searchGidInDownloadTable(gid);
    return record ? text(*record, QStringLiteral("status")) : QString();
}

void setStatus(DownloadHost *host, const QString &gid, const QString &status) {
    host->marrowvaleDB().updateDownloadTable(
        {{{QStringLiteral("gid"), gid}, {QStringLiteral("status"), status}}});
}

// The options struct of one download; missing or empty values are left out.
QVariantMap aria2Options(const QString &gid, const QVariantMap &addLink, const QString &limit) {
    // The proxy is "ip:port" only when an ip is stored; with no ip, the option is dropped below
    // even if a port is stored.
    const QString ip = text(addLink, QStringLiteral("ip"));
    const QString proxy =
        ip.isEmpty() ? QString() : ip + QLatin1Char(':') + text(addLink, QStringLiteral("port"));
    // Converting through QVariant turns the QStringList into a QVariantList, which is the list
    // type the filter below checks.
    const QVariantList headers = QVariant(headerLines(text(addLink, QStringLiteral("load_cookies")),
                                                      text(addLink, QStringLiteral("header"))))
                                     .toList();
    const QVariantMap all{
        {QStringLiteral("gid"), gid},
        {QStringLiteral("max-tries"), Settings::text(QStringLiteral("max-tries"))},
        {QStringLiteral("retry-wait"), Settings::number(QStringLiteral("retry-wait"))},
        {QStringLiteral("timeout"), Settings::number(QStringLiteral("timeout"))},
        {QStringLiteral("header"), headers},
        {QStringLiteral("out"),
         safeOutName(text(addLink, QStringLiteral("out")), osAndDesktopEnvironment().first)},
        {QStringLiteral("user-agent"), text(addLink, QStringLiteral("user_agent"))},
        {QStringLiteral("referer"), text(addLink, QStringLiteral("referer"))},
        {QStringLiteral("all-proxy"), proxy},
        {QStringLiteral("max-download-limit"), limit},
        {QStringLiteral("all-proxy-user"), text(addLink, QStringLiteral("proxy_user"))},
        {QStringLiteral("all-proxy-passwd"), text(addLink, QStringLiteral("proxy_passwd"))},
        {QStringLiteral("http-user"), text(addLink, QStringLiteral("download_user"))},
        {QStringLiteral("http-passwd"), text(addLink, QStringLiteral("download_passwd"))},
        {QStringLiteral("split"), QStringLiteral("16")},
        {QStringLiteral("max-connection-per-server"), text(addLink, QStringLiteral("connections"))},
        {QStringLiteral("min-split-size"), QStringLiteral("1M")},
        {QStringLiteral("continue"), QStringLiteral("true")},
        {QStringLiteral("dir"), Settings::text(QStringLiteral("download_path_temp"))},
    };
    // Only empty strings and empty lists are dropped. Numbers stay even when zero, so "retry-wait"
    // 0 still reaches the engine.
    QVariantMap options;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QVariant &v = it.value();
        const bool empty = v.type() == QVariant::List
                               ? v.toList().isEmpty()
                               : v.type() == QVariant::String && v.toString().isEmpty();
        if (!empty)
            options.insert(it.key(), v);
    }
    return options;
}

// aria2 ends a removed active download a moment after answering; only then
// can its result be forgotten.
bool forgetResult(const QString &gid) {
    // Tries up to 20 times, 50 ms apart (about a second). A fault means the engine is still ending
    // the download; a failure without a fault means no answer, and the loop gives up at once.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.removeDownloadResult"), {gid});
        if (reply.ok)
            return true;
        if (!reply.fault)
            return false;
        QThread::msleep(50);
    }
    return false;
}

// The path of the first file in aria2's status, or empty when the list is missing.
QString firstFilePath(const QVariantMap &status) {
    const QVariantList files = status.value(QStringLiteral("files")).toList();
    return files.isEmpty() ? QString()
                           : files.first().toMap().value(QStringLiteral("path")).toString();
}

// Whether a file whose name does not ask for a page holds an HTML document.
bool webPageInsteadOfFile(const QString &path) {
    static const QStringList pages{QStringLiteral("htm"),   QStringLiteral("html"),
                                   QStringLiteral("xhtml"), QStringLiteral("shtml"),
                                   QStringLiteral("php"),   QStringLiteral("asp"),
                                   QStringLiteral("aspx"),  QStringLiteral("jsp")};
    // A name whose extension asks for a page is never checked, so a saved .html file is kept as it
    // is.
    if (pages.contains(QFileInfo(path).suffix().toLower()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first 1024 bytes are read. A three-byte leading mark is stripped, then whitespace
    // and case are ignored before comparing.
    QByteArray head = file.read(1024);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head = head.trimmed().toLower();
    return head.startsWith("<!doctype html") || head.startsWith("<html");
}

// Moves a finished file into its folder and records where it went.
void completeDownload(const QString &gid, const QVariantMap &status, const QString &fileName,
                      DownloadHost *host) {
    // Called on every "complete" status; once the file has moved, the old path no longer exists
    // and the call does nothing.
    const QString currentPath = firstFilePath(status);
    // Asked again after the move: the record already holds the file's place.
    if (!QFileInfo::exists(currentPath))
        return;
    const QVariantMap addLink =
        host->marrowvaleDB().searchGidInAddLinkTable(gid).value_or(QVariantMap());
    const QString defaultFolder = Settings::text(QStringLiteral("download_path"));
    // A stored folder that equals the default is treated like no folder, so the subfolder sorting
    // of findDownloadPath applies to it as well.
    QString folder = text(addLink, QStringLiteral("download_path"));
    // No folder at all must not mean the working directory.
    if (folder.isEmpty() || folder == defaultFolder)
        folder =
            findDownloadPath(fileName, defaultFolder, Settings::text(QStringLiteral("subfolder")));
    const std::optional<qint64> size = wholeNumber(status.value(QStringLiteral("totalLength")));
    // Downloads listed in the video-finder table stay where the engine put them; every other
    // download is moved, and the answered path is recorded.
    const QString finalPath =
        host->marrowvaleDB().searchGidInVideoFinderTable(gid)
            ? currentPath
            : downloadCompleteAction(host, currentPath, folder, nameOfPath(currentPath), size);
    host->marrowvaleDB().updateAddLinkTable(
        {{{QStringLiteral("gid"), gid}, {QStringLiteral("download_path"), finalPath}}});
}

// aria2's control file begins with a fixed head (version, extension,
// hash length, piece length, total and uploaded length, bitfield length).
constexpr qint64 kControlHeadBytes = 34;

// Where the engine keeps the download's partial file; empty while its name
// is unknown.
QString partialFilePath(const QString &gid, const QVariantMap &addLink, DownloadHost *host) {
    // The stored output name is preferred; otherwise the last component of the recorded file name
    // is used. Names that could point at the folder itself give an empty path, which
    // dropUnreadableProgress and the validator check treat as unknown.
    QString name =
        safeOutName(text(addLink, QStringLiteral("out")), osAndDesktopEnvironment().first);
    if (name.isEmpty()) {
        const std::optional<QVariantMap> download =
            host->marrowvaleDB().searchGidInDownloadTable(gid);
        name = download ? lastComponent(text(*download, QStringLiteral("file_name"))) : QString();
    }
    if (name.isEmpty() || name == QLatin1String("***") || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return QString();
    return QDir(Settings::text(QStringLiteral("download_path_temp"))).filePath(name);
}

// A full disk leaves an empty control file, which makes the engine abort
// the download at every resume. What the partial file holds is then
// unknown (preallocated zeros, or pieces out of order), and aria2 would
// take it as done up to its length without the control file: both go, and
// the download starts again from its beginning.
void dropUnreadableProgress(const QString &gid, const QString &partial) {
    // A control file of 34 bytes or more is left alone, as is a missing one; only a shorter one
    // makes both files go.
    const QFileInfo control(partial + QStringLiteral(".aria2"));
    if (partial.isEmpty() || !control.isFile() || control.size() >= kControlHeadBytes)
        return;
    sendToLog(QStringLiteral("The control file of ") + gid +
                  QStringLiteral(" holds nothing readable; the download starts again from its "
                                 "beginning"),
              QStringLiteral("WARNING"));
    QFile::remove(control.filePath());
    QFile::remove(partial);
}

} // namespace

// --- The engine ---------------------------------------------------------

namespace {

// aria2 expects the secret as the first parameter in the form "token:<secret>", ahead of the
// method's own parameters.
XmlRpc::Reply callWithToken(const QString &secret, const QString &method,
                            const QVariantList &params = {}) {
    QVariantList withToken{QString(QStringLiteral("token:") + secret)};
    withToken += params;
    return client().call(method, withToken);
}

// Whatever listens on the port must know our secret and refuse any other:
// a foreign program there never receives a link, an option or a password.
bool engineHoldsSecret(const QString &secret) {
    // The engine must answer a version to our secret. It must also fault for a fresh random token:
    // a program that accepts any token is not trusted.
    const XmlRpc::Reply ours = callWithToken(secret, QStringLiteral("aria2.getVersion"));
    if (!ours.ok || !ours.value.toMap().contains(QStringLiteral("version")))
        return false;
    return callWithToken(randomSecret(), QStringLiteral("aria2.getVersion")).fault;
}

} // namespace

// Without a trusted engine, nothing is sent at all: the reply is not ok and carries only the error
// text.
XmlRpc::Reply aria2Call(const QString &method, const QVariantList &params) {
    QString secret;
    bool trusted = false;
    client(&secret, &trusted);
    if (!trusted) {
        XmlRpc::Reply refused;
        refused.error = QStringLiteral("no trusted aria2 is running");
        return refused;
    }
    return callWithToken(secret, method, params);
}

// Linux and the BSDs get "aria2c" for a PATH search. Windows and Darwin use the configured path
// when it is a file, otherwise the program's own folder.
QString aria2Executable(const QString &osName, const QString &aria2Path, const QString &appFolder) {
    const bool windows = osName == QLatin1String("Windows");
    if (!windows && osName != QLatin1String("Darwin"))
        return QStringLiteral("aria2c");
    if (!aria2Path.isEmpty() && QFileInfo(aria2Path).isFile())
        return aria2Path;
    return QDir(appFolder).filePath(windows ? QStringLiteral("aria2c.exe")
                                            : QStringLiteral("aria2c"));
}

// Steps in order: end our old engine and strays, clear left-over secret files, check the program
// and the start allowance, pick a free port, write the secret, start detached, probe until
// trusted, then remove the secret file. The answer is aria2Version's.
QVariant startAria() {
    const QString osName = osAndDesktopEnvironment().first;
    const QString executable =
        aria2Executable(osName, Settings::text(QStringLiteral("aria2_path")), programFolder());
    // On Windows, a missing program is detected before any engine is ended.
    if (osName == QLatin1String("Windows") && !QFileInfo(executable).isFile()) {
        sendToLog(QStringLiteral("Aria2 does not exist in the current path!"),
                  QStringLiteral("ERROR"));
        return kDidNotRespond;
    }
    killAria(); // an earlier engine of ours that stopped answering
    for (const qint64 stray : strayEngines()) {
        sendToLog(QStringLiteral("Ending aria2 left by an earlier run: process ") +
                      QString::number(stray),
                  QStringLiteral("WARNING"));
        endProcess(stray);
    }
    // A start killed before it removed its secret's file left the file
    // behind; no engine needs it any more.
    const QDir tmp(marrowvaleTmpFolder());
    // Matches every secret file of this program, since every engine that might read one has just
    // been ended.
    for (const QString &leftOver : tmp.entryList({QStringLiteral("aria2-*.conf")}, QDir::Files))
        QFile::remove(tmp.filePath(leftOver));
    // A missing program starts nothing, so it spends none of the allowance.
    if (QStandardPaths::findExecutable(executable).isEmpty() &&
        !QFileInfo(executable).isExecutable()) {
        sendToLog(QStringLiteral("Aria2 was not found: ") + executable, QStringLiteral("ERROR"));
        return kDidNotRespond;
    }
    // Every start that gets past here counts against the allowance until it proves trusted.
    if (!mayStart()) {
        sendToLog(QStringLiteral("Aria2 failed to start ") + QString::number(kStartsPerMinute) +
                      QStringLiteral(" times this minute; not again yet"),
                  QStringLiteral("ERROR"));
        return kDidNotRespond;
    }

    // This port comes from client(), so a port moved by an earlier start of this run is reused if
    // it is still free.
    quint16 port = client().port();
    // A foreign program on the port would get our secret with the first
    // call; this run's engine goes elsewhere and the setting stays.
    if (!portFree(port)) {
        // Only this run's Engine port changes; the saved "rpc-port" setting is not written.
        const quint16 taken = port;
        port = anyFreePort();
        sendToLog(QStringLiteral("RPC port ") + QString::number(taken) +
                      QStringLiteral(" is taken by another program; aria2 listens on port ") +
                      QString::number(port) + QStringLiteral(" for this run"),
                  QStringLiteral("WARNING"));
        Engine &e = engine();
        QMutexLocker locker(&e.mutex);
        e.port = port;
    }
    const QString secret = randomSecret();
    const QString confPath = writeSecretFile(secret);
    if (confPath.isEmpty()) {
        sendToLog(
            QStringLiteral("Aria2 could not be started: the temporary folder is not writable"),
            QStringLiteral("ERROR"));
        return aria2Version();
    }
    // Stays 0 when the start fails, so killAria and ourEngineRunning see no engine.
    qint64 pid = 0;
    // --stop-with-process: the engine never outlives this program, a crash included.
    const bool started = ExternalProcess::startDetached(
        executable,
        {QStringLiteral("--conf-path=") + confPath, QStringLiteral("--enable-rpc"),
         QStringLiteral("--rpc-listen-port=") + QString::number(port),
         QStringLiteral("--rpc-max-request-size=2M"), QStringLiteral("--quiet=true"),
         QStringLiteral("--auto-save-interval=") + QString::number(kAutoSaveSeconds),
         QStringLiteral("--stop-with-process=") +
             QString::number(QCoreApplication::applicationPid())},
        &pid);
    {
        // The secret is stored even if the start failed; trust is still false, so aria2Call
        // refuses until a probe succeeds.
        Engine &e = engine();
        QMutexLocker locker(&e.mutex);
        e.secret = secret;
        e.pid = started ? pid : 0;
        e.confPath = confPath;
    }
    if (!started)
        sendToLog(QStringLiteral("Aria2 could not be started: ") + executable,
                  QStringLiteral("ERROR"));
    // Ask early and quietly instead of sleeping the whole wait.
    bool ours = false;
    // Probes every 100 ms; a failed start skips the loop and leaves ours false.
    for (int waited = 0; started && !ours && waited < kStartWaitMs; waited += 100) {
        ours = engineHoldsSecret(secret);
        if (!ours)
            QThread::msleep(100);
    }
    {
        // Clearing the failed starts gives the next crash a full allowance again.
        Engine &e = engine();
        QMutexLocker locker(&e.mutex);
        e.trusted = ours;
        if (ours)
            e.failedStarts.clear();
    }
    if (started && !ours)
        sendToLog(QStringLiteral("The program on the RPC port is not our aria2"),
                  QStringLiteral("ERROR"));
    // aria2Version goes through aria2Call, so an untrusted engine yields kDidNotRespond and a log
    // line.
    const QVariant version = aria2Version();
    QFile::remove(confPath); // read at the engine's start; the secret stays in memory only
    return version;
}

// Anything other than a map holding "version" counts as silence.
QVariant aria2Version() {
    const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.getVersion"));
    if (reply.ok && reply.value.type() == QVariant::Map &&
        reply.value.toMap().contains(QStringLiteral("version")))
        return reply.value;
    sendToLog(QStringLiteral("Aria2 didn't respond!"), QStringLiteral("ERROR"));
    return kDidNotRespond;
}

// Asks the engine to end itself; it does not wait for the process, which waitForEngineEnd does.
bool shutDown() {
    const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.shutdown"));
    if (!reply.ok) {
        sendToLog(QStringLiteral("Aria2 Shutdown Error"), QStringLiteral("ERROR"));
        return false;
    }
    sendToLog(QStringLiteral("Aria2 Shutdown : ") + reply.value.toString());
    return true;
}

// Holds the engine lock while ending the process, which can take up to about 4 s on POSIX. Every
// caller of client() waits meanwhile. Trust is dropped even when no process was ended.
void killAria() {
    Engine &e = engine();
    QMutexLocker locker(&e.mutex);
    if (e.pid > 0 && isOurEngine(e.pid, e.confPath))
        endProcess(e.pid);
    e.pid = 0;
    e.trusted = false;
}

// The id and path are copied under the lock, so the polling every 50 ms holds no lock. No known
// engine answers true at once.
bool waitForEngineEnd(int timeoutMs) {
    qint64 pid = 0;
    QString confPath;
    {
        Engine &e = engine();
        QMutexLocker locker(&e.mutex);
        pid = e.pid;
        confPath = e.confPath;
    }
    QDeadlineTimer deadline(timeoutMs);
    // The engine is not our child (it was started detached): look by its id.
    while (pid > 0 && isOurEngine(pid, confPath)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

qint64 ariaProcessId() {
    Engine &e = engine();
    QMutexLocker locker(&e.mutex);
    return e.pid;
}

// False for an id that /proc shows now belongs to another program.
bool ourEngineRunning() {
    Engine &e = engine();
    QMutexLocker locker(&e.mutex);
    return e.pid > 0 && isOurEngine(e.pid, e.confPath);
}

// --- Options ------------------------------------------------------------

QString aria2Limit(const QString &limit) {
    // The last character is the unit: "K" is taken as is, anything else is scaled by 1024. "1.5M"
    // gives "1536K". "2.5K" gives "2K", since the half goes to the even neighbour.
    const QString trimmed = limit.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("0"))
        return QStringLiteral("0");
    const QChar unit = trimmed.back();
    const double number = trimmed.chopped(1).toDouble();
    const double kib = unit == QLatin1Char('K') ? number : number * 1024;
    // std::nearbyint in the default rounding mode sends halves to the even neighbour.
    return QString::number(static_cast<qint64>(std::nearbyint(kib))) + QLatin1Char('K');
}

// The header text splits on "; ", and only the first "=" of each piece becomes ":". For example,
// "a=b; c=d=e" gives "a:b" and "c:d=e", after "Cookie: ..." when cookies are given.
QStringList headerLines(const QString &cookies, const QString &header) {
    QStringList lines;
    if (!cookies.isEmpty())
        lines << QStringLiteral("Cookie: ") + cookies;
    if (!header.isEmpty()) {
        for (QString piece : header.split(QStringLiteral("; "))) {
            if (piece.isEmpty())
                continue;
            const int equals = piece.indexOf(QLatin1Char('='));
            if (equals >= 0)
                piece[equals] = QLatin1Char(':');
            lines << piece;
        }
    }
    return lines;
}

QString safeOutName(const QString &out, const QString &osName) {
    // A name holding a NUL character is refused outright.
    if (out.contains(QChar(0)))
        return QString();
    const QString name = lastComponent(out);
    // A short extension stays whole when a long name is shortened.
    constexpr int kLongestExtension = 16;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    QString stem = name;
    QString extension;
    // dot > 0 keeps a leading-dot name such as ".bashrc" whole as the stem. The limit counts the
    // dot, so "a.mp4" has 4 and qualifies.
    if (dot > 0 && name.size() - dot <= kLongestExtension) {
        extension = safeMediaName(name.mid(dot + 1), QString(), osName);
        if (!extension.isEmpty()) {
            extension.prepend(QLatin1Char('.'));
            stem = name.left(dot);
        }
    }
    const QString safe = safeMediaName(stem, extension, osName);
    // An empty stem after cleaning drops the extension too, so nothing is answered.
    return safe.isEmpty() ? QString() : safe + extension;
}

// --- Time ---------------------------------------------------------------

void setScheduleClock(std::function<QDateTime()> clock) {
    // An empty function hands the schedule back to the system clock.
    QMutexLocker locker(&clockMutex());
    scheduleClock() = std::move(clock);
}

// Format "yyyy/MM/dd , HH:mm:ss", taken from the schedule clock.
QString nowDate() {
    return clockNow().toString(QStringLiteral("yyyy/MM/dd , HH:mm:ss"));
}

// Minutes since midnight: "10:30" gives 630, and " 7 : 05 " gives 425. Anything other than exactly
// two numeric parts gives -1.
int sigmaTime(const QString &time) {
    const QStringList parts = time.split(QLatin1Char(':'));
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.value(0).trimmed().toInt(&hourOk);
    const int minute = parts.value(1).trimmed().toInt(&minuteOk);
    if (parts.size() != 2 || !hourOk || !minuteOk)
        return -1;
    return hour * 60 + minute;
}

// On the same scale as sigmaTime, from the schedule clock; 14:05 gives 845.
int nowTime() {
    const QTime now = clockNow().time();
    return now.hour() * 60 + now.minute();
}

QString startTime(const QString &time, const QString &gid, DownloadHost *host) {
    sendToLog(QStringLiteral("Download starts at ") + time);
    const int start = sigmaTime(time);
    // Matches by minute only. An unreadable time (-1) never matches, so the wait ends only by
    // closing or by the download being stopped.
    while (start != nowTime()) {
        if (!host->sleepUnlessClosing(kScheduleSleepMs))
            return QStringLiteral("stopped");
        if (downloadStatus(host, gid) == QLatin1String("stopped"))
            return QStringLiteral("stopped");
    }
    return QStringLiteral("scheduled");
}

// Returns early when the download finishes or the program closes. Only when the minute arrives
// with the download still running is it stopped.
void endTime(const QString &time, const QString &gid, DownloadHost *host) {
    sendToLog(QStringLiteral("End time is activated ") + gid);
    const int end = sigmaTime(time);
    // A download started within its end minute is not stopped: the call returns at once.
    if (end == nowTime())
        return;
    while (end != nowTime()) {
        if (!isRunningStatus(downloadStatus(host, gid))) {
            sendToLog(QStringLiteral("Download has been finished! ") + gid);
            return;
        }
        // Closing stops the download itself.
        if (!host->sleepUnlessClosing(kScheduleSleepMs))
            return;
    }
    // Checked again after the loop, because the download may have finished between the last sleep
    // and the matching minute.
    if (!isRunningStatus(downloadStatus(host, gid))) {
        sendToLog(QStringLiteral("Download has been finished! ") + gid);
        return;
    }
    sendToLog(QStringLiteral("Time is up!"));
    QString answer = downloadStop(gid, host);
    // "None" means the engine did not confirm the stop. Up to ten more tries follow, one second
    // apart.
    for (int retry = 0; answer == QLatin1String("None") && retry < 10; ++retry) {
        QThread::sleep(1);
        answer = downloadStop(gid, host);
    }
    // When the engine never confirmed, it is ended, except on Windows.
    if (answer == QLatin1String("None") &&
        osAndDesktopEnvironment().first != QLatin1String("Windows"))
        killAria();
    host->marrowvaleDB().setDefaultGidInAddlinkTable(gid, false, true, false);
}

// --- Downloads ----------------------------------------------------------

QReadWriteLock &handOverLock() {
    // Hand-overs hold it for reading, so many can run together, while a holder of the write lock
    // waits for them all.
    static QReadWriteLock lock;
    return lock;
}

// Order matters: record the status, wait for the start time, re-read the options, clear the
// engine's old result, ask the server, then hand over under the read lock and watch the end time.
void downloadAria(const QString &gid, DownloadHost *host) {
    std::optional<QVariantMap> addLink = host->marrowvaleDB().searchGidInAddLinkTable(gid);
    // Without stored options, the download is marked "error" and still watched, so its state is
    // shown.
    if (!addLink) {
        sendToLog(QStringLiteral("Download did not start"), QStringLiteral("ERROR"));
        sendToLog(QStringLiteral("no options stored for ") + gid, QStringLiteral("ERROR"));
        setStatus(host, gid, QStringLiteral("error"));
        host->watchDownload(gid);
        return;
    }
    QString limit = aria2Limit(text(*addLink, QStringLiteral("limit_value")));
    const QString start = text(*addLink, QStringLiteral("start_time"));
    // "scheduled" marks a download that waits for its start time here; "waiting" marks one that
    // goes straight to the engine.
    host->marrowvaleDB().updateDownloadTable(
        {{{QStringLiteral("gid"), gid},
          {QStringLiteral("status"),
           start.isEmpty() ? QStringLiteral("waiting") : QStringLiteral("scheduled")},
          {QStringLiteral("last_try_date"), nowDate()}}});
    host->watchDownload(gid);

    if (!start.isEmpty()) {
        if (startTime(start, gid, host) == QLatin1String("stopped")) {
            sendToLog(QStringLiteral("Download Canceled"));
            return;
        }
        // The limit may have changed while waiting.
        if (const std::optional<QVariantMap> again =
                host->marrowvaleDB().searchGidInAddLinkTable(gid))
            addLink = again;
        // Computed from the re-read record, or from the first one when the re-read found nothing.
        limit = aria2Limit(text(*addLink, QStringLiteral("limit_value")));
        host->marrowvaleDB().setDefaultGidInAddlinkTable(gid, true, false, false);
    }

    // The engine keeps the result of a download stopped earlier under its gid
    // and refuses a new start with it ("No URI to download").
    aria2Call(QStringLiteral("aria2.removeDownloadResult"), {gid});
    // Asked before the lock: a slow server must not hold a folder change.
    const std::optional<ServerValidator> served = askServerValidator(*addLink);
    // Closing may have begun meanwhile; it hands nothing over.
    if (!host->sleepUnlessClosing(0)) {
        sendToLog(QStringLiteral("Download Canceled"));
        return;
    }
    XmlRpc::Reply reply;
    {
        // Dropping bad progress, checking the partial part and adding the link happen together,
        // under the lock.
        QReadLocker handingOver(&handOverLock());
        const QString partial = partialFilePath(gid, *addLink, host);
        dropUnreadableProgress(gid, partial);
        // Runs after dropUnreadableProgress, so it sees the partial file as the engine will.
        checkPartialPart(gid, served, partial, host->marrowvaleDB());
        reply = aria2Call(QStringLiteral("aria2.addUri"),
                          {QVariantList{text(*addLink, QStringLiteral("link"))},
                           aria2Options(gid, *addLink, limit)});
    }
    // A refused hand-over marks the download "error"; handedOver is then not called.
    if (!reply.ok) {
        setStatus(host, gid, QStringLiteral("error"));
        sendToLog(QStringLiteral("Download did not start"), QStringLiteral("ERROR"));
        sendToLog(reply.error, QStringLiteral("ERROR"));
        return;
    }
    sendToLog(reply.value.toString() + QStringLiteral(" Starts"));
    host->handedOver();
    // The end time is read from the record fetched before the hand-over.
    const QString end = text(*addLink, QStringLiteral("end_time"));
    if (!end.isEmpty())
        endTime(end, gid, host);
}

namespace {

// (gids, converted records) of a list answer; no value when aria2 is silent.
std::optional<std::pair<QStringList, QList<QVariantMap>>> statusList(const QString &method,
                                                                     QVariantList params) {
    // The status keys are appended as the last parameter, after the offset and count of
    // tellWaiting.
    params.append(QVariant(statusKeys()));
    const XmlRpc::Reply reply = aria2Call(method, params);
    if (!reply.ok || reply.value.type() != QVariant::List)
        return std::nullopt;
    // Downloads that wait in the engine give the same answer pass after pass,
    // and the client then hands back the list it decoded before (compared by
    // its shared data at once): its records are converted only once.
    thread_local QHash<QString, std::pair<QVariantList, std::pair<QStringList, QList<QVariantMap>>>>
        lastAnswers;
    const QVariantList items = reply.value.toList();
    // Kept per thread and per method, so tellActive and tellWaiting never answer each other's
    // lists.
    auto &last = lastAnswers[method];
    // An unchanged answer returns the earlier conversion without converting any record again.
    if (last.first == items)
        return last.second;
    std::pair<QStringList, QList<QVariantMap>> result;
    for (const QVariant &item : items) {
        const QVariantMap record = convertDownloadInformation(item.toMap());
        result.first << text(record, QStringLiteral("gid"));
        result.second << record;
    }
    last = {items, result};
    return result;
}

} // namespace

std::optional<std::pair<QStringList, QList<QVariantMap>>> tellActive() {
    return statusList(QStringLiteral("aria2.tellActive"), {});
}

std::optional<std::pair<QStringList, QList<QVariantMap>>> tellWaiting(int count) {
    // Asks for the first count waiting downloads, from offset 0.
    return statusList(QStringLiteral("aria2.tellWaiting"), {0, count});
}

QVariantMap convertDownloadInformation(const QVariantMap &rawStatus) {
    QVariantMap status;
    // Empty strings and null values are dropped first, so "" and a missing key look the same
    // below.
    for (auto it = rawStatus.cbegin(); it != rawStatus.cend(); ++it) {
        if (!(it.value().type() == QVariant::String && it.value().toString().isEmpty()) &&
            !it.value().isNull())
            status.insert(it.key(), it.value());
    }
    // Every key is present in the answer; those the status cannot fill stay null.
    QVariantMap record{{QStringLiteral("gid"), QVariant()},
                       {QStringLiteral("file_name"), QVariant()},
                       {QStringLiteral("status"), QVariant()},
                       {QStringLiteral("size"), QVariant()},
                       {QStringLiteral("downloaded_size"), QVariant()},
                       {QStringLiteral("percent"), QVariant()},
                       {QStringLiteral("connections"), QVariant()},
                       {QStringLiteral("rate"), QVariant()},
                       {QStringLiteral("estimate_time_left"), QVariant()},
                       {QStringLiteral("link"), QVariant()}};

    const QVariantList files = status.value(QStringLiteral("files")).toList();
    if (!files.isEmpty()) {
        const QVariantMap first = files.first().toMap();
        // The name comes from nameOfPath and the link from the first file's first uri.
        const QString name = nameOfPath(first.value(QStringLiteral("path")).toString());
        if (!name.isEmpty())
            record[QStringLiteral("file_name")] = name;
        const QVariantList uris = first.value(QStringLiteral("uris")).toList();
        const QString uri = uris.isEmpty()
                                ? QString()
                                : uris.first().toMap().value(QStringLiteral("uri")).toString();
        if (!uri.isEmpty())
            record[QStringLiteral("link")] = uri;
    }

    const std::optional<qint64> total = wholeNumber(status.value(QStringLiteral("totalLength")));
    const std::optional<qint64> done = wholeNumber(status.value(QStringLiteral("completedLength")));
    // Size and percent need both lengths and a nonzero total. The percent is truncated: 512 of
    // 2048 gives "25%", and 2047 of 2048 gives "99%".
    if (total && done && *total != 0) {
        record[QStringLiteral("size")] = humanReadbleSize(static_cast<double>(*total));
        record[QStringLiteral("downloaded_size")] = humanReadbleSize(static_cast<double>(*done));
        record[QStringLiteral("percent")] =
            QString(QString::number(static_cast<qint64>(static_cast<double>(*done) * 100 /
                                                        static_cast<double>(*total))) +
                    QLatin1Char('%'));
    }

    // Without a speed, or without a completed length, the rate is the text "0" and no time left is
    // set. Otherwise the time left is (total - done) / speed, in whole seconds.
    const qint64 speed = wholeNumber(status.value(QStringLiteral("downloadSpeed"))).value_or(0);
    if (done && speed != 0) {
        record[QStringLiteral("rate")] =
            QString(humanReadbleSize(speed, QStringLiteral("speed")) + QStringLiteral("/s"));
        if (total && *total != 0)
            record[QStringLiteral("estimate_time_left")] = timeLeft((*total - *done) / speed);
    } else {
        record[QStringLiteral("rate")] = QStringLiteral("0");
    }

    if (status.contains(QStringLiteral("connections")))
        record[QStringLiteral("connections")] = text(status, QStringLiteral("connections"));

    // aria2's "active" shows as "downloading" and "removed" as "stopped"; other states pass
    // through as they are.
    const QString state = text(status, QStringLiteral("status"));
    if (state == QLatin1String("active"))
        record[QStringLiteral("status")] = QStringLiteral("downloading");
    else if (state == QLatin1String("removed"))
        record[QStringLiteral("status")] = QStringLiteral("stopped");
    else if (!state.isEmpty())
        record[QStringLiteral("status")] = state;
    if (state == QLatin1String("complete"))
        record[QStringLiteral("estimate_time_left")] = QStringLiteral("0s");

    if (status.contains(QStringLiteral("gid")))
        record[QStringLiteral("gid")] = text(status, QStringLiteral("gid"));
    return record;
}

std::optional<QVariantMap> tellStatus(const QString &gid, DownloadHost *host) {
    QVariantList keys = QVariant(statusKeys()).toList();
    // Relies on "gid" being the first status key.
    keys.removeFirst(); // "gid": we know it
    const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.tellStatus"), {gid, keys});
    if (!reply.ok || reply.value.type() != QVariant::Map)
        return std::nullopt;
    QVariantMap status = reply.value.toMap();
    status.insert(QStringLiteral("gid"), gid);
    QVariantMap record = convertDownloadInformation(status);
    const QString state = text(record, QStringLiteral("status"));

    // The page file is deleted and the engine's result forgotten, so a later start fetches the
    // link again.
    if (state == QLatin1String("complete") && webPageInsteadOfFile(firstFilePath(status))) {
        // A login or error page under status 200: no finished file. It goes,
        // so a resume fetches the link anew instead of taking it as done.
        QFile::remove(firstFilePath(status));
        record[QStringLiteral("status")] = QStringLiteral("error");
        record[QStringLiteral("error")] =
            QStringLiteral("The server sent a web page instead of the file");
        record[QStringLiteral("error_code")] = QStringLiteral("web-page");
        aria2Call(QStringLiteral("aria2.removeDownloadResult"), {gid});
    } else if (state == QLatin1String("complete")) {
        // The move happens inside the status query; the status answered is still "complete".
        completeDownload(gid, status, text(record, QStringLiteral("file_name")), host);
    } else if (state == QLatin1String("error")) {
        record[QStringLiteral("error")] = text(status, QStringLiteral("errorMessage"));
        // 9: not enough disk space, which the message does not always say.
        record[QStringLiteral("error_code")] = text(status, QStringLiteral("errorCode"));
        // The result is forgotten so a later downloadAria can add the gid again.
        aria2Call(QStringLiteral("aria2.removeDownloadResult"), {gid});
    }
    return record;
}

QString downloadCompleteAction(DownloadHost *host, const QString &path, const QString &folder,
                               const QString &fileName, std::optional<qint64> size) {
    QString name = fileName;
    const QStringList pieces = name.split(QLatin1Char('.'));
    // Cuts a query off the extension. "file.mp4?x=1" becomes "file.mp4". The name is built from
    // the first and last dot pieces only.
    if (pieces.size() > 1 && pieces.last().contains(QLatin1Char('?')))
        name = pieces.first() + QLatin1Char('.') + pieces.last().section(QLatin1Char('?'), 0, 0);

    osCommands::makeDirs(folder);
    const QDir dir(folder);
    QString target = dir.filePath(name);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Counts up until the name is free. "file.mp4" becomes "file_1.mp4", then "file_2.mp4". A name
    // without a dot gets the suffix in front, as in "_1name".
    for (int counter = 1; QFileInfo::exists(target); ++counter) {
        const QString suffix = QLatin1Char('_') + QString::number(counter);
        target = dir.filePath(dot < 0 ? QString(suffix + name)
                                      : QString(name.left(dot) + suffix + name.mid(dot)));
    }

    // The space check needs both values; an unknown free space or an unknown size skips it.
    const std::optional<qint64> free = freeSpace(folder);
    if (free && size && *free < *size) {
        sendToLog(QStringLiteral("Insufficient disk space in download folder"),
                  QStringLiteral("ERROR"));
        host->notifySend(QStringLiteral("Insufficient disk space!"),
                         QStringLiteral("Please change download folder"), 10000,
                         QStringLiteral("fail"));
        return path;
    }
    // Each failure answers the old path, so the caller records where the file still is.
    if (!osCommands::moveFile(path, target, QStringLiteral("file"))) {
        sendToLog(QStringLiteral("Marrowvale can not move file"), QStringLiteral("ERROR"));
        return path;
    }
    return target;
}

// With "subfolder" other than "yes", the folder is used unchanged; otherwise a kind-named
// subfolder of it.
QString findDownloadPath(const QString &fileName, const QString &folder, const QString &subfolder) {
    if (subfolder != QLatin1String("yes"))
        return folder;
    static const QStringList audio = QStringLiteral("act aiff aac amr ape au awb dct dss dvf flac "
                                                    "gsm iklax ivs m4a m4p mmf mp3 mpc msv ogg "
                                                    "oga opus ra raw sln tta vox wav wma wv")
                                         .split(QLatin1Char(' '));
    static const QStringList video = QStringLiteral("3g2 3gp asf avi drc flv m4v mkv mng mov qt "
                                                    "mp4 m4p mpg mp2 mpeg mpe mpv m2v mxf nsv ogv "
                                                    "rmvb roq svi vob webm wmv yuv rm")
                                         .split(QLatin1Char(' '));
    static const QStringList document =
        QStringLiteral("doc docx html htm fb2 odt sxw pdf ps rtf tex txt epub pubmobi azw azw3 "
                       "azw4 kf8 chm cbt "
                       "cbr cbz cb7 cba ibooks djvu md")
            .split(QLatin1Char(' '));
    static const QStringList archive =
        QStringLiteral(
            "a ar cpio shar iso lbr mar tar bz2 gz lz lzma lzo rz sfark sz xz z infl 7z s7z ace "
            "afa "
            "alz apk arc arj b1 ba bh cab cfs cpt dar dd dgc dmg ear gca ha hki ice jar kgb lzh "
            "lha "
            "lzx pac partimg paq6 paq7 paq8 pea pim pit qda rar rk sda sea sen sfx sit sitx sqx "
            "tgz "
            "tbz2 tlz uc uc0 uc2 ucn ur2 ue2 uca uha war wim xar xp3 yz1 zip zipx zoo zpaq zz ecc "
            "par par2")
            .split(QLatin1Char(' '));
    // The part after the last dot, lowercased, with any query cut off. A name without a dot is
    // compared whole.
    const QString extension =
        fileName.section(QLatin1Char('.'), -1).toLower().section(QLatin1Char('?'), 0, 0);
    const QDir dir(folder);
    if (audio.contains(extension))
        return dir.filePath(QStringLiteral("Audios"));
    // "videoplayback" has no extension but still goes to Videos.
    if (video.contains(extension) || fileName == QLatin1String("videoplayback"))
        return dir.filePath(QStringLiteral("Videos"));
    if (document.contains(extension))
        return dir.filePath(QStringLiteral("Documents"));
    if (archive.contains(extension))
        return dir.filePath(QStringLiteral("Compressed"));
    return dir.filePath(QStringLiteral("Others"));
}

// Answers the engine's reply, or "stopped" for a scheduled download, or "None" when the engine did
// not confirm.
QString downloadStop(const QString &gid, DownloadHost *host) {
    const QString status = downloadStatus(host, gid);
    QString answer;
    // A scheduled download is not in the engine yet, so nothing is sent; startTime sees the stored
    // "stopped" and gives up.
    if (status == QLatin1String("scheduled")) {
        answer = QStringLiteral("stopped");
    } else {
        const XmlRpc::Reply removed = aria2Call(QStringLiteral("aria2.remove"), {gid});
        bool ok = removed.ok;
        // Only a running download needs the wait until its result can be forgotten; a paused or
        // waiting one is taken as ended at once.
        if (ok && status == QLatin1String("downloading"))
            ok = forgetResult(gid);
        answer = ok ? removed.value.toString() : QStringLiteral("None");
        sendToLog(answer + QStringLiteral(" stopped"));
    }
    // A finished download keeps its record: neither the flags nor the status change.
    if (status != QLatin1String("complete")) {
        host->marrowvaleDB().setDefaultGidInAddlinkTable(gid, true, true, true);
        setStatus(host, gid, QStringLiteral("stopped"));
    }
    return answer;
}

// No value when the engine refuses or is silent; the log then says "None paused".
std::optional<QString> downloadPause(const QString &gid) {
    const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.pause"), {gid});
    sendToLog((reply.ok ? reply.value.toString() : QStringLiteral("None")) +
              QStringLiteral(" paused"));
    return reply.ok ? std::optional<QString>(reply.value.toString()) : std::nullopt;
}

// Same contract as downloadPause, for resuming.
std::optional<QString> downloadUnpause(const QString &gid) {
    const XmlRpc::Reply reply = aria2Call(QStringLiteral("aria2.unpause"), {gid});
    sendToLog((reply.ok ? reply.value.toString() : QStringLiteral("None")) +
              QStringLiteral(" unpaused"));
    return reply.ok ? std::optional<QString>(reply.value.toString()) : std::nullopt;
}

// The limit is converted with aria2Limit, so "0" or an empty text removes the limit.
bool limitSpeed(const QString &gid, const QString &limit) {
    const XmlRpc::Reply reply =
        aria2Call(QStringLiteral("aria2.changeOption"),
                  {gid, QVariantMap{{QStringLiteral("max-download-limit"), aria2Limit(limit)}}});
    if (reply.ok)
        sendToLog(QStringLiteral("Download speed limit  value is changed"));
    else
        sendToLog(QStringLiteral("Speed limitation was unsuccessful"), QStringLiteral("ERROR"));
    return reply.ok;
}
