// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include "addlink.h"
#include "data_base.h"
#include "download.h"
#include "mainwindow.h"
#include "window_setup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <optional>

namespace {

// The translation context of this controller, which lupdate also reads.
struct progress_src_ui_tr {
    Q_DECLARE_TR_FUNCTIONS(progress_src_ui_tr)
};

// The settings group under which the window's size and position are saved and restored.
const QString geometryGroup = QStringLiteral("ProgressWindow");

// The engine counts as gone only when its version query answers with exactly this text. Any other
// failure is treated as a refusal worth retrying.
bool engineSilent() {
    return aria2Version().toString() == QLatin1String("did not respond");
}

// From a worker: the monitoring loop restarts the engine, and the user is told.
void engineGone(MainWindow *window, const QString &title, const QString &body) {
    // invokeMethod queues the slot to the window's own thread when it is called from this worker.
    QMetaObject::invokeMethod(window, &MainWindow::aria2Disconnected);
    window->notifySend(title, body, 10000, QStringLiteral("warning"));
}

} // namespace

// The shutdown row starts as this download's gid with an empty second part.
ProgressWindow::ProgressWindow(MainWindow *parent, const QString &gid, QSettings *setting)
    : ProgressWindow_Ui(setting, parent)
    , gid(gid)
    , m_window(parent)
    , m_shutdownJob{gid, QString()} {
    connect(resume_pushButton, &QPushButton::clicked, this,
            &ProgressWindow::resumePushButtonPressed);
    connect(pause_pushButton, &QPushButton::clicked, this, &ProgressWindow::pausePushButtonPressed);
    connect(stop_pushButton, &QPushButton::clicked, this, &ProgressWindow::stopPushButtonPressed);
    download_progressBar->setValue(0);

    connect(limit_pushButton, &QPushButton::clicked, this, &ProgressWindow::limitPushButtonPressed);
    limit_frame->setEnabled(false);
    connect(limit_checkBox, &QCheckBox::toggled, this, &ProgressWindow::limitCheckBoxToggled);
    after_frame->setEnabled(false);
    connect(after_checkBox, &QCheckBox::toggled, this, &ProgressWindow::afterCheckBoxToggled);
    connect(after_pushButton, &QPushButton::clicked, this, &ProgressWindow::afterPushButtonPressed);
    // A new choice of action makes the "After download" Apply button pressable again.
    connect(after_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ProgressWindow::afterComboBoxChanged);

    // Ticked by the user meanwhile, the box would be overturned by the read.
    limit_checkBox->setEnabled(false);
    // The read and the display step share this string, so the second step sees what the first
    // wrote. A gid with no record leaves it empty.
    auto limit = std::make_shared<QString>();
    // The database pointer is taken here on the window thread, so the worker lambda never reaches
    // through m_window.
    MarrowvaleDB *db = m_window->marrowvale_db.get();
    m_window->runOffWindowThread(
        this,
        [db, limit, gid] {
            // A record without a limit_value gives an empty string, which showStoredLimit treats
            // as no limit.
            if (const std::optional<DbRecord> addLink = db->searchGidInAddLinkTable(gid))
                *limit = addLink->value(QStringLiteral("limit_value")).toString();
        },
        [this, limit] { showStoredLimit(*limit); });

    windowSetup::restoreGeometry(this, *setting, geometryGroup, QSize(595, 274), QPoint(300, 300));
}

void ProgressWindow::showStoredLimit(const QString &limit) {
    // An empty value (no record) or "0" (no limit) leaves the box unticked.
    if (!limit.isEmpty() && limit != QLatin1String("0")) {
        limit_spinBox->setValue(limit.left(limit.size() - 1).toDouble());
        limit_comboBox->setCurrentIndex(limit.endsWith(QLatin1Char('K')) ? 0 : 1);
        // Ticking runs limitCheckBoxToggled, which enables the frame and the Apply button. That is
        // why the next line turns Apply off again.
        limit_checkBox->setChecked(true);
        // The download runs with this limit already.
        limit_pushButton->setEnabled(false);
    }
    limit_checkBox->setEnabled(true);
    // These are connected only after the stored value has been shown. Otherwise showing it would
    // enable Apply as though the user had changed it.
    connect(limit_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ProgressWindow::limitComboBoxChanged);
    connect(limit_spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ProgressWindow::limitComboBoxChanged);
}

// this is passed as the context of runOffWindowThread.
void ProgressWindow::onEngine(const std::function<void()> &call) {
    m_window->runOffWindowThread(this, call);
}

void ProgressWindow::resumePushButtonPressed() {
    // Resume acts only on a paused download. Otherwise the press does nothing.
    if (status != QLatin1String("paused"))
        return;
    // Until the next batch: a second press would only ask again.
    resume_pushButton->setEnabled(false);
    // Copies of the window pointer and the gid are captured, not this, so the worker never touches
    // the ProgressWindow.
    onEngine([window = m_window, gid = gid] {
        if (downloadUnpause(gid)) {
            // The monitor is woken so the resumed download shows up without waiting out the loop's
            // sleep.
            window->wakeMonitor();
            return;
        }
        // A silent engine starts a reconnect. An engine that answers but refuses only asks the
        // user to try again.
        if (engineSilent())
            engineGone(window, progress_src_ui_tr::tr("Aria2 disconnected!"),
                       progress_src_ui_tr::tr("Marrowvale is trying to connect! be patient!"));
        else
            window->notifySend(progress_src_ui_tr::tr("Aria2 did not respond!"),
                               progress_src_ui_tr::tr("Please try again."), 10000,
                               QStringLiteral("warning"));
    });
}

void ProgressWindow::pausePushButtonPressed() {
    // Pause acts only on a download that is currently downloading.
    if (status != QLatin1String("downloading"))
        return;
    // The button stays disabled until the next batch, as with Resume.
    pause_pushButton->setEnabled(false);
    onEngine([window = m_window, gid = gid] {
        if (downloadPause(gid))
            return;
        if (engineSilent()) {
            // The download went with the engine.
            QMetaObject::invokeMethod(window, &MainWindow::aria2Disconnected);
            downloadStop(gid, window);
            window->notifySend(QStringLiteral("Aria2 disconnected!"),
                               QStringLiteral("Marrowvale is trying to connect! be patient!"),
                               10000, QStringLiteral("warning"));
        } else {
            window->notifySend(progress_src_ui_tr::tr("Aria2 did not respond!"),
                               progress_src_ui_tr::tr("Try again!"), 10000,
                               QStringLiteral("critical"));
        }
    });
}

void ProgressWindow::cancelShutdown() {
    setShutdownRequest(*m_window->temp_db, m_shutdownJob, QStringLiteral("canceled"));
}

void ProgressWindow::stopPushButtonPressed() {
    // First, so that the stop never ends in a system shutdown.
    cancelShutdown();
    // The button stays disabled until another action turns it back on, so a stop is asked for
    // once.
    stop_pushButton->setEnabled(false);
    onEngine([window = m_window, gid = gid] {
        // The reconnect starts only when the stop answered "None" and the engine is also silent.
        if (downloadStop(gid, window) == QLatin1String("None") && engineSilent())
            engineGone(window, progress_src_ui_tr::tr("Aria2 disconnected!"),
                       progress_src_ui_tr::tr("Marrowvale is trying to connect! be patient!"));
    });
}

// The record is updated whatever the status, so later starts use the new value.
void ProgressWindow::applyLimit(const QString &limit) {
    // Kept with the download: a stop and resume starts with it again.
    m_window->marrowvale_db->updateAddLinkTable(
        {{{QStringLiteral("gid"), gid}, {QStringLiteral("limit_value"), limit}}});
    // A scheduled download has no run in the engine yet, so the record alone is enough.
    if (status == QLatin1String("scheduled"))
        return;
    onEngine([gid = gid, limit] { limitSpeed(gid, limit); });
}

// Unticking applies "0", which showStoredLimit reads back as no limit. Ticking only enables Apply,
// so nothing changes until Apply is pressed.
void ProgressWindow::limitCheckBoxToggled(bool checked) {
    limit_frame->setEnabled(checked);
    if (checked)
        limit_pushButton->setEnabled(true);
    else
        applyLimit(QStringLiteral("0"));
}

// This is connected to changes of both the unit and the value, so any edit makes Apply pressable.
void ProgressWindow::limitComboBoxChanged() {
    limit_pushButton->setEnabled(true);
}

void ProgressWindow::limitPushButtonPressed() {
    limit_pushButton->setEnabled(false);
    // Index 1 is MiB/s, following the order in which the unit box was filled.
    applyLimit(speedLimitText(limit_spinBox->value(), limit_comboBox->currentIndex() == 1));
}

// Ticking arms nothing by itself. Only Apply does.
void ProgressWindow::afterCheckBoxToggled(bool checked) {
    after_frame->setEnabled(checked);
    if (!checked)
        cancelShutdown();
}

void ProgressWindow::afterComboBoxChanged() {
    after_pushButton->setEnabled(true);
}

void ProgressWindow::afterPushButtonPressed() {
    // Enabled again only by another action, so a window arms at most once.
    after_pushButton->setEnabled(false);
    // The download may end, and this window go, while the password is asked for.
    const QPointer<ProgressWindow> self(this);
    // armShutdown may wait for a password, during which the window can be destroyed. That is why
    // self is checked before after_checkBox is touched.
    const bool armed = m_window->armShutdown(m_shutdownJob, this);
    // A cancelled password request withdraws the choice (unticking writes "canceled").
    if (!armed && self)
        after_checkBox->setChecked(false);
}

// The geometry is saved before accepting, so the next window opens where this one was.
void ProgressWindow::closeEvent(QCloseEvent *event) {
    windowSetup::saveGeometry(this, *marrowvale_setting, geometryGroup);
    // Without WA_DeleteOnClose this only hides the window.
    event->accept();
}
