// SPDX-License-Identifier: GPL-3.0-or-later
#include "credential_store.h"

#include "logger.h"
#include "session_bus.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>

#include <qt5keychain/keychain.h>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace {

// The check of the store is over within this bound, whatever the bus does:
// a start must not hang on a missing keyring.
constexpr int kCheckBoundMs = 1000;
// A store that passed the check answers in milliseconds; one that falls
// silent later sends the rest of the run to memory.
constexpr int kJobTimeoutMs = 5000;

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Why the Secret Service on this bus cannot take a password now without
// asking the user, or empty when it can.
QString secretServiceProblem(const QDBusConnection &bus) {
    auto call = [&bus](const QString &service, const QString &path, const QString &interface,
                       const QString &method,
                       const QVariantList &arguments) -> std::optional<QVariant> {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = bus.call(message, QDBus::Block, kCheckBoundMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        return reply.arguments().constFirst();
    };
    const QString service = QStringLiteral("org.freedesktop.secrets");
    const std::optional<QVariant> owned =
        call(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
             QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"), {service});
    if (!owned)
        return QStringLiteral("the session bus does not answer");
    // Not started on demand: a keyring started now asks for a new password.
    if (!owned->toBool())
        return QStringLiteral("no Secret Service runs on the session bus");
    const std::optional<QVariant> alias =
        call(service, QStringLiteral("/org/freedesktop/secrets"),
             QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"),
             {QStringLiteral("default")});
    if (!alias)
        return QStringLiteral("the Secret Service does not answer");
    const QString collection = qvariant_cast<QDBusObjectPath>(*alias).path();
    if (collection.isEmpty() || collection == QLatin1String("/"))
        return QStringLiteral("the Secret Service has no default collection");
    const std::optional<QVariant> locked =
        call(service, collection, QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"),
             {QStringLiteral("org.freedesktop.Secret.Collection"), QStringLiteral("Locked")});
    if (!locked)
        return QStringLiteral("the Secret Service does not answer");
    // Unlocking would prompt the user, and the caller would wait for it.
    if (qvariant_cast<QDBusVariant>(*locked).variant().toBool())
        return QStringLiteral("the default collection of the Secret Service is locked");
    return QString();
}

// As above, on the session bus the keychain library would use. Never starts
// a bus: libdbus would launch one when none is given.
QString secretServiceProblem() {
    const QString address = SessionBus::address(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                                qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (address.isEmpty())
        return QStringLiteral("there is no session bus");
    const QString name = QStringLiteral("marrowvale credential check");
    QString problem;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        problem = bus.isConnected() ? secretServiceProblem(bus)
                                    : QStringLiteral("the session bus cannot be reached");
    }
    QDBusConnection::disconnectFromBus(name);
    return problem;
}
#else
// Keychain and Credential Manager are part of the system and always there.
QString secretServiceProblem() {
    return QString();
}
#endif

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

    /// Runs work on this thread; the caller does not wait.
    void post(std::function<void()> work) {
        QMetaObject::invokeMethod(&m_context, std::move(work), Qt::QueuedConnection);
    }

    JobOutcome runJob(const std::function<QKeychain::Job *()> &makeJob) {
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
        if (ready()) {
            const JobOutcome outcome = m_thread.runJob([account, password] {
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
        if (ready()) {
            const JobOutcome outcome = m_thread.runJob([account] {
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
        if (!ready())
            return;
        const JobOutcome outcome = m_thread.runJob([account] {
            auto *job = new QKeychain::DeletePasswordJob(CredentialStore::serviceName());
            job->setKey(account);
            return job;
        });
        succeeded(outcome);
    }

    bool inMemory() const { return m_memory.load(); }

    void whenInMemory(QObject *context, std::function<void()> tell) {
        {
            QMutexLocker locker(&m_mutex);
            if (!m_memory.load()) {
                m_listeners.append({context, std::move(tell)});
                locker.unlock();
                startCheck();
                return;
            }
        }
        QMetaObject::invokeMethod(context, std::move(tell), Qt::QueuedConnection);
    }

private:
    enum class Check { NotStarted, Running, Done };

    // Asks once per run, on the store's thread, whether the store can take
    // passwords without prompting; a store that cannot sends the run to memory.
    void startCheck() {
        QMutexLocker locker(&m_checkMutex);
        if (m_check != Check::NotStarted)
            return;
        m_check = Check::Running;
        m_checkStarted.start();
        m_thread.post([this] {
            const QString problem = secretServiceProblem();
            QMutexLocker checkLocker(&m_checkMutex);
            // A check that outlived its bound was given up already.
            if (m_check != Check::Running)
                return;
            m_check = Check::Done;
            m_checkProblem = problem;
            m_checkDone.wakeAll();
            checkLocker.unlock();
            if (!problem.isEmpty())
                fallBack(problem);
        });
    }

    // Whether to ask the store. Waits for the check at most kCheckBoundMs
    // from its start; later calls do not wait once it is over.
    bool ready() {
        if (m_memory.load())
            return false;
        startCheck();
        QMutexLocker locker(&m_checkMutex);
        while (m_check == Check::Running) {
            const qint64 left = kCheckBoundMs - m_checkStarted.elapsed();
            if (left <= 0 || !m_checkDone.wait(&m_checkMutex, static_cast<unsigned long>(left))) {
                if (m_check != Check::Running)
                    break;
                m_check = Check::Done;
                locker.unlock();
                fallBack(QStringLiteral("the session bus or the Secret Service did not answer "
                                        "within a second"));
                return false;
            }
        }
        const QString problem = m_checkProblem;
        locker.unlock();
        if (!problem.isEmpty())
            fallBack(problem);
        return !m_memory.load();
    }

    // True when the store did the job. A store that is missing, refuses or
    // stays silent sends the rest of the run to memory.
    bool succeeded(const JobOutcome &outcome) {
        if (outcome.answered &&
            (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound ||
             outcome.error == QKeychain::CouldNotDeleteEntry))
            return outcome.error == QKeychain::NoError;
        fallBack(outcome.answered ? QStringLiteral("the store refused a password")
                                  : QStringLiteral("the store did not answer"));
        return false;
    }

    void fallBack(const QString &reason) {
        QList<Listener> listeners;
        {
            QMutexLocker locker(&m_mutex);
            if (m_memory.exchange(true))
                return;
            listeners.swap(m_listeners);
        }
        sendToLog(QStringLiteral("No credential store answered (") + reason +
                      QStringLiteral("); download and proxy passwords are kept in memory and "
                                     "will not survive a restart."),
                  QStringLiteral("WARNING"));
        for (Listener &listener : listeners) {
            if (listener.context)
                QMetaObject::invokeMethod(listener.context, std::move(listener.tell),
                                          Qt::QueuedConnection);
        }
    }

    struct Listener {
        QPointer<QObject> context;
        std::function<void()> tell;
    };

    KeychainThread m_thread;
    std::atomic<bool> m_memory{false};
    QMutex m_mutex; // guards m_passwords and m_listeners
    QHash<QString, QString> m_passwords;
    QList<Listener> m_listeners;
    QMutex m_checkMutex;
    QWaitCondition m_checkDone;
    Check m_check = Check::NotStarted;
    QString m_checkProblem;
    QElapsedTimer m_checkStarted;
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

void whenKeptInMemory(QObject *context, std::function<void()> tell) {
    Store::instance().whenInMemory(context, std::move(tell));
}

} // namespace CredentialStore
