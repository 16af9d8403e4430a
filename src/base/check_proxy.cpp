// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_proxy.h"

#include "buildconfig.h"
#include "external_process.h"
#include "logger.h"
#include "useful_tools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <utility>

namespace {

using Found = QList<std::pair<QString, QString>>; // key and value, in the order found

// The order http, https, ftp is the order of the found entries and of the log lines in getProxy.
const QStringList &kSchemes() {
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("ftp")};
    return schemes;
}

// Cleans a port taken from the end of an address, e.g. "8080/\r\n" becomes "8080".
QString withoutSlashesAndLineEnds(QString text) {
    return text.remove(QLatin1Char('/')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

// "scheme://[user:password@]host:port[/]": host and port, or nothing.
std::optional<std::pair<QString, QString>> hostAndPort(const QString &address) {
    const int scheme = address.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return std::nullopt;
    QString rest = address.mid(scheme + 3);
    // Without '@', lastIndexOf gives -1 and mid(0) keeps the whole rest.
    rest = rest.mid(rest.lastIndexOf(QLatin1Char('@')) + 1); // credentials are not taken
    // A colon at position 0 means an empty host, so it is refused along with no colon at all.
    const int colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    const QString host = rest.left(colon);
    const QString port = withoutSlashesAndLineEnds(rest.mid(colon + 1)).trimmed();
    bool numeric = false;
    // toUInt only checks that the port is a non-negative number; the port stays text, and an empty
    // port fails.
    port.toUInt(&numeric);
    if (host.isEmpty() || !numeric)
        return std::nullopt;
    return std::make_pair(host, port);
}

// KDE writes "scheme://host port" for each manual proxy.
void readKdeProxies(const std::optional<QByteArray> &kioslaverc, Found &found, bool &socks) {
    if (!kioslaverc) {
        sendToLog(QStringLiteral("no proxy file detected"));
        return;
    }
    QMap<QString, QString> entries;
    // Each line keeps its line end, as the file gave it.
    for (int start = 0; start < kioslaverc->size();) {
        const int end = kioslaverc->indexOf('\n', start);
        const int next = end < 0 ? kioslaverc->size() : end + 1;
        // Values keep their line ends, which is why the port below goes through
        // withoutSlashesAndLineEnds.
        const QString line = QString::fromUtf8(kioslaverc->mid(start, next - start));
        start = next;
        const int equals = line.indexOf(QLatin1Char('='));
        // Keys are trimmed, values are not; a key given twice keeps its last value in the QMap.
        if (equals >= 0)
            entries.insert(line.left(equals).trimmed(), line.mid(equals + 1));
    }
    // Only ProxyType 1, a manual proxy, is read; any other or missing value returns with nothing
    // found and socks false.
    if (entries.value(QStringLiteral("ProxyType")).trimmed() != QLatin1String("1")) {
        sendToLog(QStringLiteral("no manuall proxy detected"));
        return;
    }
    for (const QString &scheme :
         {QStringLiteral("ftp"), QStringLiteral("http"), QStringLiteral("https")}) {
        const QString value = entries.value(scheme + QStringLiteral("Proxy"));
        const int space = value.indexOf(QLatin1Char(' '));
        const int slashes = value.indexOf(QLatin1String("//"));
        const QString host = space > 0 && slashes >= 0 && slashes < space
                                 ? value.mid(slashes + 2, space - slashes - 2)
                                 : QString();
        const QString port =
            space > 0 ? withoutSlashesAndLineEnds(value.mid(space + 1)).trimmed() : QString();
        bool numeric = false;
        port.toUInt(&numeric);
        if (host.isEmpty() || !numeric) {
            sendToLog(QStringLiteral("no manuall ") + scheme + QStringLiteral(" proxy detected"));
            continue;
        }
        found << std::make_pair(scheme + QStringLiteral("_proxy_ip"), host)
              << std::make_pair(scheme + QStringLiteral("_proxy_port"), port);
    }
    // SOCKS is only flagged, never recorded; it counts as set when anything non-blank follows "//"
    // up to the first space.
    const QString socksValue = entries.value(QStringLiteral("socksProxy"));
    const int slashes = socksValue.indexOf(QLatin1String("//"));
    socks = slashes >= 0 &&
            !socksValue.mid(slashes + 2).section(QLatin1Char(' '), 0, 0).trimmed().isEmpty();
}

// The words of a line of scutil's output; the pattern is made once, not per line.
QStringList wordsOf(const QString &line) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return line.split(blanks, Qt::SkipEmptyParts);
}

// Only a line of exactly the three words "SOCKSEnable", ":", "1" counts.
bool scutilSocksEnabled(const QString &output) {
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QStringList words = wordsOf(line);
        if (words.size() == 3 && words[0] == QLatin1String("SOCKSEnable") &&
            words[2] == QLatin1String("1"))
            return true;
    }
    return false;
}

// macOS: "HTTPEnable : 1", "HTTPProxy : host", "HTTPPort : 8080" and the same for HTTPS, FTP.
QMap<QString, QString> scutilProxies(const QString &output) {
    QMap<QString, QString> values;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        const QStringList words = wordsOf(line);
        // Lines of any other shape, such as braces or values with spaces, are ignored; a repeated
        // key keeps its last value.
        if (words.size() == 3 && words[1] == QLatin1String(":"))
            values.insert(words[0], words[2]);
    }
    QMap<QString, QString> proxies;
    for (const QString &scheme : kSchemes()) {
        const QString prefix = scheme.toUpper();
        if (values.value(prefix + QStringLiteral("Enable")) == QLatin1String("1") &&
            values.contains(prefix + QStringLiteral("Proxy")))
            proxies.insert(
                scheme, QStringLiteral("http://") + values.value(prefix + QStringLiteral("Proxy")) +
                            QLatin1Char(':') + values.value(prefix + QStringLiteral("Port")));
    }
    return proxies;
}

// Windows: "host:port" for every scheme, or "http=host:port;https=...".
QMap<QString, QString> windowsProxies(const QString &proxyServer) {
    QMap<QString, QString> proxies;
    if (proxyServer.trimmed().isEmpty())
        return proxies;
    QStringList entries = proxyServer.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A bare "host:port", with neither '=' nor ';', stands for all three schemes.
    if (!proxyServer.contains(QLatin1Char('=')) && !proxyServer.contains(QLatin1Char(';')))
        entries = QStringList{QString(QStringLiteral("http=") + proxyServer),
                              QString(QStringLiteral("https=") + proxyServer),
                              QString(QStringLiteral("ftp=") + proxyServer)};
    for (const QString &entry : entries) {
        const QString scheme = entry.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        QString address = entry.section(QLatin1Char('='), 1).trimmed();
        if (!address.contains(QLatin1String("://")))
            address = (scheme == QLatin1String("socks") ? QStringLiteral("socks://")
                                                        : QStringLiteral("http://")) +
                      address;
        proxies.insert(scheme, address);
    }
    return proxies;
}

// Only for the log, e.g. {'http_proxy_ip': 'h', 'http_proxy_port': '80'}.
QString quoted(const Found &found) {
    QStringList pairs;
    for (const auto &[key, value] : found)
        pairs << QLatin1Char('\'') + key + QStringLiteral("': '") + value + QLatin1Char('\'');
    return QLatin1Char('{') + pairs.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace

QMap<QString, QString> systemProxies(const ProxySources &sources) {
    QMap<QString, QString> proxies;
    const QStringList names = sources.environment.keys();
    // Upper-case names first, so that the lower-case ones win.
    for (bool lower : {false, true}) {
        for (const QString &name : names) {
            if (name.toLower().endsWith(QLatin1String("_proxy")) &&
                (name == name.toLower()) == lower && !sources.environment.value(name).isEmpty())
                proxies.insert(name.chopped(6).toLower(), sources.environment.value(name));
        }
    }
    // One non-empty variable is enough for the environment to win outright; the Windows and macOS
    // settings are then not read, even for schemes it lacks.
    if (!proxies.isEmpty())
        return proxies;
    if (sources.osName == QLatin1String("Windows"))
        return windowsProxies(sources.windowsProxyServer);
    if (sources.osName == QLatin1String("Darwin"))
        return scutilProxies(sources.scutilOutput);
    // Other systems without such variables get an empty map.
    return proxies;
}

QVariantMap getProxy(const ProxySources &sources) {
    sendToLog(QStringLiteral("platform : ") + sources.osName);
    const bool unixDesktop = sources.osName == QLatin1String("Linux") ||
                             sources.osName == QLatin1String("FreeBSD") ||
                             sources.osName == QLatin1String("OpenBSD");
    if (unixDesktop)
        sendToLog(sources.desktop ? QStringLiteral("Desktop environment: ") + *sources.desktop
                                  : QStringLiteral("Desktop Environment not detected!"));
    Found found;
    bool socks = false;
    // On KDE only kioslaverc is read, not the environment. Comparing the optional desktop with a
    // string is false when it has no value.
    if (unixDesktop && sources.desktop == QStringLiteral("KDE")) {
        readKdeProxies(sources.kioslaverc, found, socks);
    } else {
        const QMap<QString, QString> proxies = systemProxies(sources);
        for (const QString &scheme : kSchemes()) {
            const auto parsed = hostAndPort(proxies.value(scheme));
            if (!parsed) {
                sendToLog(QStringLiteral("no ") + scheme + QStringLiteral(" proxy detected"));
                continue;
            }
            found << std::make_pair(scheme + QStringLiteral("_proxy_ip"), parsed->first)
                  << std::make_pair(scheme + QStringLiteral("_proxy_port"), parsed->second);
        }
        // GNOME and Unity judge SOCKS by all_proxy, macOS by scutil, the rest by a "socks" entry
        // from the environment or the Windows settings.
        if (sources.desktop == QStringLiteral("GNOME") ||
            sources.desktop == QStringLiteral("Unity:Unity7"))
            socks = !proxies.value(QStringLiteral("all")).isEmpty();
        else if (sources.osName == QLatin1String("Darwin"))
            socks = scutilSocksEnabled(sources.scutilOutput);
        else
            socks = !proxies.value(QStringLiteral("socks")).isEmpty();
    }
    // The SOCKS error is logged only when no http, https or ftp proxy was found.
    if (found.isEmpty() && socks)
        sendToLog(QStringLiteral("marrowvale and aria2 don't support socks\n"
                                 "        you must convert socks proxy to http proxy.\n"
                                 "        Please read this for more help:\n"
                                 "            ") +
                      QStringLiteral(MARROWVALE_SOCKS_HELP_URL),
                  QStringLiteral("ERROR"));
    sendToLog(QStringLiteral("proxy: ") + quoted(found));
    QVariantMap record;
    for (const auto &[key, value] : found)
        record.insert(key, value);
    return record;
}

QVariantMap getProxy() {
    const auto [osName, desktop] = osAndDesktopEnvironment();
    // Members in declaration order: osName, desktop, kioslaverc, environment, then the empty
    // scutil output and Windows proxy server filled in below. kioslaverc is read on every system,
    // though only KDE uses it.
    ProxySources sources{osName,
                         desktop,
                         readKioslaverc(QDir::homePath()),
                         QProcessEnvironment::systemEnvironment(),
                         QString(),
                         QString()};
    if (osName == QLatin1String("Darwin"))
        sources.scutilOutput = QString::fromUtf8(
            ExternalProcess::run(QStringLiteral("scutil"), {QStringLiteral("--proxy")}, 5000)
                .standardOutput);
#ifdef Q_OS_WIN
    const QSettings internet(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                                            "CurrentVersion\\Internet Settings"),
                             QSettings::NativeFormat);
    // ProxyServer is read only when ProxyEnable is 1; otherwise it stays empty and windowsProxies
    // finds nothing.
    if (internet.value(QStringLiteral("ProxyEnable")).toInt() == 1)
        sources.windowsProxyServer = internet.value(QStringLiteral("ProxyServer")).toString();
#endif
    return getProxy(sources);
}

std::optional<QByteArray> readKioslaverc(const QString &home) {
    const QString path = QDir(home).filePath(QStringLiteral(".config/kioslaverc"));
    QFile file(path);
    // The isFile check turns away folders and missing paths before the file is opened.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
