// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "setting_ui.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>

class MainWindow;
class QShortcut;

/// The styles the window offers out of Qt's: none whose name holds "gtk" or
/// "GTK", then "System".
QStringList offeredStyles(const QStringList &qtStyles);
/// The colour schemes offered with style: the two of Fusion, else "System".
QStringList offeredColorSchemes(const QString &style);
/// The icon themes offered for a look and toolbar icon size, in their order;
/// the Papirus-Dark and Papirus-Light themes only below 48.
QStringList offeredIconThemes(const QString &style, const QString &colorScheme, int iconSize);
/// The keys whose change needs a restart and that differ between the two
/// snapshots of the "settings" group.
QStringList restartKeysChanged(const QMap<QString, QString> &before,
                               const QMap<QString, QString> &after);
/// Whether path is a folder that can be written, or can be made: its
/// nearest existing ancestor is a writable folder.
bool folderUsable(const QString &path);
/// Whether another program listens on the loopback port.
bool portTaken(int port);
/// The text of a captured key combination; empty for modifiers alone,
/// which make no shortcut.
QString capturedKeyText(int key, Qt::KeyboardModifiers modifiers);

/// Where the user edits the settings store. Nothing is written before "OK"
/// except a folder chosen with one of the two folder buttons.
class PreferencesWindow : public Setting_Ui {
    Q_OBJECT

public:
    PreferencesWindow(MainWindow *parent, QSettings *setting);

    /// The icon theme stored when the window opened.
    QString current_icon;
    /// The nine shortcut texts, in the rows' order.
    QStringList shortcuts_list;
    /// The main window's shortcut objects, in the same order.
    QList<QShortcut *> shortcut_objects;
    /// Every key of the "settings" group with its value as text, as it was
    /// when the window opened.
    QMap<QString, QString> first_key_value_dict;

public slots:
    void okPushButtonPressed();
    void defaultsPushButtonPressed();
    void styleComboBoxChanged();
    void setDarkLightIcon();
    void showCaptureKeyboardWindow();
    /// The key-capturing window's result for the shortcut row it was opened on.
    void callBack(const QString &keyText, int row);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillControls();
    void fillShortcutTable(const QStringList &keys);
    /// The first input that "OK" must refuse, as the message that names it;
    /// empty when every input is acceptable.
    QString refusal() const;
    /// Steps 1 to 19 of "OK", which write the store and apply at once.
    void storeAndApply();
    void applyIcons(const QString &icons);
    void applyStartup(bool wanted);
    void changeDownloadFolder();
    void changeTempFolder();
    /// Moves the partial files to newTemp and points unfinished downloads at
    /// newDownload on a worker, which then stores both folders.
    void changeFolders(const QString &newTemp, const QString &newDownload);
    void changeAria2Path();
    QString stored(const QString &key) const;
    void write(const QString &key, const QVariant &value);
    void writeFlag(const QString &key, bool on);
    void writeChoice(const QString &key, const QComboBox *box);

    MainWindow *m_main;
};

/// Records a new key combination and hands it to its receiver on "OK".
class KeyCapturingWindow : public KeyCapturingWindow_Ui {
    Q_OBJECT

public:
    KeyCapturingWindow(std::function<void(const QString &)> receiver, QSettings *setting,
                       QWidget *parent = nullptr);

public slots:
    void okPushButtonPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<void(const QString &)> m_receiver;
};
