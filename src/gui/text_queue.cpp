// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_queue.h"

#include "customized_widgets.h"
#include "data_base.h"
#include "logger.h"
#include "probe_queue.h"
#include "settings.h"
#include "spider.h"
#include "translation_contexts.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace {

// The settings group under which this dialog's size and position are saved and restored.
const QString kGeometryGroup = QStringLiteral("TextQueue");

} // namespace

// Builds the text of the line under the table from at most three sentences. For example, a file
// list with notLinks 3, unreadable 0, tooLong 1, total() 4 and two repeats gives "Skipped lines: 4
// (not links: 3, too long: 1). Repeated links unticked: 2."
QString skippedLineText(const LinkList &list, LinkSource source) {
    // A refusal replaces every other sentence. It is translated as a source text of the text_ui_tr
    // context.
    if (list.refusal)
        return text_ui_tr::tr(list.refusal);
    QStringList sentences;
    const bool fromFile = source == LinkSource::File;
    if (list.links.isEmpty())
        sentences << (fromFile ? text_ui_tr::tr("The file holds no links.")
                               : text_ui_tr::tr("None of the links can be downloaded."));
    const SkippedLines &skipped = list.skipped;
    if (skipped.total() > 0) {
        // QT_TRANSLATE_NOOP only marks these texts for extraction. They are translated in the loop
        // below, and any reason with a zero count is left out.
        const std::pair<int, const char *> reasons[] = {
            {skipped.notLinks, QT_TRANSLATE_NOOP("text_ui_tr", "not links: %1")},
            {skipped.unreadable, QT_TRANSLATE_NOOP("text_ui_tr", "unreadable: %1")},
            {skipped.tooLong, QT_TRANSLATE_NOOP("text_ui_tr", "too long: %1")}};
        QStringList why;
        for (const auto &[count, text] : reasons) {
            if (count > 0)
                why << text_ui_tr::tr(text).arg(count);
        }
        sentences << (fromFile ? text_ui_tr::tr("Skipped lines: %1 (%2).")
                               : text_ui_tr::tr("Skipped links: %1 (%2)."))
                         .arg(skipped.total())
                         .arg(why.join(QStringLiteral(", ")));
    }
    if (const int repeats = list.repeats())
        sentences << text_ui_tr::tr("Repeated links unticked: %1.").arg(repeats);
    // With nothing to report, the join gives an empty string, which clears the label.
    return sentences.join(QLatin1Char(' '));
}

QueueSpiderThread::QueueSpiderThread(const QVariantMap &record, MainWindow *window)
    : MainWindowThread(window)
    , m_record(record) {}

// This runs on the worker thread. Any std::exception from queueSpider is logged here instead of
// escaping the thread.
void QueueSpiderThread::run() {
    try {
        const QString name = queueSpider(m_record);
        // A slow server's answer is dropped once closing has begun.
        if (m_window->closing.load())
            return;
        // An empty name means the spider found no file name. It is logged, and the row keeps its
        // current name.
        if (name.isEmpty()) {
            sendToLog(QStringLiteral("Spider couldn't find download information"),
                      QStringLiteral("ERROR"));
            return;
        }
        // The signal is emitted on the worker thread. The receiver connected in inspect lives with
        // the dialog, so the slot runs on the dialog's thread.
        emit QUEUESPIDERRETURNEDFILENAME(name);
    } catch (const std::exception &error) {
        sendToLog(QStringLiteral("Spider couldn't find download information"),
                  QStringLiteral("ERROR"));
        sendToLog(QString::fromLocal8Bit(error.what()), QStringLiteral("ERROR"));
    }
}

// The settings folder is read once here. It fills the folder field and is where the folder chooser
// starts.
LinkListWindow::LinkListWindow(MainWindow *parent, QueueCallBack callback, QSettings *setting)
    : TextQueue_Ui(setting, parent)
    , m_window(parent)
    , m_callback(std::move(callback))
    , m_settingsFolder(Settings::text(QStringLiteral("download_path"))) {
    // Closed is gone: its waiting inspections are dropped with it.
    setAttribute(Qt::WA_DeleteOnClose);

    // The categories are filled before currentIndexChanged is connected, so filling cannot start
    // the "Create new queue" question.
    fillCategories();
    connections_spinBox->setValue(Settings::number(QStringLiteral("connections")));
    download_folder_lineEdit->setText(m_settingsFolder);
    // The folder field is disabled, so only changeFolder changes it.
    download_folder_lineEdit->setEnabled(false);
    // The proxy and credential fields are prefilled from setting before the toggled signals are
    // connected.
    prefillAccess(accessFields(), *setting);

    connect(select_all_pushButton, &QPushButton::clicked, this, &LinkListWindow::selectAll);
    connect(deselect_all_pushButton, &QPushButton::clicked, this, &LinkListWindow::deselectAll);
    connect(folder_pushButton, &QPushButton::clicked, this, &LinkListWindow::changeFolder);
    connect(ok_pushButton, &QPushButton::clicked, this, &LinkListWindow::okButtonPressed);
    connect(cancel_pushButton, &QPushButton::clicked, this, &QWidget::close);
    connect(proxy_checkBox, &QCheckBox::toggled, this, &LinkListWindow::proxyFrame);
    connect(download_checkBox, &QCheckBox::toggled, this, &LinkListWindow::downloadFrame);
    connect(limit_checkBox, &QCheckBox::toggled, this, &LinkListWindow::limitFrame);
    for (QFrame *frame : {proxy_frame, download_frame, limit_frame})
        frame->setEnabled(false);
    // OK waits for the rows, so an early press never hands over an empty list.
    ok_pushButton->setEnabled(false);
    connect(add_queue_comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LinkListWindow::queueChanged);

    // The window is restored under kGeometryGroup, with 700×500 and (300, 300) handed to
    // restoreGeometry as the defaults.
    windowSetup::restoreGeometry(this, *setting, kGeometryGroup, QSize(700, 500), QPoint(300, 300));
}

// The list lives in a shared pointer so the worker's result outlives this call. read fills it off
// the window thread, and showRows reads it in the second callback, which has this dialog as its
// context.
void LinkListWindow::loadRows(const std::function<LinkList()> &read, LinkSource source) {
    auto list = std::make_shared<LinkList>();
    // A long or odd file never holds the window.
    m_window->runOffWindowThread(
        this, [list, read] { *list = read(); }, [this, list, source] { showRows(*list, source); });
}

void LinkListWindow::showRows(const LinkList &list, LinkSource source) {
    const QString from = source == LinkSource::File ? QStringLiteral("Text file of links: ")
                                                    : QStringLiteral("Handed-over links: ");
    // Counts and line numbers only: links can carry passwords and tokens.
    sendToLog(from + linkListSummary(list),
              list.refusal ? QStringLiteral("ERROR") : QStringLiteral("INFO"));
    skipped_label->setText(skippedLineText(list, source));

    // The row number equals the index in m_links. okButtonPressed and the inspections' row numbers
    // both rely on this.
    m_links = list.links;
    // One block: a row at a time would repaint and relayout for each.
    links_table->setUpdatesEnabled(false);
    links_table->setRowCount(m_links.size());
    for (int row = 0; row < m_links.size(); ++row) {
        const ListedLink &link = m_links.at(row);
        auto *name = new CenteredTableWidgetItem(startName(link));
        name->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // A repeat would download the same file twice.
        name->setCheckState(link.repeated ? Qt::Unchecked : Qt::Checked);
        links_table->setItem(row, 0, name);
        links_table->setItem(row, 1, new QTableWidgetItem(link.link));
    }
    links_table->setUpdatesEnabled(true);

    m_rowsShown = true;
    ok_pushButton->setEnabled(true);
    ok_pushButton->setFocus();
    // The inspections are queued only after every row exists, so a returned name always has a cell
    // to land in. Rows for which inspectionRecord gives no value keep their start name.
    for (int row = 0; row < m_links.size(); ++row) {
        if (const std::optional<QVariantMap> record = inspectionRecord(m_links.at(row)))
            inspect(row, *record);
    }
}

// The row is captured by value. Each answer goes to queueSpiderCallBack with this dialog and that
// row, which picks the cell to update.
void LinkListWindow::inspect(int row, const QVariantMap &record) {
    // The queue makes the worker only in its turn, and never once this
    // dialog has gone; a late answer dies with the dialog's connection.
    m_window->probe_queue->add(this, [this, row, record]() -> QThread * {
        auto *worker = new QueueSpiderThread(record, m_window);
        connect(worker, &QueueSpiderThread::QUEUESPIDERRETURNEDFILENAME, this,
                [this, row](const QString &filename) {
                    m_window->queueSpiderCallBack(filename, this, row);
                });
        return worker;
    });
}

// The blocker is needed because, when the database has no category but "All Downloads", adding the
// single "Create new queue" item makes it current at the last index. Without the blocker that
// would open queueChanged's question while filling.
void LinkListWindow::fillCategories() {
    const QSignalBlocker blocker(add_queue_comboBox);
    add_queue_comboBox->clear();
    for (const QString &category : m_window->marrowvale_db->categoriesList()) {
        if (category != QLatin1String("All Downloads"))
            add_queue_comboBox->addItem(category);
    }
    add_queue_comboBox->addItem(windowSetup::themeIcon(Settings::text(QStringLiteral("icons")),
                                                       QStringLiteral("add_queue")),
                                text_ui_tr::tr("Create new queue"));
    add_queue_comboBox->setCurrentIndex(0);
}

// Only picking the last item, "Create new queue", acts. Other picks are read when OK is pressed.
void LinkListWindow::queueChanged(int index) {
    if (index != add_queue_comboBox->count() - 1)
        return;
    // The name is asked in a modal box; the dialog may not outlive it.
    QPointer<LinkListWindow> self(this);
    const std::optional<QString> name = m_window->createQueue(false);
    if (!self)
        return;
    // The list is refilled so a new queue shows up. The refill selects index 0 again, which also
    // undoes the pick of "Create new queue" when the user cancels.
    fillCategories();
    if (name)
        add_queue_comboBox->setCurrentIndex(std::max(0, add_queue_comboBox->findText(*name)));
}

// item(row, 0) exists for every row because showRows sets a name cell on each.
void LinkListWindow::selectAll() {
    for (int row = 0; row < links_table->rowCount(); ++row)
        links_table->item(row, 0)->setCheckState(Qt::Checked);
}

void LinkListWindow::deselectAll() {
    for (int row = 0; row < links_table->rowCount(); ++row)
        links_table->item(row, 0)->setCheckState(Qt::Unchecked);
}

void LinkListWindow::proxyFrame(bool checked) {
    proxy_frame->setEnabled(checked);
}

void LinkListWindow::downloadFrame(bool checked) {
    download_frame->setEnabled(checked);
}

void LinkListWindow::limitFrame(bool checked) {
    limit_frame->setEnabled(checked);
}

void LinkListWindow::changeFolder() {
    chooseFolder(this, download_folder_lineEdit, QStringLiteral("Select a directory"),
                 m_settingsFolder);
}

AccessFields LinkListWindow::accessFields() const {
    return {proxy_checkBox,      ip_lineEdit,       port_spinBox,           proxy_user_lineEdit,
            proxy_pass_lineEdit, download_checkBox, download_user_lineEdit, download_pass_lineEdit};
}

// The limit becomes a number with a unit letter, chosen by the combo's index (1 is MiB/S). For
// example, 500 with MiB/S gives "500M", and an unticked limit gives 0.
DbRecord LinkListWindow::sharedValues() const {
    const AccessFields fields = accessFields();
    DbRecord values = accessValues(fields);
    const QString unit =
        limit_comboBox->currentIndex() == 1 ? QStringLiteral("M") : QStringLiteral("K");
    values.insert({
        {QStringLiteral("port"), proxyPortValue(fields)},
        {QStringLiteral("connections"), connections_spinBox->value()},
        {QStringLiteral("limit_value"),
         limit_checkBox->isChecked() ? QVariant(QString::number(limit_spinBox->value()) + unit)
                                     : QVariant(0)},
        {QStringLiteral("download_path"), download_folder_lineEdit->text()},
    });
    // These keys get null values, so every record holds them even though this dialog offers no
    // field for them.
    for (const char *key : {"start_time", "end_time", "referer", "header", "user_agent",
                            "load_cookies", "after_download"})
        values.insert(QLatin1String(key), QVariant());
    return values;
}

void LinkListWindow::okButtonPressed() {
    // The button is disabled until showRows runs. This check still guards calls to the slot that
    // do not come from the button.
    if (!m_rowsShown)
        return;
    // The access fields are stored to setting so the next dialog prefills them.
    rememberAccess(accessFields(), *marrowvale_setting);
    const DbRecord shared = sharedValues();
    QList<QVariantMap> records;
    for (int row = 0; row < m_links.size(); ++row) {
        const QTableWidgetItem *name = links_table->item(row, 0);
        if (name->checkState() != Qt::Checked)
            continue;
        DbRecord record = shared;
        record.insert(QStringLiteral("link"), m_links.at(row).link);
        // A row still showing the placeholder gets a null out instead of the "***" text.
        record.insert(QStringLiteral("out"),
                      name->text() == kUnknownFileName ? QVariant() : QVariant(name->text()));
        // The subclass's own values for the row are added after the shared ones.
        record.insert(rowValues(m_links.at(row)));
        records.append(record);
    }
    // The main window puts each new download on top: the first row ends there.
    std::reverse(records.begin(), records.end());
    m_callback(records, add_queue_comboBox->currentText());
    close();
}

void LinkListWindow::closeEvent(QCloseEvent *event) {
    // The geometry is saved on every close: Cancel, the window's close button and the close after
    // OK. WA_DeleteOnClose then deletes the dialog.
    windowSetup::saveGeometry(this, *marrowvale_setting, kGeometryGroup);
    event->accept();
}

TextQueue::TextQueue(MainWindow *parent, const QString &path, QueueCallBack callback,
                     QSettings *setting)
    : LinkListWindow(parent, std::move(callback), setting) {
    // path is captured by value because read runs later on a worker.
    loadRows([path] { return readLinkFile(path); }, LinkSource::File);
}

QString TextQueue::startName(const ListedLink &) const {
    // A text file gives only links, so every row starts with the placeholder until its inspection
    // answers.
    return kUnknownFileName;
}

std::optional<QVariantMap> TextQueue::inspectionRecord(const ListedLink &link) const {
    // Every file row is inspected, with a record that holds only its link.
    return QVariantMap{{QStringLiteral("link"), link.link}};
}

DbRecord TextQueue::rowValues(const ListedLink &) const {
    // File rows add nothing beyond link and out.
    return {};
}
