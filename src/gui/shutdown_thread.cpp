// SPDX-License-Identifier: GPL-3.0-or-later
#include "shutdown_thread.h"
#include "translation_contexts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QLineEdit>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// sudo delays a wrong answer by seconds: the window keeps painting meanwhile.
bool acceptedOffWindowThread(const QString &password) {
    // The flag is held through a shared pointer because the worker's lambda keeps its own copy. It
    // is atomic because the worker writes it and this thread reads it after the loop ends.
    const auto accepted = std::make_shared<std::atomic_bool>(false);
    QThread *tester = QThread::create(
        [password, accepted] { accepted->store(administratorPasswordAccepted(password)); });
    // A local event loop keeps the window thread painting and handling input while sudo answers.
    // The loop quits when the worker finishes, and deleteLater then frees the worker.
    QEventLoop loop;
    QObject::connect(tester, &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(tester, &QThread::finished, tester, &QObject::deleteLater);
    tester->start();
    loop.exec();
    return accepted->load();
}

} // namespace

ShutDownThread::ShutDownThread(MainWindow *window, const ShutdownJob &job,
                               const std::optional<QString> &password)
    : MainWindowThread(window)
    , m_job(job)
    , m_password(password) {}

void ShutDownThread::run() {
    MainWindow *window = m_window;
    shutDown(
        *window->temp_db, [window](int ms) { return window->sleepUnlessClosing(ms); }, m_job,
        m_password);
    // The characters of this copy are overwritten with zeros before the optional drops it.
    if (m_password)
        m_password->fill(QChar(0));
    m_password.reset();
}

std::optional<QString> askAdministratorPassword(QWidget *parent) {
    QString label = mainwindow_src_ui_tr::tr("Please enter root password:");
    // Each refused password brings the dialog back with the "Wrong Password!" label. Only
    // acceptance or Cancel leaves the loop.
    for (;;) {
        bool ok = false;
        QString password = QInputDialog::getText(parent, mainwindow_src_ui_tr::tr("PassWord"),
                                                 label, QLineEdit::Password, QString(), &ok);
        // Cancel leaves ok false, and the caller gets no value.
        if (!ok)
            return std::nullopt;
        if (acceptedOffWindowThread(password))
            return password;
        // A refused password is zeroed before the next question.
        password.fill(QChar(0));
        label = mainwindow_src_ui_tr::tr("Wrong Password!\nPlease try again.");
    }
}
