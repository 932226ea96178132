#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

namespace glyphwick::windows1252 {

// Decodes Windows-1252 bytes. The five bytes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the C1 control of the same value, as Windows itself does, so
// every byte survives a round trip.
QString ToUnicode(std::string_view bytes);
char16_t ToUnicode(unsigned char byte);

// Encodes to Windows-1252; nullopt when a character has no byte in the code page.
std::optional<std::string> FromUnicode(QStringView text);

}  // namespace glyphwick::windows1252
