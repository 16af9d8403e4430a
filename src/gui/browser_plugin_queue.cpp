// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_plugin_queue.h"

#include <algorithm>
#include <utility>

namespace {

// The handed-over name without any folder: the browser's page chose it,
// and it must never lead out of the download folder.
QString fileNameOnly(const QString &out) {
    return out.mid(std::max(out.lastIndexOf(QLatin1Char('/')), out.lastIndexOf(QLatin1Char('\\'))) +
                   1);
}

} // namespace

BrowserPluginQueue::BrowserPluginQueue(MainWindow *parent, const QList<QVariantMap> &links,
                                       QueueCallBack callback, QSettings *setting)
    : LinkListWindow(parent, std::move(callback), setting)
    , m_records(links) {
    loadRows([links] { return browserLinks(links); }, LinkSource::Browser);
}

const QVariantMap &BrowserPluginQueue::recordOf(const ListedLink &link) const {
    // A row's position counts the handed-over records from 1.
    return m_records.at(link.position - 1);
}

QString BrowserPluginQueue::startName(const ListedLink &link) const {
    const QString name = fileNameOnly(recordOf(link).value(QStringLiteral("out")).toString());
    return name.isEmpty() ? kUnknownFileName : name;
}

std::optional<QVariantMap> BrowserPluginQueue::inspectionRecord(const ListedLink &link) const {
    // The browser's referrer, cookies and agent may be what the server asks for.
    if (startName(link) != kUnknownFileName)
        return std::nullopt;
    QVariantMap record = recordOf(link);
    record.insert(QStringLiteral("link"), link.link);
    return record;
}

DbRecord BrowserPluginQueue::rowValues(const ListedLink &link) const {
    const QVariantMap &record = recordOf(link);
    DbRecord values;
    for (const char *key : {"referer", "header", "user_agent", "load_cookies"}) {
        const QString text = record.value(QLatin1String(key)).toString();
        values.insert(QLatin1String(key), text.isEmpty() ? QVariant() : QVariant(text));
    }
    return values;
}
