#include "output/NameFileFormat.h"

#include <string>

#include "editor/NameEditor.h"

namespace glyphwick {

namespace {

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QByteArray SavedFileBytes(const QByteArray& old_content, const NameEditor& editor) {
    return old_content + Bytes(kLineEnd) + Bytes(editor.CommandLine()) + Bytes(kSaveEndMark) +
           Bytes(kVersionMark) + Bytes(kLineEnd);
}

QByteArray ConfigPreviewBytes(const QByteArray& config, const NameEditor& editor) {
    return config + Bytes(kLineEnd) + Bytes(editor.CommandLine()) + Bytes(kPreviewEndMark) +
           Bytes(kLineEnd);
}

QByteArray NameFileBytes(const NameEditor& editor) {
    return Bytes(editor.CommandLine()) + Bytes(kLineEnd);
}

}  // namespace glyphwick
