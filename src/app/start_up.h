// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "command_line.h"

#include <QString>
#include <QVariantMap>

/// What `main` does once the start-up steps have run.
enum class StartOutcome {
    BuildWindow,      ///< build the application and the main window
    BuildWindowApart, ///< a browser start: the window runs in a copy apart from the browser
    EndWithoutWindow, ///< a browser start that brought no link to take; status 0
    AskToShowWindow,  ///< a second start without links: write "show-window"; status 0
    End,              ///< a second start whose links are stored already; status 0
};

/// The decision table of `main`. A browser's host starts the program only
/// for a link it can take: an empty, malformed or link-less message starts
/// nothing, whatever "browser-marrowvale" says.
StartOutcome decideStart(bool lockTaken, bool browserInvoked, bool pluginListEmpty);

/// `start_in_tray`: --tray or --link given, links stored, or a browser start
/// while "browser-marrowvale" is "yes".
bool startInTray(const CommandLineOptions &options, bool linksStored, bool browserMarrowvale);

/// The plugin link record of --link and its companions; no value without --link.
std::optional<QVariantMap> commandLineLink(const CommandLineOptions &options);

/// This program's own executable; argv0 where the system cannot tell.
QString ownExecutable(const QString &argv0);

/// The administrator is refused everywhere but on Windows.
bool refusesUser(const QString &osName, unsigned int realUid);

/// The whole start: steps 1 to 12, then the decision of `main`. Answers the
/// process's exit status.
int marrowvaleMain(int &argc, char **argv);
