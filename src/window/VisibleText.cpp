/*
 * Decodes Windows-1252 bytes, then swaps control characters in place for visible symbols.
 */
#include "window/VisibleText.h"

#include "platform/Windows1252.h"

namespace glyphwick {

QString VisibleText(std::string_view bytes) {
    QString text = windows1252::ToUnicode(bytes);
    for (QChar& ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20) {
            // The control pictures keep the order of the codes: a tab, 0x09, becomes U+2409.
            ch = QChar(static_cast<char16_t>(0x2400 + u));
        } else if (u == 0x7F) {
            ch = QChar(char16_t{0x2421});
        } else if (u >= 0x80 && u <= 0x9F) {
            ch = QChar(char16_t{0xFFFD});
        }
    }
    return text;
}

}  // namespace glyphwick
