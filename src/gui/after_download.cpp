// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_download.h"

#include "data_base.h"
#include "oscommands.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

// The constructor's restoreGeometry and closeEvent's saveGeometry both use this group, so the
// window reopens where it was last closed.
const QString geometryGroup = QStringLiteral("AfterDownloadWindow");

} // namespace

AfterDownloadWindow::AfterDownloadWindow(QWidget *parent, const QVariantMap &dict,
                                         QSettings *setting, MarrowvaleDB &marrowvale_db)
    : AfterDownloadWindow_Ui(setting, parent) {
    // The window is deleted once it closes, so every button that ends in close() also frees it; no
    // pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // If the gid has no add-link record, m_filePath stays empty, the Save as field is blank, and
    // both open buttons only close the window.
    const std::optional<DbRecord> addLink =
        marrowvale_db.searchGidInAddLinkTable(dict.value(QStringLiteral("gid")).toString());
    if (addLink)
        m_filePath = addLink->value(QStringLiteral("download_path")).toString();
    save_as_lineEdit->setText(m_filePath);
    save_as_lineEdit->setToolTip(m_filePath);

    const QString link = dict.value(QStringLiteral("link")).toString();
    link_lineEdit->setText(link);
    link_lineEdit->setToolTip(link);

    const QString fileName = dict.value(QStringLiteral("file_name")).toString();
    setWindowTitle(fileName);
    file_name_label->setText(
        QCoreApplication::translate("after_download_src_ui_tr", "<b>File name</b>: ") + fileName);
    size_label->setText(QCoreApplication::translate("after_download_src_ui_tr", "<b>Size</b>: ") +
                        dict.value(QStringLiteral("size")).toString());

    // Both fields are only shown; the user cannot edit them.
    link_lineEdit->setEnabled(false);
    save_as_lineEdit->setEnabled(false);

    connect(open_pushButtun, &QPushButton::clicked, this, &AfterDownloadWindow::openFile);
    connect(open_folder_pushButtun, &QPushButton::clicked, this, &AfterDownloadWindow::openFolder);
    connect(ok_pushButton, &QPushButton::clicked, this, &AfterDownloadWindow::okButtonPressed);

    windowSetup::restoreGeometry(this, *setting, geometryGroup, QSize(570, 290), QPoint(300, 300));
}

void AfterDownloadWindow::openFile() {
    // isFile() is false for a missing path and for a folder, so nothing is opened then, but the
    // window still closes.
    if (QFileInfo(m_filePath).isFile())
        osCommands::xdgOpen(m_filePath);
    close();
}

void AfterDownloadWindow::openFolder() {
    if (QFileInfo(m_filePath).isFile())
        osCommands::xdgOpen(m_filePath, QStringLiteral("folder"), QStringLiteral("file"));
    close();
}

void AfterDownloadWindow::okButtonPressed() {
    // Only OK reads the box: ticked, it writes "no" to settings/after-dialog and sync() stores it
    // at once; unticked, or with the other buttons, the setting is left as it was.
    if (dont_show_checkBox->isChecked()) {
        marrowvale_setting->setValue(QStringLiteral("settings/after-dialog"), QStringLiteral("no"));
        marrowvale_setting->sync();
    }
    close();
}

void AfterDownloadWindow::closeEvent(QCloseEvent *event) {
    // This runs on every close, from the buttons or from the window frame, so the geometry is
    // always saved.
    windowSetup::saveGeometry(this, *marrowvale_setting, geometryGroup);
    event->accept();
}
