// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up.h"

#include "data_base.h"
#include "external_process.h"
#include "hand_off.h"
#include "initialization.h"
#include "instance_lock.h"
#include "link_file.h"
#include "logger.h"
#include "marrowvale_application.h"
#include "native_messaging.h"
#include "password_hand_off.h"
#include "process_title.h"
#include "session_bus.h"
#include "settings.h"
#include "useful_tools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
// shellapi.h needs the types of windows.h first.
#include <shellapi.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

void print(FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QStringList argumentsAfterProgram(int argc, char **argv) {
    QStringList arguments;
#ifdef Q_OS_WIN
    // The narrow arguments lose what the code page cannot hold; links need all of it.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; wide && i < count; ++i)
        arguments.append(QString::fromWCharArray(wide[i]));
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
#endif
    return arguments;
}

#ifndef Q_OS_WIN
// Writes the passwords into the pipe the copy reads at its start.
void writePasswords(int fd, const QList<PasswordHandOff::Entry> &passwords) {
    // A copy that ended early must not end this process with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const QByteArray bytes = PasswordHandOff::encode(passwords);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            sendToLog(QStringLiteral("The passwords could not reach the copy started apart."),
                      QStringLiteral("WARNING"));
            return;
        }
        done += written;
    }
}
#endif

// The browser ends its host once the exchange is over (it kills it soon
// after the port closes), so the instance runs as a copy of this program
// in a session of its own, tied to none of the browser's pipes. It finds
// the links in the mailbox and their passwords on its standard input.
bool startApart(const QString &program, bool tray, const QList<PasswordHandOff::Entry> &passwords) {
    releaseInstanceLock();
    const QStringList arguments = tray ? QStringList{QStringLiteral("--tray")} : QStringList{};
    ExternalProcess::DetachedInput input;
#ifndef Q_OS_WIN
    int pipe[2] = {-1, -1};
    if (!passwords.isEmpty() && pipe2(pipe, O_CLOEXEC) == 0) {
        input.standardInput = pipe[0];
        input.environment.append(
            QStringLiteral("%1=1").arg(QLatin1String(HandOff::kPasswordsOnInput)));
    }
    const bool started = ExternalProcess::startDetached(program, arguments, nullptr, input);
    if (input.standardInput >= 0) {
        close(pipe[0]);
        if (started)
            writePasswords(pipe[1], passwords);
        close(pipe[1]);
    }
#else
    Q_UNUSED(passwords);
    const bool started = ExternalProcess::startDetached(program, arguments, nullptr, input);
#endif
    if (started)
        return true;
    sendToLog(QStringLiteral("Marrowvale could not start apart from the browser: ") + program,
              QStringLiteral("ERROR"));
    return false;
}

// A password given in --link shows in this process's command line (to any
// user, in /proc) for as long as it runs: it is overwritten once read.
void hidePasswordsInArguments(int argc, char **argv) {
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#else
    for (int i = 1; i < argc; ++i) {
        char *scheme = std::strstr(argv[i], "://");
        if (!scheme)
            continue;
        char *host = scheme + 3;
        char *end = host + std::strcspn(host, "/?#");
        char *at = nullptr;
        for (char *c = host; c < end; ++c)
            at = *c == '@' ? c : at;
        char *colon =
            at ? static_cast<char *>(std::memchr(host, ':', static_cast<size_t>(at - host)))
               : nullptr;
        if (colon)
            std::memset(colon + 1, '*', static_cast<size_t>(at - colon - 1));
    }
#endif
}

void clearSettings() {
    const std::unique_ptr<QSettings> store = Settings::openStore();
    store->clear();
    Settings::sync(*store);
}

} // namespace

StartOutcome decideStart(bool lockTaken, bool browserInvoked, bool pluginListEmpty) {
    if (!lockTaken) {
        if (!browserInvoked && pluginListEmpty)
            return StartOutcome::AskToShowWindow;
        return StartOutcome::End;
    }
    if (!browserInvoked)
        return StartOutcome::BuildWindow;
    return pluginListEmpty ? StartOutcome::EndWithoutWindow : StartOutcome::BuildWindowApart;
}

bool startInTray(const CommandLineOptions &options, bool linksStored, bool browserMarrowvale) {
    return options.tray || options.link.has_value() || linksStored ||
           (options.browserInvoked && browserMarrowvale);
}

std::optional<QVariantMap> commandLineLink(const CommandLineOptions &options) {
    if (!options.link)
        return std::nullopt;
    QVariantMap record = NativeMessaging::browserPluginDict();
    const std::pair<const char *, const std::optional<QString> *> keys[] = {
        {"link", &options.link},           {"referer", &options.referer},
        {"load_cookies", &options.cookie}, {"user_agent", &options.agent},
        {"header", &options.headers},      {"out", &options.name}};
    for (const auto &[key, value] : keys) {
        if (*value)
            record[QLatin1String(key)] = **value;
    }
    return record;
}

QString ownExecutable(const QString &argv0) {
#ifdef Q_OS_WIN
    Q_UNUSED(argv0);
    std::vector<wchar_t> path(32768);
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    return QString::fromWCharArray(path.data(), int(length));
#else
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return self.canonicalFilePath();
    if (argv0.contains(QLatin1Char('/')))
        return QFileInfo(argv0).absoluteFilePath();
    return QStandardPaths::findExecutable(argv0);
#endif
}

bool refusesUser(const QString &osName, unsigned int realUid) {
    return osName != QLatin1String("Windows") && realUid == 0;
}

int marrowvaleMain(int &argc, char **argv) {
    // The administrator is refused before anything else happens, even --version.
    const QString osName = osAndDesktopEnvironment().first;
#ifndef Q_OS_WIN
    if (refusesUser(osName, getuid())) {
        print(stdout, QStringLiteral("Do not run marrowvale as root.\n"));
        return 1;
    }
#endif
    // Before any thread: nothing this process starts may launch a bus.
    SessionBus::keepFromLaunching(osName);

    // Only the instance that holds the lock maintains the files.
    const QString tmpFolder = marrowvaleTmpFolder();
    const InstanceLock lock = takeInstanceLock();
    const bool lockTaken = lock.outcome == InstanceLock::Outcome::Taken;
    bool passwordsLost = false;
    HandOff::takePasswordsFromInput(lockTaken, lock.folder, &passwordsLost);
    if (lockTaken) {
        initialization(QStyleFactory::keys());
        if (setsProcessTitle(osName) && !setProcessTitle())
            sendToLog(QStringLiteral("setproctitle is not installed!"), QStringLiteral("ERROR"));
    }

    const bool browserMarrowvale = Settings::flag(QStringLiteral("browser-marrowvale"));
    const CommandLineOptions options = parseCommandLine(argumentsAfterProgram(argc, argv));
    const QString programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    if (options.help) {
        print(stdout, commandLineHelp(programName));
        return 0;
    }
    if (options.version) {
        print(stdout, versionText() + QLatin1Char('\n'));
        return 0;
    }
    if (!options.error.isEmpty()) {
        print(stderr, commandLineHelp(programName).section(QLatin1Char('\n'), 0, 0) +
                          QLatin1Char('\n') + programName + QStringLiteral(": error: ") +
                          options.error + QLatin1Char('\n'));
        return 2;
    }

    // The instance takes handed-over passwords from here on; a browser's
    // host never stays the instance.
    std::unique_ptr<PasswordHandOff::Listener> listener;
    if (lockTaken && !options.browserInvoked && PasswordHandOff::channelsExist(osName)) {
        listener = std::make_unique<PasswordHandOff::Listener>(lock.folder);
        if (!listener->problem().isEmpty())
            sendToLog(QStringLiteral("Handed-over passwords cannot reach this instance: ") +
                          listener->problem(),
                      QStringLiteral("WARNING"));
    }

    // The browser is greeted before anything is read from it.
    QList<QVariantMap> pluginList;
    if (options.browserInvoked) {
        NativeMessaging::writeGreeting();
        pluginList = NativeMessaging::linksTaken(
            NativeMessaging::decodeMessage(
                NativeMessaging::readMessage(NativeMessaging::fileDescriptorReader(0)), osName)
                .links);
    }

    // Maintenance runs whether or not this process holds the lock.
    if (options.clear) {
        if (!resetMarrowvale().isEmpty()) {
            print(stderr, QStringLiteral("Marrowvale could not clear the download list.\n"));
            return 1;
        }
        return 0;
    }
    if (options.restoreDefault) {
        clearSettings();
        print(stdout, QStringLiteral("Marrowvale restored default\n"));
        return 0;
    }

    // Without knowing whether an instance runs, nothing is started or handed over.
    if (lock.outcome == InstanceLock::Outcome::Failed) {
        const QString why =
            QStringLiteral("Marrowvale cannot take its instance lock: ") + lock.problem;
        sendToLog(why, QStringLiteral("ERROR"));
        print(stderr, why + QStringLiteral(".\n"));
        return 1;
    }

    // Links are stored even without the lock: the running instance reads them.
    hidePasswordsInArguments(argc, argv);
    if (const auto record = commandLineLink(options)) {
        if (const char *refusal = handedOverLinkRefusal(*options.link)) {
            print(stderr, QStringLiteral("Marrowvale refused the link: ") + QLatin1String(refusal) +
                              QStringLiteral(".\n"));
            return 2;
        }
        pluginList.append(*record);
    }
    const StartOutcome outcome =
        decideStart(lockTaken, options.browserInvoked, pluginList.isEmpty());
    // A start that builds no window still needs an application for the
    // credential store's jobs, which run in an event loop.
    std::unique_ptr<QCoreApplication> core;
    if (outcome != StartOutcome::BuildWindow)
        core = std::make_unique<QCoreApplication>(argc, argv);
    // Passwords in the links: this process keeps them when it becomes the
    // instance, the copy it starts apart reads them from a pipe, and the
    // running instance takes them over its socket.
    QList<PasswordHandOff::Entry> apartPasswords;
    PluginsDB::PasswordRoute route;
    if (outcome == StartOutcome::BuildWindowApart && PasswordHandOff::channelsExist(osName))
        route = [&apartPasswords](const QList<PasswordHandOff::Entry> &passwords) {
            apartPasswords += passwords;
        };
    else if (outcome != StartOutcome::BuildWindow)
        route = HandOff::toRunningInstance(lock.folder, &passwordsLost);
    bool linksStored = false;
    if (!pluginList.isEmpty()) {
        linksStored = HandOff::storePluginLinks(pluginList, tmpFolder, route);
        if (!linksStored && !lockTaken) {
            print(stderr, QStringLiteral("Marrowvale could not hand the links over to the "
                                         "running instance.\n"));
            return 1;
        }
    }
    const bool tray = startInTray(options, linksStored, browserMarrowvale);

    if (passwordsLost)
        print(stderr, QStringLiteral("Marrowvale could not hand the password of a link over to "
                                     "the running instance; the link waits there without it.\n"));
    switch (outcome) {
    case StartOutcome::BuildWindow:
        return runMarrowvaleApplication(argc, argv, tray);
    case StartOutcome::BuildWindowApart:
        return startApart(ownExecutable(QString::fromLocal8Bit(argv[0])), tray, apartPasswords) ? 0
                                                                                                : 1;
    case StartOutcome::AskToShowWindow:
        return HandOff::askToShowWindow(tmpFolder) ? 0 : 1;
    case StartOutcome::EndWithoutWindow:
    case StartOutcome::End:
        return passwordsLost ? 1 : 0;
    }
    return 0;
}
