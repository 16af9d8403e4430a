// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addlink.h"
#include "link_file.h"
#include "mainwindow.h"
#include "text_queue_ui.h"

#include <functional>
#include <optional>

/// Receives the links of a list dialog: one add-link record per ticked row,
/// the bottom row first, and the chosen category.
using QueueCallBack = std::function<void(const QList<QVariantMap> &add_link_dictionary_list,
                                         const QString &category)>;

/// The name a row shows until its file name has arrived.
inline const QString kUnknownFileName = QStringLiteral("***");

/// Where the rows of a list dialog come from, which its skipped line names.
enum class LinkSource { File, Browser };

/// Asks the server of one listed link for its file name.
class QueueSpiderThread : public MainWindowThread {
    Q_OBJECT
public:
    QueueSpiderThread(const QVariantMap &record, MainWindow *window);
signals:
    void QUEUESPIDERRETURNEDFILENAME(const QString &filename);

protected:
    void run() override;

private:
    const QVariantMap m_record;
};

/// What both link-list dialogs do on their shared layout: the rows, read
/// on a worker and shown in one block; their inspections through the main
/// window's queue; the category box with "Create new queue"; the shared
/// options; and the records that OK hands over.
class LinkListWindow : public TextQueue_Ui {
    Q_OBJECT

public:
    LinkListWindow(MainWindow *parent, QueueCallBack callback, QSettings *setting);

    /// Whether the rows are in; OK stays disabled until they are.
    bool rowsShown() const { return m_rowsShown; }

public slots:
    void selectAll();
    void deselectAll();
    void queueChanged(int index);
    void proxyFrame(bool checked);
    void downloadFrame(bool checked);
    void limitFrame(bool checked);
    void changeFolder();
    void okButtonPressed();

protected:
    /// Runs read on a worker of the main window; its links become the rows.
    void loadRows(const std::function<LinkList()> &read, LinkSource source);
    /// The name a row starts with.
    virtual QString startName(const ListedLink &link) const = 0;
    /// The record a row's link is inspected with; no value for none.
    virtual std::optional<QVariantMap> inspectionRecord(const ListedLink &link) const = 0;
    /// Values of the row's own that its record takes besides link and out.
    virtual DbRecord rowValues(const ListedLink &link) const = 0;

    void closeEvent(QCloseEvent *event) override;

    MainWindow *m_window;

private:
    void showRows(const LinkList &list, LinkSource source);
    void inspect(int row, const QVariantMap &record);
    /// Every category but "All Downloads", then "Create new queue".
    void fillCategories();
    AccessFields accessFields() const;
    /// What every record of one OK shares.
    DbRecord sharedValues() const;

    QueueCallBack m_callback;
    /// The chooser starts here whatever the field shows.
    const QString m_settingsFolder;
    QList<ListedLink> m_links;
    bool m_rowsShown = false;
};

/// The dialog that lists the links of a text file.
class TextQueue : public LinkListWindow {
    Q_OBJECT

public:
    TextQueue(MainWindow *parent, const QString &path, QueueCallBack callback, QSettings *setting);

protected:
    QString startName(const ListedLink &link) const override;
    std::optional<QVariantMap> inspectionRecord(const ListedLink &link) const override;
    DbRecord rowValues(const ListedLink &link) const override;
};

/// The skipped line under the table: why the list was not read, or how
/// many of its lines (or records) gave no row and why, and how many
/// repeated links start unticked.
QString skippedLineText(const LinkList &list, LinkSource source);
