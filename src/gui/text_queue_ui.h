// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;
class QTabWidget;
class QTableWidget;

/// The layout of the two link-list dialogs: the links of a text file, and
/// the links handed over by the browser.
class TextQueue_Ui : public QWidget {
    Q_OBJECT

public:
    explicit TextQueue_Ui(QSettings *setting, QWidget *parent = nullptr);

    /// Sets the button icons from an icon theme.
    Q_INVOKABLE void changeIcon(const QString &icons);

    QSettings *marrowvale_setting;
    QTranslator translator;

    QTabWidget *text_queue_tabWidget;

    // "Links"
    QTableWidget *links_table;
    /// How many lines gave no row, and why.
    QLabel *skipped_label;
    QPushButton *select_all_pushButton;
    QPushButton *deselect_all_pushButton;
    QLabel *add_queue_label;
    QComboBox *add_queue_comboBox;

    // "Download options"
    QCheckBox *proxy_checkBox;
    QFrame *proxy_frame;
    QLabel *ip_label;
    QLineEdit *ip_lineEdit;
    QLabel *proxy_user_label;
    QLineEdit *proxy_user_lineEdit;
    QLabel *port_label;
    QSpinBox *port_spinBox;
    QLabel *proxy_pass_label;
    QLineEdit *proxy_pass_lineEdit;
    QCheckBox *download_checkBox;
    QFrame *download_frame;
    QLabel *download_user_label;
    QLineEdit *download_user_lineEdit;
    QLabel *download_pass_label;
    QLineEdit *download_pass_lineEdit;
    QLabel *folder_label;
    QLineEdit *download_folder_lineEdit;
    QPushButton *folder_pushButton;
    QCheckBox *limit_checkBox;
    QFrame *limit_frame;
    QSpinBox *limit_spinBox;
    QComboBox *limit_comboBox;
    QLabel *connections_label;
    QSpinBox *connections_spinBox;

    // Below the tabs.
    QPushButton *ok_pushButton;
    QPushButton *cancel_pushButton;

private:
    void createLinksTab(QWidget *tab);
    void createOptionsTab();
};
