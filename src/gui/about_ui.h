// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <QWidget>

class QLabel;
class QPushButton;
class QSettings;
class QTabWidget;
class QTextEdit;

/// The layout of the about window: the program, its developers, its
/// translators and its licence, each on a tab.
class AboutWindow_Ui : public QWidget {
    Q_OBJECT

public:
    explicit AboutWindow_Ui(QSettings *setting);

    /// Sets the OK button's icon from an icon theme.
    Q_INVOKABLE void changeIcon(const QString &icons);

    QSettings *marrowvale_setting;
    QTranslator translator;

    QTabWidget *about_tabWidget;
    QLabel *icon_label; ///< null without SVG support
    QLabel *title_label;
    QLabel *version_label;
    QLabel *site_label;
    QLabel *channel_label;
    QLabel *social_label;
    QLabel *developers_label;
    QLabel *name_label;
    QLabel *special_thanks_label;
    QLabel *contributors_label;
    QTextEdit *translators_textEdit;
    QTextEdit *license_textEdit;
    QPushButton *ok_pushButton;
};
