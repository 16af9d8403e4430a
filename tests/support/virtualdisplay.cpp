// SPDX-License-Identifier: GPL-3.0-or-later
#include "virtualdisplay.h"

#include <QProcessEnvironment>

// -ac turns off access control, and -nolisten tcp keeps the display off the network.
VirtualDisplay::VirtualDisplay() {
    // -displayfd 1: Xvfb picks a free display and prints its number.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-ac"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1280x800x24")});
    QByteArray number;
    // Reads until the line with the number is complete or ten seconds pass without new data. If
    // Xvfb fails, m_name stays empty; for the output "99\n" the name is ":99".
    while (!number.contains('\n') && m_server.waitForReadyRead(10000))
        number += m_server.readAllStandardOutput();
    if (!number.trimmed().isEmpty())
        m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
}

VirtualDisplay::~VirtualDisplay() {
    // Programs are ended in the reverse order of their start, and the display server only after
    // all of them.
    for (auto it = m_programs.rbegin(); it != m_programs.rend(); ++it)
        end(it->get());
    end(&m_server);
}

// The returned process stays owned by this object and lives until this object is destroyed.
// DISPLAY is added on top of this process's environment. Standard output is discarded, while
// errors go to the test's own error stream.
QProcess *VirtualDisplay::run(const QString &program, const QStringList &arguments) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(program, arguments);
    // Waits at most ten seconds for the start; a program that fails to start is still kept and
    // returned.
    process->waitForStarted(10000);
    m_programs.push_back(std::move(process));
    return m_programs.back().get();
}

// A process that is not running is left alone. Otherwise it gets SIGTERM, and then SIGKILL if it
// has not exited after five seconds.
void VirtualDisplay::end(QProcess *process) {
    if (process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
}

QByteArray VirtualDisplay::output(const QString &program, const QStringList &arguments,
                                  bool *succeeded) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    const bool ended = tool.waitForFinished(10000);
    // succeeded is true only for a normal exit with code 0 within ten seconds; the output is
    // returned either way.
    if (succeeded)
        *succeeded = ended && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    return tool.readAllStandardOutput();
}

bool VirtualDisplay::xdotool(const QStringList &arguments) const {
    bool succeeded = false;
    output(QStringLiteral("xdotool"), arguments, &succeeded);
    return succeeded;
}

bool VirtualDisplay::windowShown(const QString &title) const {
    // Qt keeps unmapped helper windows under the application's name, so
    // the map state of every window of that title is asked.
    const QByteArray quoted = '"' + title.toUtf8() + '"';
    // Each matching line of the tree begins with the window id, as in 0x1a00003 followed by the
    // quoted title. The quotes keep "Downloads" from matching a window named "Downloads (2)".
    const QByteArray tree =
        output(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    for (const QByteArray &line : tree.split('\n')) {
        if (!line.contains(quoted))
            continue;
        const QString id = QString::fromLatin1(line.trimmed().split(' ').constFirst());
        if (output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                .contains("Map State: IsViewable"))
            return true;
    }
    return false;
}
