#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

namespace glyphwick {

// Reading files that someone else made or picked. Only a regular file is opened, and the open
// itself cannot block: a FIFO would wait for a writer forever and a device may never answer.
// What the path names is checked again on the open descriptor, so a file swapped for a FIFO
// between the check and the open is still refused.
struct RegularFileOpen {
    enum class Outcome { kOpened, kMissing, kFailed };
    Outcome outcome = Outcome::kFailed;
    std::unique_ptr<QFile> file;  // kOpened: open for reading, positioned at the start
    QString error;                // kMissing and kFailed: why, for the user
};

RegularFileOpen OpenRegularFile(const QString& path);

struct RegularFileRead {
    enum class Outcome { kRead, kMissing, kFailed };
    Outcome outcome = Outcome::kFailed;
    QByteArray bytes;  // kRead: every byte of the file
    QString error;     // kMissing and kFailed: why, for the user
};

// Reads a whole regular file of at most max_bytes; a larger one is refused before anything
// is allocated for it.
RegularFileRead ReadRegularFile(const QString& path, qint64 max_bytes);

}  // namespace glyphwick
