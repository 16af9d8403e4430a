// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "after_download.h"
#include "browser_plugin_queue.h"
#include "properties.h"
#include "setting.h"
#include "text_queue.h"
#include "window_fixture.h"
#include "windows_notification.h"

#include <QMenu>
#include <QPointer>

#include <map>

/// Opens every window the program has over a main window with its engine,
/// for the checks that hold for all of them (names, direction, texts).
class EveryWindowTest : protected WindowFixture::WindowTest {
protected:
    // Three distinct gids: kVideo and kAudio become the video-finder pair, and all three are also
    // stored as single downloads of /one.zip.
    const QString kVideo = DbFixtures::gid(1);
    const QString kAudio = DbFixtures::gid(2);
    const QString kSingle = DbFixtures::gid(3);

    // QPointer reads as null once a window has been deleted elsewhere, so closeEveryWindow skips
    // it instead of deleting it twice.
    QList<QPointer<QWidget>> m_opened;

    // Serves /one.zip with a default resource so that every stored download and every link points
    // at a live address.
    void prepareEveryWindow() {
        WindowFixture::makeProgramFolders();
        m_server.setResource("/one.zip", HttpResource());
    }

    // A single download and a video-finder pair for the windows to show,
    // in the given language, then the main window.
    void startEveryWindow(const QString &locale, const QString &uiDirection) {
        startCase();
        // Locale and direction are stored and synced before openReadyWindow, so the windows opened
        // afterwards read them.
        m_store.setValue(QStringLiteral("settings/locale"), locale);
        m_store.setValue(QStringLiteral("ui_direction"), uiDirection);
        m_store.sync();
        for (const QString &gid : {kVideo, kAudio, kSingle})
            storeSingleDownload(gid, QStringLiteral("/one.zip"));
        {
            // The block ends this MarrowvaleDB before the main window is opened.
            MarrowvaleDB db;
            QVERIFY(db.insertInVideoFinderTable({DbFixtures::videoPair(kVideo, kAudio)}));
        }
        openReadyWindow();
    }

    void closeEveryWindow() {
        for (const QPointer<QWidget> &window : m_opened) {
            // The main window is skipped because m_window owns it; deleting it here would free it
            // twice.
            if (window && window != m_window.get())
                delete window;
        }
        // Cleared so the next case starts with no pointers left over from this one.
        m_opened.clear();
        endCase();
    }

    // Records the window for closeEveryWindow, then shows it; returning the same pointer lets
    // calls nest inside other expressions.
    template <typename Window> Window *shown(Window *window) {
        m_opened << window;
        window->show();
        return window;
    }

    // Writes the server's /one.zip address to links.txt in the home folder and returns the path
    // even if the write failed.
    QString linkFile() const {
        const QString path = QDir::home().filePath(QStringLiteral("links.txt"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(m_server.url(QStringLiteral("/one.zip")).toUtf8());
        return path;
    }

    // Opens every window, each as its own code opens it where it can, and
    // answers them by class name.
    std::map<QString, QWidget *> openEveryWindow() {
        MainWindow *main = shown(m_window.get());
        // Takes any arguments and does nothing; it fills the callback parameters of the windows
        // built below.
        const auto ignore = [](auto &&...) {};
        main->addLinkButtonPressed();
        main->showVideoFinderAddLinkWindow();
        main->progressBarOpen(kSingle);
        main->progressBarOpen(kVideo);
        main->showLog();
        main->pluginQueue({{{QStringLiteral("link"), m_server.url(QStringLiteral("/one.zip"))}}});
        // Without a parent, these outlive the main window unless closed here.
        main->openAbout();
        main->newUpdate();
        // openAbout and newUpdate each append a window to their lists, so the last entries are the
        // ones just opened.
        m_opened << main->about_window_list.last() << main->checkupdatewindow_list.last();
        main->openPreferences();
        auto *preferences = qobject_cast<PreferencesWindow *>(main->preferenceswindow.data());
        preferences->shortcut_table->setCurrentCell(0, 1);
        preferences->showCaptureKeyboardWindow();
        shown(new TextQueue(main, linkFile(), ignore, main->marrowvale_setting));
        shown(new PropertiesWindow(main, ignore, kSingle, main->marrowvale_setting));
        shown(new AfterDownloadWindow(
            nullptr,
            {{QStringLiteral("gid"), kSingle},
             {QStringLiteral("link"), m_server.url(QStringLiteral("/one.zip"))},
             {QStringLiteral("file_name"), QStringLiteral("one.zip")},
             {QStringLiteral("size"), QStringLiteral("1 KiB")}},
            main->marrowvale_setting, *main->marrowvale_db));
        shown(new Windows_Notification(nullptr, 60000, QStringLiteral("one.zip"),
                                       QStringLiteral("Download Complete"),
                                       main->marrowvale_setting));

        std::map<QString, QWidget *> windows;
        // Collects every visible top-level widget except menus, keyed by class name; map emplace
        // never replaces a key, so only one widget is kept for each class.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !qobject_cast<QMenu *>(widget))
                windows.emplace(QString::fromLatin1(widget->metaObject()->className()), widget);
        }
        // A video-finder pair's properties, which add a second link field.
        windows.emplace(QStringLiteral("PropertiesWindow (pair)"),
                        shown(new PropertiesWindow(main, ignore, kVideo, main->marrowvale_setting,
                                                   DbFixtures::videoPair(kVideo, kAudio))));
        return windows;
    }

    // A std::map iterates in key order, so the names come out sorted.
    static QStringList kinds(const std::map<QString, QWidget *> &windows) {
        QStringList names;
        for (const auto &[kind, window] : windows)
            names << kind;
        return names;
    }

    // Listed in that same sorted order, with uppercase before lowercase, so "checkupdate" comes
    // last and kinds() can be compared to it directly.
    static QStringList everyKind() {
        return {QStringLiteral("AboutWindow"),
                QStringLiteral("AddLinkWindow"),
                QStringLiteral("AfterDownloadWindow"),
                QStringLiteral("BrowserPluginQueue"),
                QStringLiteral("KeyCapturingWindow"),
                QStringLiteral("LogWindow"),
                QStringLiteral("MainWindow"),
                QStringLiteral("PreferencesWindow"),
                QStringLiteral("ProgressWindow"),
                QStringLiteral("PropertiesWindow"),
                QStringLiteral("PropertiesWindow (pair)"),
                QStringLiteral("TextQueue"),
                QStringLiteral("VideoFinderAddLink"),
                QStringLiteral("VideoFinderProgressWindow"),
                QStringLiteral("Windows_Notification"),
                QStringLiteral("checkupdate")};
    }
};
