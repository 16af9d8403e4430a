// SPDX-License-Identifier: GPL-3.0-or-later
#include "properties.h"

#include "customized_widgets.h"
#include "mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <memory>
#include <utility>

namespace {

const QString kLink = QStringLiteral("link");
const QString kCategory = QStringLiteral("category");
const QString kDownloadPath = QStringLiteral("download_path");

QString text(const DbRecord &record, const QString &key) {
    return record.value(key).toString();
}

// Values as the dialog holds them against the stored texts: 16 and "16" agree.
bool differs(const DbRecord &record, const DbRecord &stored) {
    for (auto it = record.cbegin(); it != record.cend(); ++it) {
        const QVariant theirs = stored.value(it.key());
        if (it->isNull() != theirs.isNull() || it->toString() != theirs.toString())
            return true;
    }
    return false;
}

// A stored whole number, or no value when the text is not one.
std::optional<int> wholeNumber(const QVariant &value) {
    bool whole = false;
    const int number = value.toString().toInt(&whole);
    return whole ? std::optional<int>(number) : std::nullopt;
}

// A stored limit ("1.5M", "12.25K") as its number and whether it is in MiB/s;
// no value for "0", an empty text or one the engine would not read.
std::optional<std::pair<double, bool>> storedLimit(const QString &limit) {
    if (!limit.endsWith(QLatin1Char('K')) && !limit.endsWith(QLatin1Char('M')))
        return std::nullopt;
    bool readable = false;
    const double number = limit.chopped(1).toDouble(&readable);
    if (!readable || number <= 0)
        return std::nullopt;
    return std::pair<double, bool>(number, limit.endsWith(QLatin1Char('M')));
}

// What OK stores: the records of the gids as the dialog holds them and as
// they were read, and the category chosen when it differs from the one at opening.
struct Changes {
    QStringList gids;
    DbRecordList records;
    DbRecordList backups;
    std::optional<QString> category;
    bool pair = false;
};

// Writes the changes; answers the download's category afterwards, and
// whether a running download kept its own.
std::pair<QString, bool> storeChanges(MarrowvaleDB &db, const Changes &changes) {
    bool refused = false;
    if (changes.category) {
        // Only a finished download moves; the move starts from the category
        // stored now, which another dialog or "Send to" may have changed.
        const CategoryMove move = db.moveToCategory(
            changes.gids, *changes.category,
            {QStringLiteral("complete"), QStringLiteral("stopped"), QStringLiteral("error")});
        refused = move.outcome == CategoryMove::Refused;
    }
    for (int i = 0; i < changes.gids.size(); ++i) {
        const DbRecord &record = changes.records.at(i);
        const DbRecord &backup = changes.backups.at(i);
        // Whole-record write: what was cleared is cleared, passwords included.
        if (differs(record, backup))
            db.replaceInAddLinkTable({record});
        if (text(record, kLink) != text(backup, kLink))
            db.updateDownloadTable(
                {{{QStringLiteral("gid"), changes.gids.at(i)}, {kLink, record.value(kLink)}}});
    }
    const DbRecord &first = changes.records.first();
    if (changes.pair && text(first, kDownloadPath) != text(changes.backups.first(), kDownloadPath))
        db.updateVideoFinderTable({{{QStringLiteral("video_gid"), changes.gids.first()},
                                    {kDownloadPath, first.value(kDownloadPath)}}});
    const std::optional<DbRecord> download = db.searchGidInDownloadTable(changes.gids.first());
    const QString category =
        download ? text(*download, kCategory) : changes.category.value_or(QString());
    return {category, refused};
}

} // namespace

PropertiesWindow::PropertiesWindow(MainWindow *parent, PropertiesCallBack callback,
                                   const QString &gid, QSettings *setting,
                                   const std::optional<DbRecord> &video_finder_dictionary)
    : LinkOptionsWindow(setting, parent, QStringLiteral("PropertiesWindow"))
    , m_window(parent)
    , m_callback(std::move(callback))
    , video_finder_dictionary(video_finder_dictionary)
    , gid_1(gid) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The file name is not changed here.
    for (QWidget *widget : {static_cast<QWidget *>(download_later_pushButton),
                            static_cast<QWidget *>(change_name_checkBox),
                            static_cast<QWidget *>(change_name_lineEdit)})
        widget->hide();
    if (video_finder_dictionary) {
        gid_1 = text(*video_finder_dictionary, QStringLiteral("video_gid"));
        gid_2 = text(*video_finder_dictionary, QStringLiteral("audio_gid"));
        link_label->setText(QCoreApplication::translate("addlink_ui_tr", "Video Link: "));
        link_label_2 = new QLabel(QCoreApplication::translate("addlink_ui_tr", "Audio Link: "));
        link_label_2->setObjectName(QStringLiteral("link_label_2"));
        link_lineEdit_2 = new QLineEdit();
        link_lineEdit_2->setObjectName(QStringLiteral("link_lineEdit_2"));
        link_label_2->setBuddy(link_lineEdit_2);
        link_horizontalLayout->addWidget(link_label_2);
        link_horizontalLayout->addWidget(link_lineEdit_2);
        connect(link_lineEdit_2, &QLineEdit::textChanged, this,
                [this] { linkLineChanged(link_lineEdit->text()); });
    }

    connect(detect_proxy_pushButton, &QPushButton::clicked, this, &PropertiesWindow::detectProxy);
    connect(folder_pushButton, &QPushButton::clicked, this, &PropertiesWindow::changeFolder);
    download_folder_lineEdit->setEnabled(false);
    ok_pushButton->setEnabled(false);
    // What a stored count that is not a whole number leaves.
    connections_spinBox->setValue(16);
    connect(link_lineEdit, &QLineEdit::textChanged, this, &PropertiesWindow::linkLineChanged);
    connect(cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ok_pushButton, &QPushButton::clicked, this, &PropertiesWindow::okButtonPressed);
    connectOptionFrames();

    // Nothing to edit until the stored values are shown.
    add_link_tabWidget->setEnabled(false);
    readStoredRecords();

    restoreWindowGeometry();
}

void PropertiesWindow::readStoredRecords() {
    auto records = std::make_shared<StoredRecords>();
    MarrowvaleDB *db = m_window->marrowvale_db.get();
    m_window->runOffWindowThread(
        this,
        [db, records, gid1 = gid_1, gid2 = gid_2] {
            // The passwords come from the credential store.
            records->addLink1 = db->searchGidInAddLinkTable(gid1);
            records->download1 = db->searchGidInDownloadTable(gid1);
            if (!gid2.isEmpty())
                records->addLink2 = db->searchGidInAddLinkTable(gid2);
            records->categories = db->categoriesList();
        },
        [this, records] { showStoredRecords(*records); });
}

void PropertiesWindow::showStoredRecords(const StoredRecords &records) {
    // A download removed meanwhile has nothing to show.
    if (!records.addLink1 || !records.download1 || (video_finder_dictionary && !records.addLink2)) {
        close();
        return;
    }
    add_link_dictionary_1 = add_link_dictionary_1_backup = *records.addLink1;
    add_link_dictionary_2 = add_link_dictionary_2_backup = records.addLink2.value_or(DbRecord());
    download_table_dict_1 = *records.download1;
    const DbRecord &stored = add_link_dictionary_1;

    const auto yes = [this](const char *key) {
        return text(*video_finder_dictionary, QLatin1String(key)) == QLatin1String("yes");
    };
    const bool complete =
        text(download_table_dict_1, QStringLiteral("status")) == QLatin1String("complete") ||
        (video_finder_dictionary && (yes("video_completed") || yes("audio_completed")));
    // A finished file stays where it is; the field itself is never typed in.
    folder_label->setDisabled(complete);
    folder_pushButton->setDisabled(complete);

    link_lineEdit->setText(text(stored, kLink));
    if (link_lineEdit_2)
        link_lineEdit_2->setText(text(add_link_dictionary_2, kLink));

    if (!text(stored, QStringLiteral("ip")).isEmpty()) {
        proxy_checkBox->setChecked(true);
        ip_lineEdit->setText(text(stored, QStringLiteral("ip")));
        if (const std::optional<int> port = wholeNumber(stored.value(QStringLiteral("port"))))
            port_spinBox->setValue(*port);
        proxy_user_lineEdit->setText(text(stored, QStringLiteral("proxy_user")));
        proxy_pass_lineEdit->setText(text(stored, QStringLiteral("proxy_passwd")));
    }
    // A password stored without a user name shows too, or OK would drop it.
    const QString downloadUser = text(stored, QStringLiteral("download_user"));
    const QString downloadPassword = text(stored, QStringLiteral("download_passwd"));
    if (!downloadUser.isEmpty() || !downloadPassword.isEmpty()) {
        download_checkBox->setChecked(true);
        download_user_lineEdit->setText(downloadUser);
        download_pass_lineEdit->setText(downloadPassword);
    }

    download_folder_lineEdit->setText(text(stored, kDownloadPath));
    if (const std::optional<int> connections =
            wholeNumber(stored.value(QStringLiteral("connections"))))
        connections_spinBox->setValue(*connections);

    current_category = text(download_table_dict_1, kCategory);
    fillCategories(records.categories, current_category);

    if (const auto limit = storedLimit(text(stored, QStringLiteral("limit_value")))) {
        limit_checkBox->setChecked(true);
        limit_spinBox->setValue(limit->first);
        limit_comboBox->setCurrentIndex(limit->second ? 1 : 0);
    }
    const struct {
        const char *key;
        QCheckBox *box;
        MyQDateTimeEdit *editor;
    } times[] = {{"start_time", start_checkBox, start_time_qDataTimeEdit},
                 {"end_time", end_checkBox, end_time_qDateTimeEdit}};
    for (const auto &[key, box, editor] : times) {
        const QTime time =
            QTime::fromString(text(stored, QLatin1String(key)), QStringLiteral("H:mm"));
        if (time.isValid()) {
            editor->setTime(time);
            box->setChecked(true);
        }
    }
    fillRequestFields(stored);
    add_link_tabWidget->setEnabled(true);
}

void PropertiesWindow::linkLineChanged(const QString &text) {
    ok_pushButton->setEnabled(!text.isEmpty());
}

void PropertiesWindow::changeFolder() {
    chooseFolder(QStringLiteral("Open f"), QStringLiteral("/home"));
}

DbRecord PropertiesWindow::changedRecord(const DbRecord &stored, const QString &link) const {
    DbRecord record = stored;
    DbRecord values = optionValues();
    values.insert(kLink, link);
    // The port as text while "Proxy" is ticked, 0 included.
    values.insert(QStringLiteral("port"), proxy_checkBox->isChecked()
                                              ? QVariant(QString::number(port_spinBox->value()))
                                              : QVariant());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

void PropertiesWindow::okButtonPressed() {
    add_link_dictionary_1 = changedRecord(add_link_dictionary_1, link_lineEdit->text());
    Changes changes;
    changes.gids = QStringList{gid_1};
    changes.records = {add_link_dictionary_1};
    changes.backups = {add_link_dictionary_1_backup};
    if (video_finder_dictionary) {
        add_link_dictionary_2 = changedRecord(add_link_dictionary_2, link_lineEdit_2->text());
        changes.gids.append(gid_2);
        changes.records.append(add_link_dictionary_2);
        changes.backups.append(add_link_dictionary_2_backup);
        changes.pair = true;
    }
    const QString chosen = add_queue_comboBox->currentText();
    if (chosen != current_category)
        changes.category = chosen;

    // One OK: nothing changes while the worker stores it.
    add_link_tabWidget->setEnabled(false);
    ok_pushButton->setEnabled(false);
    auto answer = std::make_shared<std::pair<QString, bool>>();
    MarrowvaleDB *db = m_window->marrowvale_db.get();
    // The answer goes to the main window, so it comes even when the dialog
    // was closed meanwhile.
    m_window->runOffWindowThread(
        m_window, [db, changes, answer] { *answer = storeChanges(*db, changes); },
        [window = m_window, callback = m_callback, dialog = QPointer<PropertiesWindow>(this),
         record = add_link_dictionary_1, gid = gid_1, pair = video_finder_dictionary, answer] {
            const auto &[category, refused] = *answer;
            if (refused)
                window->notifySend(
                    QCoreApplication::translate("mainwindow_src_ui_tr",
                                                "Some items didn't transferred successfully!"),
                    QCoreApplication::translate("mainwindow_src_ui_tr",
                                                "Please stop download progress first."),
                    5000, QStringLiteral("no"));
            callback(record, gid, category, pair);
            if (dialog)
                dialog->close();
        });
}
