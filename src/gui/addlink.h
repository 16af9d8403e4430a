// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addlink_ui.h"
#include "data_base.h"

#include <QThread>

#include <functional>
#include <utility>

class QCheckBox;
class QLineEdit;
class QSpinBox;

/// A speed limit as the engine reads it: the value in its shortest decimal
/// form with at least one decimal digit, then "K" or "M" (1.0K, 2.5M, 12.25K).
QString speedLimitText(double value, bool mebibytes);

/// The proxy and server-credential fields that the link dialogs share.
struct AccessFields {
    QCheckBox *proxy;
    QLineEdit *ip;
    QSpinBox *port;
    QLineEdit *proxyUser;
    QLineEdit *proxyPassword;
    QCheckBox *credentials;
    QLineEdit *downloadUser;
    QLineEdit *downloadPassword;
};

/// ip, proxy_user, proxy_passwd, download_user and download_passwd: each
/// its field's text when its box is ticked and the field holds some, else
/// no value.
DbRecord accessValues(const AccessFields &fields);
/// The port as a whole number when the proxy box is ticked and the port is
/// not 0, else no value.
QVariant proxyPortValue(const AccessFields &fields);
/// Fills the IP, port, proxy user and download user remembered in
/// "add_link_initialization"; an empty text leaves its field as it is.
void prefillAccess(const AccessFields &fields, const QSettings &store);
/// Remembers them for the next dialog, whether or not their boxes are
/// ticked. Passwords are never remembered.
void rememberAccess(const AccessFields &fields, QSettings &store);
/// Lets the user choose a folder for folderField; only an existing folder
/// is taken, with the platform's separators.
void chooseFolder(QWidget *dialog, QLineEdit *folderField, const QString &caption,
                  const QString &startFolder);

/// Asks the server of one link for the file's name and size.
class AddLinkSpiderThread : public QThread {
    Q_OBJECT

public:
    explicit AddLinkSpiderThread(const DbRecord &add_link_dictionary, QObject *parent = nullptr);

signals:
    /// {file_size, file_name}, either possibly without value. Declared with
    /// the type's own name, which queued connections know.
    void ADDLINKSPIDERSIGNAL(const QVariantMap &spider_dict);

protected:
    void run() override;

private:
    const DbRecord m_record;
};

/// Receives the new download: the add-link record, whether it waits
/// ("Download later"), and the chosen category.
using AddLinkCallBack = std::function<void(const DbRecord &add_link_dictionary, bool download_later,
                                           const QString &category)>;
/// Records a worker thread before it starts, so that its owner can wait for it
/// (the main window's threadPool); the thread deletes itself when it ends.
using ThreadRegistry = std::function<void(QThread *thread)>;

/// What the add-link and properties dialogs do alike on the add-link
/// layout: the five option boxes and their frames, proxy detection, the
/// category box's hold on the times, reading the option fields and keeping
/// the window's geometry under its own group.
class LinkOptionsWindow : public AddLinkWindow_Ui {
    Q_OBJECT

public:
    LinkOptionsWindow(QSettings *setting, QWidget *parent, const QString &geometryGroup);

public slots:
    void detectProxy();
    void queueChanged(int index);
    void proxyFrame(bool checked);
    void downloadFrame(bool checked);
    void limitFrame(bool checked);
    void startFrame(bool checked);
    void endFrame(bool checked);

protected:
    /// Disables the five option frames and lets each box enable its frame.
    void connectOptionFrames();
    /// Every category but "All Downloads", with selected chosen (else the
    /// first); queueChanged is connected only afterwards, so the times
    /// shown at opening stay as they are.
    void fillCategories(const QStringList &categories, const QString &selected);
    /// Referrer, header, user agent and cookies from a record, each only
    /// when the record has a value for it.
    void fillRequestFields(const DbRecord &record);
    /// Puts a chosen existing folder into the folder field.
    void chooseFolder(const QString &caption, const QString &startFolder);
    /// link, the times, proxy address, user and password, the credentials,
    /// connections, limit_value, download_path and the four request fields
    /// as the fields show them; an unticked option or an empty field gives
    /// no value.
    DbRecord optionValues() const;
    AccessFields accessFields() const;
    void restoreWindowGeometry();
    void closeEvent(QCloseEvent *event) override;

private:
    const QString m_geometryGroup;
};

/// The dialog in which the user gives one link and its options.
class AddLinkWindow : public LinkOptionsWindow {
    Q_OBJECT

public:
    /// categories are the main database's, in its order; plugin_add_link_dictionary
    /// is a link handed over by the browser or the command line. Each spider
    /// thread is handed to registerThread before it starts, and deletes itself
    /// when it ends.
    AddLinkWindow(QWidget *parent, AddLinkCallBack callback, QSettings *setting,
                  const QStringList &categories,
                  const DbRecord &plugin_add_link_dictionary = DbRecord(),
                  ThreadRegistry registerThread = ThreadRegistry());

public slots:
    /// A user name and password written into the link go to the download's
    /// credential fields, so the link field does not keep them: at once
    /// when the link arrives whole (handed in, pasted), and for a link typed
    /// key by key once its host is whole or the field is left, as a
    /// password may hold "@" as it is.
    void moveLinkCredentials(const QString &text);
    void linkLineChanged(const QString &text);
    void changeFolder();
    void changeName(bool checked);
    virtual void okButtonPressed(bool download_later);
    /// Shows a spider result: the size always, the name only while no name
    /// was given by the user or the handed-in record.
    void addLinkSpiderCallBack(const QVariantMap &spider_dict);

protected:
    /// The new download's record as the tabs show it.
    DbRecord addLinkDictionary() const;
    /// Edits of the link no longer start an inspection of it.
    void endLinkInspection();
    /// Moves the credentials the link field holds now, typed or not.
    void settleLinkCredentials();

private:
    AddLinkCallBack m_callback;
    QString m_linkText; ///< the link field's text before its last change
    ThreadRegistry m_registerThread;
    QMetaObject::Connection m_linkInspection;
};
