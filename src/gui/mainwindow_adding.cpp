// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

void MainWindow::checkPluginCall() {
    // Reading the new links of the mailbox joins here; the flag-file watcher
    // waits for this mark before it looks for the next flag.
    plugin_links_checked.store(true);
}
