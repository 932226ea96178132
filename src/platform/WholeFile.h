#pragma once

#include <QByteArray>
#include <QString>

namespace glyphwick {

// The largest file read whole: a game config is a few kilobytes, and every byte read is
// held twice while the new content is written.
inline constexpr qint64 kMaxWholeFileBytes = 64 * 1024 * 1024;

struct WholeFileRead {
    enum class Outcome { kRead, kMissing, kFailed };
    Outcome outcome = Outcome::kFailed;
    QByteArray bytes;  // kRead: every byte of the file
    QString error;     // kFailed: why, for the user
};

// Reads a whole regular file of at most kMaxWholeFileBytes. Anything else that exists (a
// folder, FIFO, device) is not opened at all, so a FIFO cannot block the program; a path
// that does not exist is kMissing.
WholeFileRead ReadWholeFile(const QString& path);

// What a symbolic link at the path itself stands for.
enum class FinalLink {
    kFollow,   // the file it leads to is replaced (a file the user picked)
    kReplace,  // the link itself is replaced (a work file of the program's own)
};

// Replaces path with exactly bytes, through a temporary file in the same folder that takes
// the old file's place only when it is complete: on any failure the old file stays as it was.
// The old file's permissions are kept. An existing target that is not a regular file is
// refused. Returns the reason of a failure, or an empty string.
//
// A file the user picked (kFollow) also keeps, on Linux, its other hard links, its owner and
// group and its extended attributes (POSIX ACLs among them). Where the new file cannot take
// all that over (another name links to the file, its owner cannot be given away, or the file
// is writable but its folder is not), the file is written in place instead: its content is
// read first, only the bytes from the first that changes on are written (so a line added to
// a config never touches the config's own bytes), in an order in which a kill leaves no NUL
// byte and no half-written line (PlanInPlaceWrites), and on any failure the old content is
// put back and the failure reported.
//
// A temporary file that was given a name is called "<name>.glyphwick-temp-XXXXXX". On Linux
// it has none until the last moment: a new file is linked straight to its name, so nothing
// can be left over; replacing an existing file needs the temporary name for the two steps
// of linking it and renaming it over the old one, and only a kill between exactly those two
// leaves it behind.
QString WriteWholeFile(const QString& path, const QByteArray& bytes,
                       FinalLink final_link = FinalLink::kFollow);

// The path as the user should see it in a message.
QString ShownPath(const QString& path);

}  // namespace glyphwick
