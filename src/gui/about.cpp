// SPDX-License-Identifier: GPL-3.0-or-later
#include "about.h"

#include "oscommands.h"
#include "window_setup.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>

namespace {

// Settings group for this window's size and position. The constructor restores from it and
// closeEvent saves to it, so both must use the same name.
const QString geometryGroup = QStringLiteral("AboutWindow");

} // namespace

AboutWindow::AboutWindow(QSettings *setting)
    : AboutWindow_Ui(setting) {
    // The window frees itself once closed. Closing it, whether by OK or by the frame, runs
    // closeEvent first, so the geometry is saved before deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    // If the resource cannot be opened, the translators tab simply stays empty.
    QFile translators(QStringLiteral(":/translators.txt"));
    if (translators.open(QIODevice::ReadOnly | QIODevice::Text))
        translators_textEdit->setPlainText(QString::fromUtf8(translators.readAll()));

    // Every address clicked on these four labels goes to osCommands::xdgOpen.
    for (QLabel *label : {site_label, channel_label, social_label, contributors_label})
        connect(label, &QLabel::linkActivated, this,
                [](const QString &address) { osCommands::xdgOpen(address); });
    connect(ok_pushButton, &QPushButton::clicked, this, &QWidget::close);

    // The size given here equals the minimum size AboutWindow_Ui sets.
    windowSetup::restoreGeometry(this, *setting, geometryGroup, QSize(545, 375), QPoint(300, 300));
}

void AboutWindow::closeEvent(QCloseEvent *event) {
    windowSetup::saveGeometry(this, *marrowvale_setting, geometryGroup);
    event->accept();
}
