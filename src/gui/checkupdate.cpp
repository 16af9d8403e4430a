// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkupdate.h"

#include "oscommands.h"
#include "useful_tools.h"
#include "window_setup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

// The settings group the constructor restores the window's size and position from and closeEvent
// saves them to; both calls must use the same name.
const QString geometryGroup = QStringLiteral("checkupdate");

// Shared by the constructor and showResult, so the button gets back the same label once a check
// ends.
QString checkText() {
    return QCoreApplication::translate("update_src_ui_tr", "Check for new update");
}

// Failed breaks out of the switch to the error text below it, which also answers any value outside
// the four named cases.
QString statusText(UpdateOutcome outcome) {
    switch (outcome) {
    case UpdateOutcome::Newer:
        return QCoreApplication::translate("update_src_ui_tr",
                                           "A newer Marrowvale release is available");
    case UpdateOutcome::Latest:
        return QCoreApplication::translate("update_src_ui_tr", "Latest version is installed :)");
    case UpdateOutcome::Beta:
        return QCoreApplication::translate("update_src_ui_tr", "You are using beta version");
    case UpdateOutcome::Failed:
        break;
    }
    return QCoreApplication::translate("update_src_ui_tr",
                                       "An error occured while checking for updates.");
}

} // namespace

UpdateCheckThread::UpdateCheckThread(const QUrl &endpoint, const UpdateBounds &bounds)
    : m_endpoint(endpoint)
    , m_bounds(bounds) {}

// Runs on the thread, not the window's. When fetchVersionAnswer gives no body, decideUpdate gets
// nullopt in place of a read answer, together with the operating system's name and the pointer
// width in bits (64 on a 64-bit build). The decision leaves only through the signal.
void UpdateCheckThread::run() {
    const std::optional<QByteArray> body = fetchVersionAnswer(m_endpoint, m_bounds);
    emit UPDATERESULTSIGNAL(decideUpdate(body ? readVersionAnswer(*body) : std::nullopt,
                                         osAndDesktopEnvironment().first, QSysInfo::WordSize));
}

checkupdate::checkupdate(QSettings *setting, const QUrl &endpoint, const UpdateBounds &bounds)
    : QWidget(nullptr, Qt::Window)
    , marrowvale_setting(setting)
    , m_endpoint(endpoint)
    , m_bounds(bounds) {
    // UpdateDecision has to be registered to travel through the queued connection made in
    // updateCheck, which copies the argument from the check's thread to the window's.
    qRegisterMetaType<UpdateDecision>();
    // The window deletes itself once closed, and that runs the destructor that quits a check still
    // running.
    setAttribute(Qt::WA_DeleteOnClose);
    windowSetup::prepareWindow(this, translator);
    using windowSetup::named;
    setWindowTitle(QCoreApplication::translate("update_src_ui_tr", "Checking for newer version"));

    auto *layout = new QVBoxLayout(this);
    auto *advice =
        named(new QLabel(QCoreApplication::translate(
                             "update_src_ui_tr",
                             "The newest is the best , We recommend to update Marrowvale"),
                         this),
              "advice_label");
    advice->setTextFormat(Qt::RichText);
    auto *version =
        named(new QLabel(QCoreApplication::translate(
                             "update_src_ui_tr", "This is Marrowvale Download Manager version %1")
                             .arg(QStringLiteral(MARROWVALE_VERSION)),
                         this),
              "version_label");
    // The label holds a link to the release page. TextBrowserInteraction makes it clickable, and
    // the linkActivated connection below hands the address to osCommands::xdgOpen.
    release_label =
        named(new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(QStringLiteral(MARROWVALE_RELEASE_PAGE),
                                  QCoreApplication::translate("update_src_ui_tr", "Release page")),
                         this),
              "release_label");
    release_label->setTextFormat(Qt::RichText);
    release_label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(release_label, &QLabel::linkActivated, this,
            [](const QString &link) { osCommands::xdgOpen(link); });
    check_pushButton = named(new QPushButton(checkText(), this), "check_pushButton");
    status_label = named(new QLabel(this), "status_label");
    status_label->setTextFormat(Qt::RichText);
    // Each of these labels is centred and wraps, so long translations stay within the window's
    // width.
    for (QLabel *label : {advice, version, release_label, status_label}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    layout->addWidget(advice);
    layout->addWidget(version);
    layout->addWidget(release_label);
    layout->addWidget(check_pushButton, 0, Qt::AlignCenter);
    layout->addWidget(status_label);

    connect(check_pushButton, &QPushButton::clicked, this, &checkupdate::updateCheck);
    // Reads the group that closeEvent writes; the size and point given here are passed along with
    // it.
    windowSetup::restoreGeometry(this, *setting, geometryGroup, QSize(360, 250), QPoint(300, 300));
}

// m_check is a QPointer, so it is already null once the thread's deleteLater has run, and then the
// quit is skipped.
checkupdate::~checkupdate() {
    // The check's event loop ends at once; its answer has no window to reach.
    if (m_check)
        m_check->quit();
}

// A second click while a check runs does nothing: m_check stays set until showResult clears it or
// the finished thread object is deleted.
void checkupdate::updateCheck() {
    if (m_check)
        return;
    // The button stays disabled and relabelled until showResult restores it.
    check_pushButton->setEnabled(false);
    check_pushButton->setText(QCoreApplication::translate("update_src_ui_tr", "Checking..."));
    status_label->clear();
    // Not the window's child: a running thread must not be destroyed with it.
    m_check = new UpdateCheckThread(m_endpoint, m_bounds);
    // Queued, so showResult runs on the window thread from its event loop and never on the check's
    // thread.
    connect(m_check, &UpdateCheckThread::UPDATERESULTSIGNAL, this, &checkupdate::showResult,
            Qt::QueuedConnection);
    // The thread object frees itself after run returns, which also nulls m_check.
    connect(m_check, &QThread::finished, m_check, &QObject::deleteLater);
    m_check->start();
}

void checkupdate::showResult(const UpdateDecision &decision) {
    m_check.clear(); // the thread has said all it will say
    status_label->setText(statusText(decision.outcome));
    check_pushButton->setText(checkText());
    check_pushButton->setEnabled(true);
    // A decision that carries an address has it opened by the desktop; with an empty one only the
    // status text changes.
    if (!decision.address.isEmpty())
        osCommands::xdgOpen(decision.address);
}

// Geometry is saved before the close is accepted, since WA_DeleteOnClose then deletes the widget.
void checkupdate::closeEvent(QCloseEvent *event) {
    windowSetup::saveGeometry(this, *marrowvale_setting, geometryGroup);
    event->accept();
}
