#include "output/OutputSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include "output/GameConfigFolders.h"
#include "platform/DataDirectory.h"

namespace glyphwick {

OutputSettings OutputSettings::ForThisProgram() {
    OutputSettings settings;
    settings.work_dirs = {QCoreApplication::applicationDirPath()};
    const QString app_data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!app_data.isEmpty()) {
        settings.work_dirs.append(app_data);
    }
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    settings.game_config_dirs = GameConfigFolderCandidates(
        QDir::homePath(), environment.value(QStringLiteral("APPDATA")),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    settings.links =
        LinkSettings::FromEnvironment(LinkSettings::Defaults(DataDirectory()), environment);
    return settings;
}

}  // namespace glyphwick
