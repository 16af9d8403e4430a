// SPDX-License-Identifier: GPL-3.0-or-later
#include "credential_store.h"

#include "logger.h"

#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <qt5keychain/keychain.h>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// A locked keyring may ask the user to unlock it; give that a while before the
// run falls back to memory.
constexpr int kJobTimeoutMs = 20000;

struct JobOutcome {
    bool answered = false;
    QKeychain::Error error = QKeychain::NoError;
    QString text;
};

// QtKeychain jobs are asynchronous and need an event loop in the thread that
// runs them; this thread has one, and callers from any thread wait on it.
class KeychainThread : public QThread {
public:
    KeychainThread() {
        setObjectName(QStringLiteral("credential store"));
        m_context.moveToThread(this);
        start();
    }
    ~KeychainThread() override {
        quit();
        wait();
    }

    JobOutcome run(const std::function<QKeychain::Job *()> &makeJob) {
        struct Shared {
            QSemaphore done;
            JobOutcome outcome;
        };
        auto shared = std::make_shared<Shared>();
        QMetaObject::invokeMethod(
            &m_context,
            [shared, makeJob] {
                QKeychain::Job *job = makeJob();
                job->setAutoDelete(true);
                job->setInsecureFallback(false);
                QObject::connect(job, &QKeychain::Job::finished, [shared](QKeychain::Job *done) {
                    shared->outcome.answered = true;
                    shared->outcome.error = done->error();
                    if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done))
                        shared->outcome.text = read->textData();
                    shared->done.release();
                });
                job->start();
            },
            Qt::QueuedConnection);
        if (!shared->done.tryAcquire(1, kJobTimeoutMs))
            return {};
        return shared->outcome;
    }

private:
    QObject m_context;
};

class Store {
public:
    static Store &instance() {
        static Store store;
        return store;
    }

    void write(const QString &account, const QString &password) {
        if (!m_memory.load()) {
            const JobOutcome outcome = m_thread.run([account, password] {
                auto *job = new QKeychain::WritePasswordJob(CredentialStore::serviceName());
                job->setKey(account);
                job->setTextData(password);
                return job;
            });
            if (succeeded(outcome))
                return;
        }
        QMutexLocker locker(&m_mutex);
        m_passwords.insert(account, password);
    }

    std::optional<QString> read(const QString &account) {
        if (!m_memory.load()) {
            const JobOutcome outcome = m_thread.run([account] {
                auto *job = new QKeychain::ReadPasswordJob(CredentialStore::serviceName());
                job->setKey(account);
                return job;
            });
            if (succeeded(outcome))
                return outcome.text;
            if (outcome.answered && outcome.error == QKeychain::EntryNotFound)
                return std::nullopt;
        }
        QMutexLocker locker(&m_mutex);
        if (!m_passwords.contains(account))
            return std::nullopt;
        return m_passwords.value(account);
    }

    void remove(const QString &account) {
        {
            QMutexLocker locker(&m_mutex);
            m_passwords.remove(account);
        }
        if (m_memory.load())
            return;
        const JobOutcome outcome = m_thread.run([account] {
            auto *job = new QKeychain::DeletePasswordJob(CredentialStore::serviceName());
            job->setKey(account);
            return job;
        });
        succeeded(outcome);
    }

    bool inMemory() const { return m_memory.load(); }

private:
    // True when the store did the job. A store that is missing, refuses or
    // stays silent sends the rest of the run to memory.
    bool succeeded(const JobOutcome &outcome) {
        if (outcome.answered &&
            (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound ||
             outcome.error == QKeychain::CouldNotDeleteEntry))
            return outcome.error == QKeychain::NoError;
        if (!m_memory.exchange(true))
            sendToLog(QStringLiteral("No credential store answered; download and proxy passwords "
                                     "are kept in memory and will not survive a restart."),
                      QStringLiteral("WARNING"));
        return false;
    }

    KeychainThread m_thread;
    std::atomic<bool> m_memory{false};
    QMutex m_mutex;
    QHash<QString, QString> m_passwords;
};

QString account(const QString &gid, const QString &key) {
    return gid + QLatin1Char('/') + key;
}

} // namespace

namespace CredentialStore {

QString serviceName() {
    return QStringLiteral("marrowvale_download_manager");
}

void writePassword(const QString &gid, const QString &key, const QString &password) {
    Store::instance().write(account(gid, key), password);
}

std::optional<QString> readPassword(const QString &gid, const QString &key) {
    return Store::instance().read(account(gid, key));
}

void deletePassword(const QString &gid, const QString &key) {
    Store::instance().remove(account(gid, key));
}

bool usingMemoryFallback() {
    return Store::instance().inMemory();
}

} // namespace CredentialStore
