// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <QWidget>

class MyQDateTimeEdit;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

/// The layout of the dialog in which the user gives one link and its
/// options; the properties dialog reuses it unchanged.
class AddLinkWindow_Ui : public QWidget {
    Q_OBJECT

public:
    explicit AddLinkWindow_Ui(QSettings *setting, QWidget *parent = nullptr);

    /// Sets the button icons from an icon theme.
    Q_INVOKABLE void changeIcon(const QString &icons);

    QSettings *marrowvale_setting;
    QTranslator translator;

    QTabWidget *add_link_tabWidget;

    // "Link"
    QVBoxLayout *link_verticalLayout;   ///< the video finder adds its format area here
    QHBoxLayout *link_horizontalLayout; ///< the properties dialog adds a second link here
    QHBoxLayout *change_name_horizontalLayout;
    QLabel *link_label;
    QLineEdit *link_lineEdit;
    QCheckBox *change_name_checkBox;
    QLineEdit *change_name_lineEdit;
    QLabel *add_queue_label;
    QComboBox *add_queue_comboBox;
    QLabel *size_label;

    // "Proxy"
    QCheckBox *proxy_checkBox;
    QLabel *detect_proxy_label;
    QPushButton *detect_proxy_pushButton;
    QFrame *proxy_frame;
    QLabel *ip_label;
    QLineEdit *ip_lineEdit;
    QLabel *port_label;
    QSpinBox *port_spinBox;
    QLabel *proxy_user_label;
    QLineEdit *proxy_user_lineEdit;
    QLabel *proxy_pass_label;
    QLineEdit *proxy_pass_lineEdit;

    // "More Options"
    QCheckBox *download_checkBox;
    QFrame *download_frame;
    QLabel *download_user_label;
    QLineEdit *download_user_lineEdit;
    QLabel *download_pass_label;
    QLineEdit *download_pass_lineEdit;
    QLabel *folder_label;
    QLineEdit *download_folder_lineEdit;
    QPushButton *folder_pushButton;
    QCheckBox *start_checkBox;
    QFrame *start_frame;
    MyQDateTimeEdit *start_time_qDataTimeEdit;
    QCheckBox *end_checkBox;
    QFrame *end_frame;
    MyQDateTimeEdit *end_time_qDateTimeEdit;
    QCheckBox *limit_checkBox;
    QFrame *limit_frame;
    QDoubleSpinBox *limit_spinBox;
    QComboBox *limit_comboBox;
    QLabel *connections_label;
    QSpinBox *connections_spinBox;

    // "Advanced Options"
    QLabel *referer_label;
    QLineEdit *referer_lineEdit;
    QLabel *header_label;
    QLineEdit *header_lineEdit;
    QLabel *user_agent_label;
    QLineEdit *user_agent_lineEdit;
    QLabel *load_cookies_label;
    QLineEdit *load_cookies_lineEdit;

    // Below the tabs.
    QPushButton *download_later_pushButton;
    QPushButton *cancel_pushButton;
    QPushButton *ok_pushButton;

private:
    void createLinkTab(QWidget *tab);
    void createProxyTab(QWidget *tab);
    void createMoreOptionsTab(QWidget *tab);
    void createAdvancedOptionsTab(QWidget *tab);
};
