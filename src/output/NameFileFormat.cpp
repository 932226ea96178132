/*
 * Builds the bytes of the saved config and of the two work files without touching the disk. The
 * two that extend a config share WithLine, which puts a line break on both sides of the new line,
 * so the name does not run on from a last line that lacks one.
 */
#include "output/NameFileFormat.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "editor/NameEditor.h"

namespace glyphwick {

namespace {

// The content, then the line and CR LF, appended in place: a large config is never copied,
// and grows in one step.
QByteArray WithLine(QByteArray content, std::initializer_list<std::string_view> line) {
    // The two line breaks take 2 bytes each. Saving a 30-byte command line adds 4 + 30 + 11 + 5 =
    // 50 bytes.
    qsizetype extra = 2 * static_cast<qsizetype>(kLineEnd.size());
    for (const std::string_view piece : line) {
        extra += static_cast<qsizetype>(piece.size());
    }
    content.reserve(content.size() + extra);
    content.append(kLineEnd.data(), static_cast<qsizetype>(kLineEnd.size()));
    for (const std::string_view piece : line) {
        content.append(piece.data(), static_cast<qsizetype>(piece.size()));
    }
    content.append(kLineEnd.data(), static_cast<qsizetype>(kLineEnd.size()));
    return content;
}

}  // namespace

QByteArray SavedFileBytes(QByteArray old_content, const NameEditor& editor) {
    // In Quake-style configs // starts a comment, so the marks do not become part of the command.
    return WithLine(std::move(old_content), {editor.CommandLine(), kSaveEndMark, kVersionMark});
}

QByteArray ConfigPreviewBytes(QByteArray config, const NameEditor& editor) {
    return WithLine(std::move(config), {editor.CommandLine(), kPreviewEndMark});
}

QByteArray NameFileBytes(const NameEditor& editor) {
    const std::string line = editor.CommandLine();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(line.size() + kLineEnd.size()));
    bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    bytes.append(kLineEnd.data(), static_cast<qsizetype>(kLineEnd.size()));
    return bytes;
}

}  // namespace glyphwick
