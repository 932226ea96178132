#pragma once

#include <QByteArray>
#include <string_view>

namespace glyphwick {

class NameEditor;

// The bytes of the files the name is written into. All compose the name afresh from the
// slots and the current mode's prefix and suffix, not from the two output boxes.
inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kSaveEndMark = " // GWK G2 ";
inline constexpr std::string_view kVersionMark = "v4.26";
inline constexpr std::string_view kPreviewEndMark = " // GWK G2";

// A saved name file or game config: the old content, CR LF, the name line, CR LF. The
// content is taken over (pass it with std::move), so a large one is not held twice.
QByteArray SavedFileBytes(QByteArray old_content, const NameEditor& editor);
// The work file "config.dat": the chosen config, CR LF, the preview line, CR LF.
QByteArray ConfigPreviewBytes(QByteArray config, const NameEditor& editor);
// The work file "name.dat": the command line and CR LF.
QByteArray NameFileBytes(const NameEditor& editor);

}  // namespace glyphwick
