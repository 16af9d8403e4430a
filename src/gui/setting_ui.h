// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <QWidget>

class MyQDateTimeEdit;
class QCheckBox;
class QComboBox;
class QDial;
class QFontComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;
class QTableWidget;
class QTabWidget;

/// The layout of the preferences window: seven tabs and the three buttons.
class Setting_Ui : public QWidget {
    Q_OBJECT

public:
    explicit Setting_Ui(QSettings *setting, QWidget *parent = nullptr);

    /// Sets the button icons from an icon theme.
    Q_INVOKABLE void changeIcon(const QString &icons);

    QSettings *marrowvale_setting;
    QTranslator translator;

    QTabWidget *setting_tabWidget;

    // "Download Options".
    QSpinBox *tries_spinBox;
    QSpinBox *wait_spinBox;
    QSpinBox *time_out_spinBox;
    QSpinBox *connections_spinBox;
    QSpinBox *rpc_port_spinbox;
    MyQDateTimeEdit *wait_queue_time;
    QCheckBox *aria2_path_checkBox;
    QLineEdit *aria2_path_lineEdit;
    QPushButton *aria2_path_pushButton;

    // "Save as".
    QLineEdit *download_folder_lineEdit;
    QPushButton *download_folder_pushButton;
    QLineEdit *temp_download_lineEdit;
    QPushButton *temp_download_pushButton;
    QCheckBox *subfolder_checkBox;

    // "Notifications".
    QCheckBox *enable_notifications_checkBox;
    QFrame *volume_frame;
    QLabel *volume_label;
    QDial *volume_dial;
    QComboBox *notification_comboBox;

    // "Preferences".
    QComboBox *style_comboBox;
    QComboBox *lang_comboBox;
    QComboBox *color_comboBox;
    QComboBox *icon_comboBox;
    QComboBox *toolbar_icon_size_comboBox;
    QCheckBox *font_checkBox;
    QFontComboBox *fontComboBox;
    QSpinBox *font_size_spinBox;
    QCheckBox *start_in_tray_checkBox;
    QCheckBox *hide_window_checkBox;
    QCheckBox *enable_system_tray_checkBox;
    QCheckBox *after_download_checkBox;
    QCheckBox *show_menubar_checkbox;
    QCheckBox *show_sidepanel_checkbox;
    QCheckBox *show_progress_window_checkbox;
    QCheckBox *startup_checkbox;
    QCheckBox *keep_awake_checkBox;

    // "Columns customization", in the table's column order (8 and 9 have none).
    QList<QCheckBox *> column_checkBoxes;
    /// The table column of each of column_checkBoxes.
    static const QList<int> &shownColumns();

    // "Video Finder Options".
    QSpinBox *max_links_spinBox;

    // "Shortcuts".
    QTableWidget *shortcut_table;

    QPushButton *defaults_pushButton;
    QPushButton *cancel_pushButton;
    QPushButton *ok_pushButton;

private:
    void createDownloadOptionsTab();
    void createSaveAsTab();
    void createNotificationsTab();
    void createPreferencesTab();
    void createColumnsTab();
    void createVideoFinderTab();
    void createShortcutsTab();
};

/// The layout of the small window that records a new key combination.
class KeyCapturingWindow_Ui : public QWidget {
    Q_OBJECT

public:
    explicit KeyCapturingWindow_Ui(QSettings *setting, QWidget *parent = nullptr);

    Q_INVOKABLE void changeIcon(const QString &icons);

    QSettings *marrowvale_setting;
    QTranslator translator;

    QLabel *capture_label;
    QLabel *show_label;
    QPushButton *cancel_pushButton;
    QPushButton *ok_pushButton;
};
