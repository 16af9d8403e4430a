// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "addlink.h"
#include "data_base.h"

#include <functional>
#include <optional>

class MainWindow;
class QLabel;
class QLineEdit;

/// Receives what the dialog stored: the first add-link record as changed,
/// its gid, the category the download has now and the pair record.
using PropertiesCallBack = std::function<void(
    const DbRecord &add_link_dictionary, const QString &gid, const QString &category,
    const std::optional<DbRecord> &video_finder_dictionary)>;

/// The dialog that shows the stored options of one download, or of a
/// video-finder pair, and stores what the user changes.
class PropertiesWindow : public LinkOptionsWindow {
    Q_OBJECT

public:
    /// For a pair, video_finder_dictionary is its record and both of its
    /// downloads are shown. The records are read, and the changes written,
    /// by workers registered with parent, since the credential store may
    /// keep a caller waiting; the fields stay disabled until the read answers.
    PropertiesWindow(MainWindow *parent, PropertiesCallBack callback, const QString &gid,
                     QSettings *setting,
                     const std::optional<DbRecord> &video_finder_dictionary = std::nullopt);

    /// The second link field of a pair; null for a single download.
    QLabel *link_label_2 = nullptr;
    QLineEdit *link_lineEdit_2 = nullptr;

public slots:
    void linkLineChanged(const QString &text);
    void changeFolder();
    void okButtonPressed();

private:
    /// What the read brought, as the dialog keeps it.
    struct StoredRecords {
        std::optional<DbRecord> addLink1;
        std::optional<DbRecord> addLink2;
        std::optional<DbRecord> download1;
        QStringList categories;
    };
    void readStoredRecords();
    void showStoredRecords(const StoredRecords &records);
    /// The field values in a stored add-link record.
    DbRecord changedRecord(const DbRecord &stored, const QString &link) const;

    MainWindow *m_window;
    PropertiesCallBack m_callback;
    const std::optional<DbRecord> video_finder_dictionary;
    QString gid_1;
    QString gid_2;
    DbRecord add_link_dictionary_1;
    DbRecord add_link_dictionary_2;
    DbRecord add_link_dictionary_1_backup;
    DbRecord add_link_dictionary_2_backup;
    DbRecord download_table_dict_1;
    QString current_category;
};
