// SPDX-License-Identifier: GPL-3.0-or-later
// Queues and the queue panel.
#include "mainwindow.h"

#include "customized_widgets.h"
#include "data_base.h"
#include "queue.h"
#include "settings.h"
#include "translation_contexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <chrono>

namespace {

const QString kAllDownloads = QStringLiteral("All Downloads");
const QString kSingleDownloads = QStringLiteral("Single Downloads");
const QString kScheduledDownloads = QStringLiteral("Scheduled Downloads");

bool yes(const DbRecord &record, const char *key) {
    return record.value(QLatin1String(key)).toString() == QLatin1String("yes");
}

// A stored "H:M" time; an unreadable one leaves the editor as it is.
void setEditorTime(QDateTimeEdit *editor, const QString &text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return;
    const QTime time(parts.at(0).toInt(), parts.at(1).toInt());
    if (time.isValid())
        editor->setTime(time);
}

// Enables frame with box and, once box is ticked, button; whether it is.
bool frameFollows(const QCheckBox *box, QWidget *frame, QPushButton *button) {
    const bool checked = box->isChecked();
    frame->setEnabled(checked);
    if (checked)
        button->setEnabled(true);
    return checked;
}

std::optional<QString> ticked(const QCheckBox *box, const QDateTimeEdit *editor) {
    if (!box->isChecked())
        return std::nullopt;
    return editor->time().toString(QStringLiteral("H:mm"));
}

} // namespace

// --- Shared waiting ---------------------------------------------------------------

bool MainWindow::sleepUntil(const std::function<bool()> &done, int ms) {
    std::unique_lock<std::mutex> locker(m_closingMutex);
    m_closingWake.wait_for(locker, std::chrono::milliseconds(ms),
                           [&] { return shutdown_notification.load() != 0 || done(); });
    return shutdown_notification.load() == 0;
}

void MainWindow::wakeSleepers() {
    // Taking the lock orders what the waker wrote before the sleeper's next look.
    { const std::lock_guard<std::mutex> locker(m_closingMutex); }
    m_closingWake.notify_all();
}

// --- Starting and stopping --------------------------------------------------------

QPointer<Queue> MainWindow::queueOf(const QString &category) {
    QMutexLocker locker(&mutex);
    return qobject_cast<Queue *>(queue_list_dict.value(category));
}

void MainWindow::startQueue() {
    startQueueAction->setEnabled(false);
    const QString category = current_category_tree_index.data().toString();
    if (closing.load() || category == kAllDownloads || category == kSingleDownloads ||
        queueRunning(category))
        return;
    // Present already when the queue ran before in this run.
    temp_db->insertInQueueTable(category);
    storeQueuePanel();

    auto *queue = new Queue(category, ticked(start_checkBox, start_time_qDataTimeEdit),
                            ticked(end_checkBox, end_time_qDateTimeEdit),
                            reverse_checkBox->isChecked(), this);
    connect(queue, &Queue::REFRESHTOOLBARSIGNAL, this, &MainWindow::refreshQueueView);
    // The queue follows its download by the batches, as they are made.
    const QMetaObject::Connection observer = connect(
        m_monitor, &CheckDownloadInfoThread::DOWNLOAD_INFO_SIGNAL, queue,
        [queue](const QList<QVariantMap> &batch) { queue->observeBatch(batch); },
        Qt::DirectConnection);
    connect(queue, &QThread::finished, this, [observer] { disconnect(observer); });
    {
        QMutexLocker locker(&mutex);
        queue_list_dict.insert(category, queue);
    }
    // The limit the user applied last stays the queue's.
    if (limit_checkBox->isChecked()) {
        queue->setLimitValue(limit_spinBox->value(), limit_comboBox->currentText());
        queue->limit.store(true);
    }
    registerThread(queue);
    // Its flag start hides the thread's start().
    queue->QThread::start();
    wakeMonitor();
    toolBarAndContextMenuItems(category);
}

void MainWindow::stopQueue() {
    stopQueueAction->setEnabled(false);
    if (const QPointer<Queue> queue = queueOf(current_category_tree_index.data().toString())) {
        queue->start.store(false);
        queue->stop.store(true);
        wakeSleepers();
    }
    startQueueAction->setEnabled(true);
}

void MainWindow::refreshQueueView(const QString &category) {
    if (current_category_tree_index.data().toString() == category)
        toolBarAndContextMenuItems(category);
}

// --- Creating and removing ---------------------------------------------------------

void MainWindow::createQueue() {
    createQueue(false);
}

std::optional<QString> MainWindow::createQueue(bool) {
    bool accepted = false;
    const QString name = QInputDialog::getText(
        this, mainwindow_src_ui_tr::tr("Queue"), mainwindow_src_ui_tr::tr("Enter queue name:"),
        QLineEdit::Normal, QStringLiteral("queue"), &accepted);
    if (!accepted || closing.load() || name.isEmpty() || name == kSingleDownloads)
        return std::nullopt;
    if (marrowvale_db->searchCategoryInCategoryTable(name)) {
        QMessageBox::warning(this, mainwindow_src_ui_tr::tr("Error!"),
                             QStringLiteral("<b>\"") + name +
                                 mainwindow_src_ui_tr::tr("</b>\" already exists!"));
        return std::nullopt;
    }
    // Stored first: a tree item must never name a category without a record.
    if (!marrowvale_db->insertInCategoryTable(newCategoryRecord(name)))
        return std::nullopt;
    // Bold and not editable, as every category's item.
    QStandardItem *item = category_tree_model->item(0)->clone();
    item->setText(name);
    category_tree_model->appendRow(item);
    category_tree->setCurrentIndex(item->index());
    categoryTreeSelected(item->index());
    return name;
}

void MainWindow::removeQueue() {
    if (!warningAccepted(
            QStringLiteral("MainWindow/remove-queue-warning"),
            mainwindow_src_ui_tr::tr("<b><center>This operation will remove                     "
                                     "all download items in this queue<br>from ") +
                QStringLiteral("\"All Downloads\"") +
                mainwindow_src_ui_tr::tr(" list!</center></b>")))
        return;
    const QString category = current_category_tree_index.data().toString();
    if (category == kScheduledDownloads) {
        QMessageBox::warning(
            this, mainwindow_src_ui_tr::tr("Error!"),
            mainwindow_src_ui_tr::tr("<b>Sorry! You can't remove default queue!</b>"));
        return;
    }
    if (closing.load() || queueRunning(category))
        return;
    if (category == kAllDownloads || category == kSingleDownloads) {
        showAllDownloads();
        return;
    }
    removeQueueAction->setEnabled(false);
    // Its downloads' passwords leave the credential store, one call each.
    startWorker([this, category] {
        if (closing.load())
            return;
        marrowvale_db->deleteCategory(category);
        QMetaObject::invokeMethod(this, [this, category] {
            const QList<QStandardItem *> items = category_tree_model->findItems(category);
            if (!items.isEmpty()) {
                // The shown category keeps its index; a removed one is shown no more,
                // so nothing is stored into it.
                const QPersistentModelIndex shown(current_category_tree_index);
                category_tree_model->removeRow(items.first()->row());
                current_category_tree_index = shown;
            }
            showAllDownloads();
        });
    });
}

void MainWindow::showAllDownloads() {
    if (closing.load())
        return;
    const QModelIndex all = category_tree_model->index(0, 0);
    category_tree->setCurrentIndex(all);
    categoryTreeSelected(all);
}

// --- The panel ------------------------------------------------------------------------

void MainWindow::queuePanelWidget(const QString &category) {
    const std::optional<DbRecord> record = marrowvale_db->searchCategoryInCategoryTable(category);
    if (!record)
        return;
    const QPointer<Queue> queue = queueOf(category);
    const bool runs = queue && queue->start.load();
    start_end_frame->setVisible(!runs);
    limit_after_frame->setVisible(runs);
    // Every box holds this category's own values, shown or hidden: leaving
    // the category stores them all into its record.
    start_checkBox->setChecked(yes(*record, "start_time_enable"));
    setEditorTime(start_time_qDataTimeEdit, record->value(QStringLiteral("start_time")).toString());
    end_checkBox->setChecked(yes(*record, "end_time_enable"));
    setEditorTime(end_time_qDateTimeEdit, record->value(QStringLiteral("end_time")).toString());
    reverse_checkBox->setChecked(yes(*record, "reverse"));
    // A running queue's limit and shutdown are its own; otherwise the stored
    // limit is what the next start takes, and the shutdown is off.
    const bool limited = runs ? queue->limit.load() : yes(*record, "limit_enable");
    limit_checkBox->setChecked(limited);
    if (runs && limited) {
        const auto [value, unit] = queue->limitValue();
        limit_spinBox->setValue(value);
        limit_comboBox->setCurrentText(unit == QLatin1String("KiB/s") ? QStringLiteral("KiB/s")
                                                                      : QStringLiteral("MiB/s"));
    } else {
        const QString limit = record->value(QStringLiteral("limit_value")).toString();
        limit_spinBox->setValue(limit.left(limit.size() - 1).toDouble());
        limit_comboBox->setCurrentText(limit.endsWith(QLatin1Char('K')) ? QStringLiteral("KiB/s")
                                                                        : QStringLiteral("MiB/s"));
    }
    {
        // Loading shows the queue's choice and withdraws none: a queue that
        // just ended may be arming its shutdown on its own thread.
        const QSignalBlocker quiet(after_checkBox);
        after_checkBox->setChecked(runs && queue->after.load());
    }
    limitFrame(limit_checkBox->isChecked());
    frameFollows(after_checkBox, after_frame, after_pushButton);
    startFrame(start_checkBox->isChecked());
    endFrame(end_checkBox->isChecked());
}

void MainWindow::showQueuePanelOptions() {
    show_queue_panel = !show_queue_panel;
    queue_panel_widget_frame->setVisible(show_queue_panel);
    queue_panel_show_button->setText(show_queue_panel ? mainwindow_src_ui_tr::tr("Hide options")
                                                      : mainwindow_src_ui_tr::tr("Show options"));
}

void MainWindow::startFrame(bool) {
    start_frame->setEnabled(start_checkBox->isChecked());
}

void MainWindow::endFrame(bool) {
    end_frame->setEnabled(end_checkBox->isChecked());
}

void MainWindow::limitFrame(bool) {
    if (frameFollows(limit_checkBox, limit_frame, limit_pushButton))
        return;
    // Only a limit in force is lifted; loading the panel lifts nothing.
    const QPointer<Queue> queue = queueOf(current_category_tree_index.data().toString());
    if (queue && queue->limit.exchange(false)) {
        queue->limit_changed.store(true);
        wakeSleepers();
        storeQueuePanel();
    }
}

void MainWindow::limitComboBoxChanged() {
    limit_pushButton->setEnabled(true);
}

void MainWindow::limitPushButtonPressed() {
    limit_pushButton->setEnabled(false);
    // The value is the queue's from now on: the panel may show another category later.
    if (const QPointer<Queue> queue = queueOf(current_category_tree_index.data().toString())) {
        queue->setLimitValue(limit_spinBox->value(), limit_comboBox->currentText());
        queue->limit.store(true);
        queue->limit_changed.store(true);
        wakeSleepers();
        storeQueuePanel();
    }
}

void MainWindow::afterFrame(bool) {
    if (frameFollows(after_checkBox, after_frame, after_pushButton))
        return;
    const QString category = current_category_tree_index.data().toString();
    const QPointer<Queue> queue = queueOf(category);
    if (queue && queue->after.exchange(false))
        temp_db->updateQueueTable({{QStringLiteral("category"), category},
                                   {QStringLiteral("shutdown"), QStringLiteral("canceled")}});
}

void MainWindow::afterPushButtonPressed() {
    after_pushButton->setEnabled(false);
    const QString category = current_category_tree_index.data().toString();
    const QPointer<Queue> queue = queueOf(category);
    if (!queue || !queue->start.load())
        return;
    // A cancelled password request withdraws the choice.
    if (!armShutdown({QString(), category}, this)) {
        after_checkBox->setChecked(false);
        return;
    }
    queue->after.store(true);
    // The queue may have ended while the password was asked for: nothing
    // will end the wait then, so it is withdrawn.
    if (!queue->start.load() && queue->after.exchange(false))
        temp_db->updateQueueTable({{QStringLiteral("category"), category},
                                   {QStringLiteral("shutdown"), QStringLiteral("canceled")}});
}
