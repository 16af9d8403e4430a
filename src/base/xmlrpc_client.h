// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "xmlrpc.h"

#include <QString>

/// XML-RPC over plain HTTP to one loopback endpoint. Usable from any thread
/// without an event loop: each calling thread keeps its own keep-alive
/// connection (reopened when it drops), so no state is shared between threads.
class XmlRpcClient {
public:
    XmlRpcClient(const QString &host, quint16 port, const QString &path, int timeoutMs);

    /// One complete request and answer, within the time-out.
    XmlRpc::Reply call(const QString &method, const QVariantList &params) const;

    quint16 port() const { return m_port; }

    /// Largest answer accepted; a bigger one is a failed call.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024 * 1024;

private:
    QString m_host;
    quint16 m_port;
    QString m_path;
    int m_timeoutMs;
};
