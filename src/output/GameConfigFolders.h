#pragma once

#include <QString>
#include <QStringList>

namespace glyphwick {

// Where the games this program writes names for keep their config files, for the Save
// dialog's sidebar. Empty arguments are skipped.
//   home: the user's home folder (Linux and macOS ports)
//   roaming_app_data: %APPDATA% on Windows
//   documents: the user's Documents folder on Windows
QStringList GameConfigFolderCandidates(const QString& home, const QString& roaming_app_data,
                                       const QString& documents);

// The candidates that are folders on this machine now, in their order.
QStringList ExistingFolders(const QStringList& candidates);

}  // namespace glyphwick
