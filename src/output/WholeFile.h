#pragma once

#include <QByteArray>
#include <QString>

namespace glyphwick {

struct WholeFileRead {
    enum class Outcome { kRead, kMissing, kFailed };
    Outcome outcome = Outcome::kFailed;
    QByteArray bytes;  // kRead: every byte of the file
    QString error;     // kFailed: why, for the user
};

// Reads a whole regular file. Anything else that exists (a folder, FIFO, device) is not opened
// at all, so a FIFO cannot block the program; a path that does not exist is kMissing.
WholeFileRead ReadWholeFile(const QString& path);

// Replaces path with exactly bytes, through a temporary file in the same folder that takes
// the old file's place only when it is complete: on any failure the old file stays as it was.
// An existing target that is not a regular file is refused. Returns the reason of a failure,
// or an empty string.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// The path as the user should see it in a message.
QString ShownPath(const QString& path);

}  // namespace glyphwick
