#include "output/OutputSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "games/GameConfigFolders.h"
#include "games/ModeIds.h"
#include "platform/DataDirectory.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#endif

namespace glyphwick {

namespace {

// The user's own folder: owned by the user the program runs as. Windows has no owner to
// compare; a folder the user may write there is taken as theirs (an installed program's
// folder under Program Files is not).
bool OwnedByTheUser(const QString& dir) {
#ifdef _WIN32
    return QFileInfo(dir).isWritable();
#else
    struct stat st {};
    return ::stat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid();
#endif
}

}  // namespace

QStringList OutputSettings::WorkFolders(const QString& executable_dir, const QString& app_data) {
    QStringList folders;
    const bool portable = QFileInfo(QDir(executable_dir).filePath(QStringLiteral("q3a"))).isDir();
    if (!executable_dir.isEmpty() && portable && OwnedByTheUser(executable_dir)) {
        folders.append(executable_dir);
    }
    if (!app_data.isEmpty()) {
        folders.append(app_data);
    }
    return folders;
}

QStringList OutputSettings::ConfigFoldersOfMode(const QString& mode) {
    const std::optional<ModeItem> item = ModeItemOfId(mode.toStdString());
    return item ? GameConfigFoldersOf(*item) : QStringList();
}

OutputSettings OutputSettings::ForThisProgram() {
    OutputSettings settings;
    settings.work_dirs =
        WorkFolders(QCoreApplication::applicationDirPath(),
                    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    settings.game_config_dirs = GameConfigFolderCandidates(
        QDir::homePath(), environment.value(QStringLiteral("APPDATA")),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    settings.links =
        LinkSettings::FromEnvironment(LinkSettings::Defaults(DataDirectory()), environment);
    return settings;
}

}  // namespace glyphwick
