/*
 * Finds the folder the program reads its data from. The overloads narrow down to one search: the
 * running program's folder and the build's configured path feed an ordered list of candidates, and
 * the first one that holds data wins.
 */
#include "platform/DataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef GLYPHWICK_INSTALLED_DATA_PATH
#define GLYPHWICK_INSTALLED_DATA_PATH "../share/glyphwick"
#endif

namespace glyphwick {

namespace {
bool HoldsData(const QString& dir) {
    // A folder named q3a marks a data folder; a plain file of that name does not count.
    return QFileInfo(dir + QStringLiteral("/q3a")).isDir();
}
}  // namespace

QString InstalledDataPath() {
    return QStringLiteral(GLYPHWICK_INSTALLED_DATA_PATH);
}

QString FindDataDirectory(const QString& executable_dir, const QString& installed_path) {
    const QString beside = QDir::cleanPath(executable_dir);
    const QString candidates[] = {
        beside,
        // Installed; QDir keeps a configured absolute path as it is.
        QDir::cleanPath(QDir(executable_dir).filePath(installed_path)),
        // Contents/MacOS/glyphwick in an app bundle reads Contents/Resources.
        QDir::cleanPath(executable_dir + QStringLiteral("/../Resources")),
    };
    for (const QString& dir : candidates) {
        if (HoldsData(dir)) {
            return dir;
        }
    }
    // No candidate holds data, so callers still get a path, but one whose contents they must
    // check.
    return beside;
}

QString FindDataDirectory(const QString& executable_dir) {
    return FindDataDirectory(executable_dir, InstalledDataPath());
}

QString DataDirectory() {
    return FindDataDirectory(QCoreApplication::applicationDirPath());
}

}  // namespace glyphwick
