// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QSettings;
class QTabWidget;

/// The layout of the window that follows one download.
class ProgressWindow_Ui : public QWidget {
    Q_OBJECT

public:
    explicit ProgressWindow_Ui(QSettings *setting, QWidget *parent = nullptr);

    /// Sets the button icons from an icon theme.
    Q_INVOKABLE void changeIcon(const QString &icons);

    QSettings *marrowvale_setting;
    QTranslator translator;

    QTabWidget *progress_tabWidget;

    // "Download Information"
    QLabel *link_label;
    QLabel *status_label;
    QLabel *downloaded_label;
    QLabel *rate_label;
    QLabel *time_label;
    QLabel *connections_label;

    // "Download Options"
    QCheckBox *limit_checkBox;
    QFrame *limit_frame;
    QDoubleSpinBox *limit_spinBox;
    QComboBox *limit_comboBox;
    QPushButton *limit_pushButton;
    QCheckBox *after_checkBox;
    QFrame *after_frame;
    QComboBox *after_comboBox;
    QPushButton *after_pushButton;

    // Below the tabs.
    QProgressBar *download_progressBar;
    QPushButton *resume_pushButton;
    QPushButton *pause_pushButton;
    QPushButton *stop_pushButton;

private:
    void createInformationTab(QWidget *tab);
    void createOptionsTab(QWidget *tab);
};
