// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_window.h"

#include "initialization.h"
#include "logger.h"
#include "oscommands.h"
#include "window_setup.h"

#include "buildconfig.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// By default endProcess ends the application's event loop with the code it is given; closeEvent
// always passes 1.
ErrorWindow::ErrorWindow(const QString &errorMessage, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , endProcess([](int exitCode) { QCoreApplication::exit(exitCode); }) {
    using windowSetup::named;
    setMinimumSize(363, 300);
    setWindowIcon(windowSetup::marrowvaleWindowIcon());
    setWindowTitle(QStringLiteral("Marrowvale Download Manager"));

    auto *layout = new QVBoxLayout(this);
    // The message is read-only so it can be selected and copied but not edited. Tab moves focus
    // instead of being typed, and the accessible name tells screen readers what the box holds.
    text_edit = named(new QPlainTextEdit(errorMessage, this), "text_edit");
    text_edit->setReadOnly(true);
    text_edit->setTabChangesFocus(true);
    text_edit->setAccessibleName(QStringLiteral("Error message"));
    layout->addWidget(text_edit);

    label = named(new QLabel(QStringLiteral("Reseting marrowvale may solving problem.\n"
                                            "Do not panic!If you add your download links again,\n"
                                            "marrowvale will resume your downloads\n"
                                            "Please copy this error message and press \"Report "
                                            "Issue\" button\n"
                                            "and open a new issue in Github for it.\n"
                                            "We answer you as soon as possible. \n"
                                            "reporting this issue help us to improve marrowvale.\n"
                                            "Thank you!"),
                             this),
                  "label");
    layout->addWidget(label);
    // Hidden until the reset button is pressed. It wraps because the failure text appended to it
    // can be of any length.
    reset_label = named(new QLabel(this), "reset_label");
    reset_label->setWordWrap(true);
    reset_label->hide();
    layout->addWidget(reset_label);

    auto *buttons = new QHBoxLayout();
    // The stretch pushes the three buttons to the right edge.
    buttons->addStretch(1);
    report_pushButton =
        named(new QPushButton(QStringLiteral("Report Issue"), this), "report_pushButton");
    reset_pushButton =
        named(new QPushButton(QStringLiteral("Reset Marrowvale"), this), "reset_pushButton");
    close_pushButton = named(new QPushButton(QStringLiteral("close"), this), "close_pushButton");
    for (QPushButton *button : {report_pushButton, reset_pushButton, close_pushButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(report_pushButton, &QPushButton::clicked, this, &ErrorWindow::reportPushButtonPressed);
    connect(reset_pushButton, &QPushButton::clicked, this, &ErrorWindow::resetPushButtonPressed);
    // Closing goes through closeEvent, so this button ends the process as the title bar's close
    // does.
    connect(close_pushButton, &QPushButton::clicked, this, &ErrorWindow::close);
}

void ErrorWindow::reportPushButtonPressed() {
    osCommands::xdgOpen(QStringLiteral(MARROWVALE_ISSUE_URL));
}

// An empty answer from resetMarrowvale counts as success. Any other text is the reason, and it
// goes both to the log at ERROR level and into the label.
void ErrorWindow::resetPushButtonPressed() {
    const QString failure = resetMarrowvale();
    if (failure.isEmpty()) {
        sendToLog(QStringLiteral("Marrowvale was reset"), QStringLiteral("INFO"));
        reset_label->setText(
            QStringLiteral("Marrowvale has been reset. Close this window and start it again."));
    } else {
        sendToLog(QStringLiteral("Marrowvale could not be reset: ") + failure,
                  QStringLiteral("ERROR"));
        reset_label->setText(QStringLiteral("Marrowvale could not be reset: ") + failure);
    }
    // The label is shown in both cases, and the window stays open so the user can read it.
    reset_label->show();
}

// Every close, by button or by the window manager, is accepted and then ends the process with code
// 1.
void ErrorWindow::closeEvent(QCloseEvent *event) {
    event->accept();
    endProcess(1);
}
