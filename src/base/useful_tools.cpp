// SPDX-License-Identifier: GPL-3.0-or-later
#include "useful_tools.h"

#include "data_base.h"
#include "external_process.h"
#include "literal_reader.h"
#include "logger.h"
#include "oscommands.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QSysInfo>
#include <QTextCodec>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/statvfs.h>
#endif
#ifdef Q_OS_MACOS
#include <mach-o/dyld.h>
#endif

namespace {

// A process-wide replacement for the detected OS and desktop; it applies only while active is
// true. The mutex guards every field because any thread may ask.
struct PlatformOverride {
    QMutex mutex;
    bool active = false;
    QString osName;
    std::optional<QString> desktop;
};

// A function-local static, created on first use; C++ makes that first creation thread-safe.
PlatformOverride &platformOverride() {
    static PlatformOverride instance;
    return instance;
}

// Chosen at compile time. Other platforms fall back to Qt's run-time kernel type, which any OS
// test below treats like an unknown OS.
QString builtOsName() {
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_FREEBSD)
    return QStringLiteral("FreeBSD");
#elif defined(Q_OS_OPENBSD)
    return QStringLiteral("OpenBSD");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Darwin");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QSysInfo::kernelType();
#endif
}

// Only these systems read XDG_CURRENT_DESKTOP; Darwin, Windows and any other OS always report no
// desktop.
bool isUnixDesktopOs(const QString &os) {
    return os == QLatin1String("Linux") || os == QLatin1String("FreeBSD") ||
           os == QLatin1String("OpenBSD");
}

// The shortest text that reads back as the same double, always with a decimal
// part, as the monitoring figures have always been written ("512.0").
QString decimalText(double value) {
    // Shortest text that reads back as the same double. ".0" is added only when there is no dot,
    // no exponent and no "n"; the "n" test leaves "nan" and "inf" alone. Example: 512 gives
    // "512.0", and 1e21 stays "1e+21".
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) &&
        !text.contains(QLatin1Char('n')))
        text += QStringLiteral(".0");
    return text;
}

// Two decimals, ties to even on the exact binary value, then the shortest form.
QString twoDecimals(double value) {
    // snprintf rounds to two places, then strtod reads the result back so that decimalText drops
    // trailing zeros. Example: 1.5 gives "1.50", then 1.5, then "1.5"; 2 gives "2.00", then "2.0".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return decimalText(std::strtod(buffer, nullptr));
}

// Indexed by step - 1, where step counts divisions by 1024.
const char *const kUnits[] = {"KiB", "MiB", "GiB", "TiB"};

// Divides by 1024 until the value is below 1024 or four divisions are done, so anything beyond TiB
// stays in TiB with more digits. Callers pass at least 1024, so step is at least 1. Example:
// 5242880 stops at step 2 with 5; a size shows "5 MiB", while a speed shows "5.0 MiB".
QString scaledSize(double value, const QString &inputType) {
    int step = 0;
    while (value >= 1024 && step < 4) {
        value /= 1024;
        ++step;
    }
    const int lastWholeStep = inputType == QLatin1String("speed") ? 1 : 2;
    const QString number = step > lastWholeStep
                               ? twoDecimals(value)
                               : QString::number(static_cast<qint64>(std::nearbyint(value)));
    return number + QLatin1Char(' ') + QLatin1String(kUnits[step - 1]);
}

} // namespace

// The override is read under the lock and copied out, and the lock is released before the real
// detection runs. A set but empty XDG_CURRENT_DESKTOP gives an empty text, not an absent desktop.
std::pair<QString, std::optional<QString>> osAndDesktopEnvironment() {
    PlatformOverride &o = platformOverride();
    {
        QMutexLocker locker(&o.mutex);
        if (o.active)
            return {o.osName, o.desktop};
    }
    const QString os = builtOsName();
    std::optional<QString> desktop;
    if (isUnixDesktopOs(os) && qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP"))
        desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return {os, desktop};
}

// Both values change under one lock, so a reader never sees the new OS with the old desktop. An
// absent desktop acts like a system without one.
void overrideOsAndDesktop(const QString &osName, const std::optional<QString> &desktop) {
    PlatformOverride &o = platformOverride();
    QMutexLocker locker(&o.mutex);
    o.active = true;
    o.osName = osName;
    o.desktop = desktop;
}

// Only clears the flag; the stored values remain but are no longer read.
void clearOsAndDesktopOverride() {
    PlatformOverride &o = platformOverride();
    QMutexLocker locker(&o.mutex);
    o.active = false;
}

// Darwin and Windows get their per-user application data folders, with Windows converted to
// backslashes. Every other OS name uses ~/.config.
QString determineConfigFolder(const QString &osName, const QString &home) {
    if (osName == QLatin1String("Darwin"))
        return home + QStringLiteral("/Library/Application Support/marrowvale_download_manager");
    if (osName == QLatin1String("Windows"))
        return QDir::toNativeSeparators(
            home + QStringLiteral("/AppData/Local/marrowvale_download_manager"));
    return home + QStringLiteral("/.config/marrowvale_download_manager");
}

// Follows any override, so the folder matches the OS name the rest of the program sees.
QString determineConfigFolder() {
    return determineConfigFolder(osAndDesktopEnvironment().first, QDir::homePath());
}

// Only builds the path; the folder is not created here.
QString marrowvaleTmpFolder() {
    return QDir(determineConfigFolder()).filePath(QStringLiteral("marrowvale_tmp"));
}

// With an application object, Qt answers. Without one, the executable path comes from the
// platform: on macOS a nonzero answer means the buffer was too small and leaves the path empty;
// elsewhere /proc/self/exe is read as a link. An empty executable path gives an empty folder.
QString programFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    QString executable;
#if defined(Q_OS_WIN)
    wchar_t buffer[32768];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    executable = QString::fromWCharArray(buffer, static_cast<int>(length));
#elif defined(Q_OS_MACOS)
    char buffer[4096];
    uint32_t size = sizeof buffer;
    if (_NSGetExecutablePath(buffer, &size) == 0)
        executable = QString::fromUtf8(buffer);
#else
    executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
#endif
    return executable.isEmpty() ? QString() : QFileInfo(executable).absolutePath();
}

// On Darwin and Windows, ffmpeg is expected next to the executable. Elsewhere only the bare name
// is passed, to be found by whatever starts it.
QString ffmpegProgram(const QString &osName, const QString &appFolder) {
    if (osName == QLatin1String("Darwin"))
        return QDir(appFolder).filePath(QStringLiteral("ffmpeg"));
    if (osName == QLatin1String("Windows"))
        return QDir(appFolder).filePath(QStringLiteral("ffmpeg.exe"));
    return QStringLiteral("ffmpeg");
}

// Sizes below 1024 are shown exactly in bytes: 1023 gives "1023 B", and 1024 goes on to give "1
// KiB".
QString humanReadbleSize(qint64 size, const QString &inputType) {
    if (size < 1024)
        return QString::number(size) + QStringLiteral(" B");
    return scaledSize(static_cast<double>(size), inputType);
}

// The double form keeps a decimal part below 1024, so 512 gives "512.0 B".
QString humanReadbleSize(double size, const QString &inputType) {
    if (size < 1024)
        return decimalText(size) + QStringLiteral(" B");
    return scaledSize(size, inputType);
}

// A case-insensitive prefix test with one slash, so "HTTP:/x" passes as well; nothing after the
// prefix is checked.
bool isHttpLink(const QString &text) {
    return text.startsWith(QLatin1String("http:/"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("https:/"), Qt::CaseInsensitive);
}

LinkCredentials splitLinkCredentials(const QString &link) {
    const int scheme = link.indexOf(QLatin1String("://"));
    // No "://", or "://" at the very start, means there is no scheme to split after.
    if (scheme <= 0)
        return {link, std::nullopt, std::nullopt};
    const int start = scheme + 3;
    int end = start;
    while (end < link.size() && link.at(end) != QLatin1Char('/') &&
           link.at(end) != QLatin1Char('?') && link.at(end) != QLatin1Char('#'))
        ++end;
    // The search runs backwards from end - 1; an "@" found before start belongs to the scheme part
    // and is not user info.
    const int at = link.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at < start)
        return {link, std::nullopt, std::nullopt};
    const QString userInfo = link.mid(start, at - start);
    const int colon = userInfo.indexOf(QLatin1Char(':'));
    // Escapes are decoded when every "%" starts one and they make UTF-8;
    // otherwise the text was written as it is ("50%off").
    auto decoded = [](const QString &part) {
        // Each "%" must be followed by two hex digits; "%zz" keeps the part as written. The
        // decoded bytes are kept only when they read back as UTF-8: "%C3%A9" decodes, and a lone
        // "%FF" stays as written.
        const QByteArray bytes = part.toUtf8();
        for (int i = bytes.indexOf('%'); i >= 0; i = bytes.indexOf('%', i + 1)) {
            if (i + 2 >= bytes.size() || !isxdigit(static_cast<unsigned char>(bytes.at(i + 1))) ||
                !isxdigit(static_cast<unsigned char>(bytes.at(i + 2))))
                return part;
        }
        const QByteArray text = QByteArray::fromPercentEncoding(bytes);
        const QString result = QString::fromUtf8(text);
        return result.toUtf8() == text ? result : part;
    };
    // The rebuilt link keeps the scheme and everything after the "@", dropping the user info.
    LinkCredentials split{link.left(start) + link.mid(at + 1), std::nullopt, std::nullopt};
    split.user = decoded(colon < 0 ? userInfo : userInfo.left(colon));
    if (colon >= 0)
        split.password = decoded(userInfo.mid(colon + 1));
    return split;
}

// Reads the texts that humanReadbleSize writes. A " B" number is cut toward zero. KiB and MiB
// numbers are truncated to whole units before scaling, while GiB and TiB keep their fraction.
// Example: "1.9 MiB" gives 1048576 and "1.5 GiB" gives 1610612736. The 9.2e18 bound stays below
// the qint64 maximum, so the cast below cannot overflow.
std::optional<qint64> convertToByte(const QString &sizeText) {
    bool ok = false;
    if (sizeText.endsWith(QLatin1String(" B"))) {
        const double bytes = sizeText.chopped(2).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(bytes))
            return std::nullopt;
        return static_cast<qint64>(bytes);
    }
    // Needs at least one character, a space and a three-letter unit, such as "1 KiB".
    if (sizeText.size() < 5 || sizeText.at(sizeText.size() - 4) != QLatin1Char(' '))
        return std::nullopt;
    const QString unit = sizeText.right(3);
    double number = sizeText.chopped(4).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    int power = 0;
    if (unit == QLatin1String("KiB"))
        power = 1;
    else if (unit == QLatin1String("MiB"))
        power = 2;
    else if (unit == QLatin1String("GiB"))
        power = 3;
    else if (unit == QLatin1String("TiB"))
        power = 4;
    else
        return std::nullopt;
    if (power <= 2)
        number = std::trunc(number);
    const double bytes = number * std::pow(1024.0, power);
    if (std::fabs(bytes) >= 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(bytes);
}

// Answers the bytes available to this user: on Windows the caller's available quota, elsewhere
// f_bavail blocks of f_frsize bytes. A failure is logged and gives no value.
std::optional<qint64> freeSpace(const QString &folder) {
    QString failure;
#ifdef Q_OS_WIN
    ULARGE_INTEGER available;
    if (GetDiskFreeSpaceExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(folder).utf16()),
                            &available, nullptr, nullptr))
        return static_cast<qint64>(available.QuadPart);
    failure = QStringLiteral("Windows error ") + QString::number(GetLastError());
#else
    struct statvfs info;
    if (::statvfs(QFile::encodeName(folder).constData(), &info) == 0)
        return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
    failure = QString::fromLocal8Bit(std::strerror(errno)) + QStringLiteral(": ") + folder;
#endif
    sendToLog(QStringLiteral("marrowvale couldn't find free space value:\n") + failure,
              QStringLiteral("ERROR"));
    return std::nullopt;
}

// Reads only the first line; the rest of the file is ignored. error may be null, and otherwise
// receives the reason, prefixed with the path.
std::optional<QVariantList> readList(const QString &path, QString *error) {
    // A record line is a few kilobytes; anything far larger is not one of ours.
    constexpr qint64 kMaxLine = 16 * 1024 * 1024;
    auto failed = [error](const QString &why) -> std::optional<QVariantList> {
        if (error)
            *error = why;
        return std::nullopt;
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(path + QStringLiteral(": ") + file.errorString());
    QByteArray line = file.readLine(kMaxLine + 2); // reads at most one byte past the bound
    // The size includes the newline, so the longest accepted line is kMaxLine bytes with its
    // newline.
    if (line.size() > kMaxLine)
        return failed(path + QStringLiteral(": first line too long"));
    if (line.endsWith('\n'))
        line.chop(1);

    // Invalid sequences are counted in invalidChars. NUL is valid UTF-8, so it needs its own test.
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(line.constData(), line.size(), &state);
    if (state.invalidChars > 0 || line.contains('\0'))
        return failed(path + QStringLiteral(": not UTF-8 text"));

    const LiteralResult parsed = parseLiteral(text);
    if (!parsed.ok)
        return failed(path + QStringLiteral(": ") + parsed.error);
    if (parsed.value.userType() != QMetaType::QVariantMap)
        return failed(path + QStringLiteral(": the first line holds no map"));
    const QVariantMap map = parsed.value.toMap();
    const auto found = map.constFind(QStringLiteral("list"));
    if (found == map.constEnd())
        return failed(path + QStringLiteral(": the map has no key \"list\""));
    if (found->userType() != QMetaType::QVariantList)
        return failed(path + QStringLiteral(": the key \"list\" holds no list"));
    return found->toList();
}

// An unknown free space counts as enough, so a failed measurement never blocks a join.
bool enoughSpace(qint64 needed, std::optional<qint64> free) {
    return !free || needed <= *free;
}

// The stored file name is percent-decoded and cut after its last slash or backslash. An empty,
// ".", ".." or NUL-holding result falls back to the name as stored. Example: "a%2Fb.webm" gives
// "a/b.webm", then "b.webm", then "b.mkv".
QString muxerOutputName(const QString &videoPath) {
    const QString stored = QFileInfo(videoPath).fileName();
    QString name = QUrl::fromPercentEncoding(stored.toUtf8());
    // A decoded "%2F" or "%5C" must not lead out of the folder.
    name = name.mid(
        std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QChar(0)))
        name = stored;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && name.mid(dot + 1) == QLatin1String("webm"))
        name = name.left(dot) + QStringLiteral(".mkv");
    return name;
}

// Keeps the first 64 KiB of bytes; a UTF-8 sequence cut at that point decodes as a replacement
// character.
QString muxerErrorText(const QByteArray &errorOutput) {
    constexpr int kShownBytes = 64 * 1024;
    return QString::fromUtf8(errorOutput.left(kShownBytes));
}

namespace {

// A join of many gigabytes may take hours; only closing (stop) ends it early.
constexpr int kJoinTimeLimitMs = 24 * 60 * 60 * 1000;
// Far beyond what "-loglevel error" writes, so memory stays bounded.
constexpr qint64 kJoinOutputCap = 16 * 1024 * 1024;

// One file of the pair, with the byte count used for the free-space estimate.
struct StreamFile {
    QString path;
    qint64 bytes = 0;
};

// A finished download of the pair: its file and its size, the stored size
// text or, when that is not one ("***"), the file's size on disk.
std::optional<StreamFile> streamFile(MarrowvaleDB &db, const QString &gid) {
    // The path comes from the add-link table, and the download table must also hold the gid;
    // either lookup failing gives no file.
    const std::optional<DbRecord> addLink = db.searchGidInAddLinkTable(gid);
    const std::optional<DbRecord> download = db.searchGidInDownloadTable(gid);
    const QString path =
        addLink ? addLink->value(QStringLiteral("download_path")).toString() : QString();
    if (!download || path.isEmpty())
        return std::nullopt;
    // Absolute, so ffmpeg never reads a name as an option or a protocol.
    StreamFile file{QFileInfo(path).absoluteFilePath(), 0};
    const std::optional<qint64> stated =
        convertToByte(download->value(QStringLiteral("size")).toString());
    file.bytes = stated && *stated >= 0 ? *stated : QFileInfo(file.path).size();
    return file;
}

// An empty pairFolder uses the default download folder. When the subfolder setting is on and the
// folder equals the default (cleanPath ignores trailing slashes), the output goes into its
// "Videos" subfolder. Otherwise the folder is made absolute.
QString joinFolder(const QString &pairFolder) {
    const QString defaultFolder = Settings::text(QStringLiteral("download_path"));
    // No folder at all must not mean the working directory.
    const QString folder = pairFolder.isEmpty() ? defaultFolder : pairFolder;
    if (Settings::flag(QStringLiteral("subfolder")) &&
        QDir::cleanPath(folder) == QDir::cleanPath(defaultFolder))
        return QDir(folder).filePath(QStringLiteral("Videos"));
    return QFileInfo(folder).absoluteFilePath();
}

// A dangling link counts as taken: ffmpeg would write through it.
bool nameTaken(const QString &path) {
    // exists() follows links, so a dangling link answers false; isSymLink() catches that case.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Splits at the last dot and tries _1, _2 and so on until a name is free. Example: with "clip.mkv"
// and "clip_1.mkv" taken, the answer is "clip_2.mkv". ".hidden" becomes "_1.hidden".
QString freeOutputPath(const QString &folder, const QString &name) {
    const QDir dir(folder);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    QString path = dir.filePath(name);
    for (int number = 1; nameTaken(path); ++number)
        path = dir.filePath(stem + QLatin1Char('_') + QString::number(number) + extension);
    return path;
}

// The first matching condition gives the reason, and ffmpeg's messages follow it on a new line.
// With no reason and no messages, only the exit code is shown.
QString joinFailure(const ExternalProcess::Result &run) {
    QString why;
    if (!run.started)
        why = QStringLiteral("ffmpeg could not be started: ") + run.errorText;
    else if (run.stopped)
        why = QStringLiteral("ffmpeg was stopped before it finished");
    else if (run.timedOut)
        why = QStringLiteral("ffmpeg did not finish within a day");
    else if (run.overCap)
        why = QStringLiteral("ffmpeg wrote more than 16 MiB of messages");
    else if (run.exitCode < 0)
        why = QStringLiteral("ffmpeg ended abnormally: ") + run.errorText;
    const QString messages = muxerErrorText(run.standardError);
    if (why.isEmpty())
        return messages.isEmpty()
                   ? QStringLiteral("ffmpeg ended with exit code ") + QString::number(run.exitCode)
                   : messages;
    return messages.isEmpty() ? why : why + QLatin1Char('\n') + messages;
}

} // namespace

// Looks up both files, picks the folder, checks the free space, chooses a free output name, runs
// ffmpeg and fills in the result. The result always holds all four keys.
QVariantMap muxer(MarrowvaleDB &marrowvaleDb, const QVariantMap &videoFinderDictionary,
                  const std::function<bool()> &stop) {
    QVariantMap result{{QStringLiteral("error"), QStringLiteral("no_error")},
                       {QStringLiteral("ffmpeg_error_message"), QString()},
                       {QStringLiteral("final_path"), QString()},
                       {QStringLiteral("final_size"), QString()}};
    const QString videoGid = videoFinderDictionary.value(QStringLiteral("video_gid")).toString();
    const std::optional<StreamFile> video = streamFile(marrowvaleDb, videoGid);
    const std::optional<StreamFile> audio = streamFile(
        marrowvaleDb, videoFinderDictionary.value(QStringLiteral("audio_gid")).toString());
    if (!video || !audio) {
        sendToLog(QStringLiteral("muxer: the downloads of the pair ") + videoGid +
                      QStringLiteral(" are not stored"),
                  QStringLiteral("ERROR"));
        return result;
    }

    const QString folder =
        joinFolder(videoFinderDictionary.value(QStringLiteral("download_path")).toString());
    // Created before the free space is measured, since the measurement needs an existing path.
    osCommands::makeDirs(folder);
    // Saturating sum: two sizes whose total would pass the qint64 maximum ask for the maximum
    // instead of wrapping.
    const qint64 needed = video->bytes > std::numeric_limits<qint64>::max() - audio->bytes
                              ? std::numeric_limits<qint64>::max()
                              : video->bytes + audio->bytes;
    if (!enoughSpace(needed, freeSpace(folder))) {
        result[QStringLiteral("error")] = QStringLiteral("not enough free space");
        return result;
    }

    const QString output = freeOutputPath(folder, muxerOutputName(video->path));
    // ffmpeg copies the streams without re-encoding: the first video stream of the first input and
    // the first audio stream of the second. -shortest ends the output at the shorter of the two.
    ExternalProcess::Bounds bounds;
    bounds.timeoutMs = kJoinTimeLimitMs;
    bounds.outputCap = kJoinOutputCap;
    bounds.stop = stop;
    // Standard input is closed at once: ffmpeg asks there before it writes
    // over a file that appeared since the name was chosen, and then refuses.
    const ExternalProcess::Result run = ExternalProcess::run(
        ffmpegProgram(osAndDesktopEnvironment().first, programFolder()),
        {QStringLiteral("-i"), video->path, QStringLiteral("-i"), audio->path, QStringLiteral("-c"),
         QStringLiteral("copy"), QStringLiteral("-shortest"), QStringLiteral("-map"),
         QStringLiteral("0:v:0"), QStringLiteral("-map"), QStringLiteral("1:a:0"),
         QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-strict"),
         QStringLiteral("-2"), output},
        bounds);
    if (run.succeeded()) {
        result[QStringLiteral("error")] = QStringLiteral("no error");
        result[QStringLiteral("final_path")] = output;
        // Formatted with the qint64 overload, so a size below 1024 shows whole bytes.
        result[QStringLiteral("final_size")] = humanReadbleSize(QFileInfo(output).size());
        return result;
    }
    result[QStringLiteral("error")] = QStringLiteral("ffmpeg error");
    result[QStringLiteral("ffmpeg_error_message")] = joinFailure(run);
    // A file that ffmpeg refused to write over belongs to someone else.
    const QByteArray refused = QStringLiteral("File '%1' already exists").arg(output).toUtf8();
    // The refusal is recognised by ffmpeg's message naming this exact output path. After any other
    // failure, the partial output is deleted.
    if (!run.standardError.contains(refused))
        osCommands::remove(output);
    return result;
}

// Only these five types count as numbers; bool, float, short and char values do not. Numbers from
// a JSON object arrive as Double.
bool isNumber(const QVariant &value) {
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}
