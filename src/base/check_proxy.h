// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QVariantMap>

#include <optional>

/// Where the system's proxy configuration comes from on one machine.
struct ProxySources {
    QString osName;
    std::optional<QString> desktop;
    std::optional<QByteArray> kioslaverc; ///< KDE: the file's bytes; no value when it is none
    QProcessEnvironment environment;
    QString scutilOutput;       ///< macOS: output of "scutil --proxy"
    QString windowsProxyServer; ///< Windows: the Internet settings' ProxyServer when enabled
};

/// The proxy record: any of http_proxy_ip, http_proxy_port, https_proxy_ip,
/// https_proxy_port, ftp_proxy_ip, ftp_proxy_port, each present only when found.
/// Logs what it found and every entry it skipped.
QVariantMap getProxy(const ProxySources &sources);
/// The same for this machine.
QVariantMap getProxy();

/// The bytes of home's ".config/kioslaverc"; no value when it is no readable file.
std::optional<QByteArray> readKioslaverc(const QString &home);

/// Scheme to address as the platform gives them to programs: the *_proxy
/// environment variables (lower case first), else the Windows or macOS
/// system settings.
QMap<QString, QString> systemProxies(const ProxySources &sources);
