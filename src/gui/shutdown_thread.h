// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow.h"
#include "shutdown.h"

#include <optional>

class QWidget;

/// Waits for a job's end and then switches the system off (or gives up when
/// the request is withdrawn or the program closes). A worker of the main
/// window, so it outlives the window that armed it.
class ShutDownThread : public MainWindowThread {
    Q_OBJECT
public:
    ShutDownThread(MainWindow *window, const ShutdownJob &job,
                   const std::optional<QString> &password);

protected:
    void run() override;

private:
    const ShutdownJob m_job;
    std::optional<QString> m_password; ///< cleared once handed to sudo
};

/// Asks for the administrator password until sudo takes it ("PassWord");
/// no value when the user cancels. sudo is asked off the window thread.
std::optional<QString> askAdministratorPassword(QWidget *parent);
