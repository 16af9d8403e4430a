// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// What the command line asked for. Arguments the program does not define are
/// no error: browsers pass their caller's origin or manifest path, so they
/// mark a browser-invoked start.
struct CommandLineOptions {
    std::optional<QString> link;
    std::optional<QString> referer;
    std::optional<QString> cookie;
    std::optional<QString> agent;
    std::optional<QString> headers;
    std::optional<QString> name;
    bool restoreDefault = false; ///< --default
    bool clear = false;
    bool tray = false;
    bool help = false;
    bool version = false;
    bool browserInvoked = false; ///< --parent-window or an undefined argument
    QString error;               ///< a usage error, empty when none
};

/// Parses the arguments after the program name. "--option value" and
/// "--option=value" both work; the last of a repeated option wins.
CommandLineOptions parseCommandLine(const QStringList &arguments);

/// One option as --help shows it: "--link LINK" and its help text.
struct OptionHelp {
    QString invocation;
    QString help;
};

/// Every option of --help in its order, "-h, --help" first.
QList<OptionHelp> commandLineOptionHelp();

/// "Marrowvale Download Manager", the usage description.
QString commandLineDescription();

/// The usage description, every option with its help text.
QString commandLineHelp(const QString &programName);

/// "Marrowvale Download Manager 3.2.0"
QString versionText();
