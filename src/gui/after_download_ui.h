// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;

/// The layout of the dialog that tells that a download has completed.
class AfterDownloadWindow_Ui : public QWidget {
    Q_OBJECT

public:
    explicit AfterDownloadWindow_Ui(QSettings *setting, QWidget *parent = nullptr);

    /// Sets the button icons from an icon theme.
    Q_INVOKABLE void changeIcon(const QString &icons);

    QSettings *marrowvale_setting;
    QTranslator translator;

    QLabel *complete_label;
    QLabel *file_name_label;
    QLabel *size_label;
    QLabel *link_label;
    QLineEdit *link_lineEdit;
    QLabel *save_as_label;
    QLineEdit *save_as_lineEdit;
    QPushButton *open_pushButtun;
    QPushButton *open_folder_pushButtun;
    QPushButton *ok_pushButton;
    QCheckBox *dont_show_checkBox;
};
