// SPDX-License-Identifier: GPL-3.0-or-later
#include "stubs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

// Turns a program name into the suffix of its per-program environment variables by replacing every
// byte that isalnum rejects with an underscore; for example "xdg-open" becomes "xdg_open", so
// setOutput sets MARROWVALE_STUB_OUTPUT_xdg_open.
QByteArray stubKey(const QString &program) {
    QByteArray key = program.toUtf8();
    for (char &c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return key;
}

} // namespace

StubPrograms::StubPrograms(const QString &logFolder)
    : m_log(QDir(logFolder).filePath(QStringLiteral("stub-calls.log")))
    , m_oldPath(qgetenv("PATH")) {
    // The stub folder goes in front of the inherited PATH, so this process and every child started
    // afterwards finds a stub before a real program of the same name.
    qputenv("PATH", QFile::encodeName(folder()) + ':' + m_oldPath);
    qputenv("MARROWVALE_STUB_LOG", QFile::encodeName(m_log));
    // Empties or creates the log, so calls() starts without records from an earlier run that used
    // the same folder.
    clear();
}

// Puts PATH back and removes the log and sudo-password variables.
StubPrograms::~StubPrograms() {
    qputenv("PATH", m_oldPath);
    qunsetenv("MARROWVALE_STUB_LOG");
    qunsetenv("MARROWVALE_STUB_PASSWORD_SHA256");
}

QString StubPrograms::folder() {
    return QStringLiteral(MARROWVALE_STUB_DIR);
}

QList<QStringList> StubPrograms::calls() const {
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> result;
    // Records are split at byte 0x1e and fields at 0x1f. A record may begin with a newline that
    // came after the previous separator, and that newline is stripped. Empty pieces, such as the
    // one after the last separator, are skipped.
    const QList<QByteArray> records = file.readAll().split('\x1e');
    for (QByteArray record : records) {
        if (record.startsWith('\n'))
            record.remove(0, 1);
        if (record.isEmpty())
            continue;
        QStringList fields;
        for (const QByteArray &field : record.split('\x1f'))
            fields << QString::fromUtf8(field);
        result << fields;
    }
    return result;
}

bool StubPrograms::waitForCalls(int count, int timeoutMs) const {
    QElapsedTimer timer;
    timer.start();
    // Rereads the whole log every 20 ms. A count of zero or less returns true at once, and false
    // comes only once more than timeoutMs has passed.
    while (calls().size() < count) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

void StubPrograms::clear() {
    QFile file(m_log);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void StubPrograms::setOutput(const QString &program, const QString &text) {
    qputenv(QByteArray("MARROWVALE_STUB_OUTPUT_" + stubKey(program)), text.toUtf8());
}

void StubPrograms::setExitStatus(const QString &program, int status) {
    qputenv(QByteArray("MARROWVALE_STUB_EXIT_" + stubKey(program)), QByteArray::number(status));
}

void StubPrograms::recordStandardInput(bool on) {
    if (on)
        qputenv("MARROWVALE_STUB_STDIN", "1");
    else
        qunsetenv("MARROWVALE_STUB_STDIN");
}

// Each word is read as Latin-1, so only plain ASCII words compare equal to what calls() decodes
// from UTF-8.
QStringList StubPrograms::call(std::initializer_list<const char *> words) {
    QStringList texts;
    for (const char *word : words)
        texts.append(QLatin1String(word));
    return texts;
}

void StubPrograms::requireSudoPassword(const QString &password) {
    // The variable holds the lowercase hex SHA-256 of the password's UTF-8 bytes.
    qputenv("MARROWVALE_STUB_PASSWORD_SHA256",
            QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256).toHex());
}
