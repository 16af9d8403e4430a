// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_registry.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace WindowsRegistry {

#ifdef Q_OS_WIN

namespace {

// On Windows, QString's UTF-16 units and wchar_t are both 16 bits. utf16() is NUL-terminated, and
// the pointer lives only as long as the QString argument.
LPCWSTR wide(const QString &text) {
    return reinterpret_cast<LPCWSTR>(text.utf16());
}

} // namespace

bool setValue(const QString &key, const QString &name, const QString &value) {
    HKEY handle = nullptr;
    // The key is created if missing and opened for writing only. It always lies under
    // HKEY_CURRENT_USER.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(key), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
        return false;
    // The count includes the terminating NUL that REG_SZ data carries: "abc" gives 4 × 2 = 8
    // bytes.
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    // A null value name addresses the key's default value.
    const LONG status = RegSetValueExW(handle, name.isEmpty() ? nullptr : wide(name), 0, REG_SZ,
                                       reinterpret_cast<const BYTE *>(value.utf16()), bytes);
    // The handle is closed before the status is answered, on success and on failure alike.
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

std::optional<QString> value(const QString &key, const QString &name) {
    // The buffer holds 2048 wide characters. A longer value makes the call fail, and it reads as
    // nothing.
    wchar_t buffer[2048];
    DWORD bytes = sizeof buffer;
    // RRF_RT_REG_SZ accepts only string values, so a value of another type also reads as nothing.
    if (RegGetValueW(HKEY_CURRENT_USER, wide(key), name.isEmpty() ? nullptr : wide(name),
                     RRF_RT_REG_SZ, nullptr, buffer, &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    return QString::fromWCharArray(buffer);
}

bool removeValue(const QString &key, const QString &name) {
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(key), 0, KEY_SET_VALUE, &handle) != ERROR_SUCCESS)
        return false;
    // Removing only needs KEY_SET_VALUE access. A missing key or value answers false.
    const LONG status = RegDeleteValueW(handle, name.isEmpty() ? nullptr : wide(name));
    RegCloseKey(handle);
    return status == ERROR_SUCCESS;
}

#else

// Without a registry, each call fails or finds nothing.
bool setValue(const QString &, const QString &, const QString &) {
    return false;
}

std::optional<QString> value(const QString &, const QString &) {
    return std::nullopt;
}

bool removeValue(const QString &, const QString &) {
    return false;
}

#endif

} // namespace WindowsRegistry
