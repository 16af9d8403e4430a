// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

/// A private X display (Xvfb on a free display number) with the programs a
/// desktop would run on it (a window manager, a tray host). Everything it
/// started is ended, by its own process, when it goes.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    /// ":N", or empty when Xvfb could not be started.
    QString name() const { return m_name; }
    /// Starts program on the display; the process stays the display's.
    QProcess *run(const QString &program, const QStringList &arguments = {});
    /// Ends one of the display's programs.
    static void end(QProcess *process);
    /// Runs xdotool with arguments on the display and waits for it.
    bool xdotool(const QStringList &arguments) const;
    /// Whether a window with exactly this title is mapped and viewable.
    bool windowShown(const QString &title) const;

private:
    /// The standard output of program run on the display.
    QByteArray output(const QString &program, const QStringList &arguments,
                      bool *succeeded = nullptr) const;

    QProcess m_server;
    QString m_name;
    std::vector<std::unique_ptr<QProcess>> m_programs;
};
