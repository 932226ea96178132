/*
 * Creates a registry key by one of two routes chosen at compile time. On Windows the path is
 * widened and handed to the registry API directly; elsewhere a WineRegistry built from the current
 * environment does the work. Both report through the same RegistryResult, so callers need no
 * platform checks.
 */
#include "platform/Registry.h"

#ifdef _WIN32
#include <windows.h>

#include <QCoreApplication>

#include "platform/Windows1252.h"
#else
#include <QProcessEnvironment>

#include "platform/WineRegistry.h"
#endif

namespace glyphwick {

#ifdef _WIN32

RegistryResult CreateSystemRegistryKey(RegistryRoot root, const std::string& path,
                                       const std::atomic<bool>* /*cancel*/) {
    // The API reads the name only up to its first NUL, so without this check "A", NUL, "B" would
    // create the key A and report success.
    if (path.find('\0') != std::string::npos) {
        return {false,
                QCoreApplication::translate("Registry",
                                            "the name holds a NUL byte, which no registry key name "
                                            "can carry")};
    }
    // The wide API, so each byte becomes its Windows-1252 character whatever the system's
    // code page is.
    const QString wide = windows1252::ToUnicode(path);
    HKEY root_key = HKEY_CURRENT_USER;
    switch (root) {
        case RegistryRoot::kCurrentUser:
            root_key = HKEY_CURRENT_USER;
            break;
    }
    HKEY key = nullptr;
    const LONG status = RegCreateKeyExW(root_key, reinterpret_cast<LPCWSTR>(wide.utf16()), 0,
                                        nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY |
                                            KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY | KEY_CREATE_LINK,
                                        nullptr, &key, nullptr);
    // Registry functions return their error code instead of setting the last error, so the text is
    // made from status itself.
    if (status != ERROR_SUCCESS) {
        return {false, qt_error_string(static_cast<int>(status))};
    }
    RegCloseKey(key);
    return {true, {}};
}

#else

RegistryResult CreateSystemRegistryKey(RegistryRoot root, const std::string& path,
                                       const std::atomic<bool>* cancel) {
    // The environment is read at each call, so a changed WINEPREFIX takes effect at the next one.
    return WineRegistry(QProcessEnvironment::systemEnvironment()).CreateKey(root, path, cancel);
}

#endif

}  // namespace glyphwick
