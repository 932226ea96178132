#include "platform/DataDirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace glyphwick {

namespace {
bool HoldsData(const QString& dir) {
    return QFileInfo(dir + QStringLiteral("/q3a")).isDir();
}
}  // namespace

QString FindDataDirectory(const QString& executable_dir) {
    const QString beside = QDir::cleanPath(executable_dir);
    if (HoldsData(beside)) {
        return beside;
    }
    const QString installed =
        QDir::cleanPath(executable_dir + QStringLiteral("/../share/glyphwick"));
    if (HoldsData(installed)) {
        return installed;
    }
    return beside;
}

QString DataDirectory() {
    return FindDataDirectory(QCoreApplication::applicationDirPath());
}

}  // namespace glyphwick
