/*
 * Chooses where a file dialog opens and records where the user ended up. Both directions use the
 * same dialog and mode pair as key, so a folder stored by Remember is what StartFolder later
 * offers to Pick as its first choice. Without settings or a mode nothing is looked up or stored,
 * and the choice falls to the config folders and home.
 */
#include "platform/DialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

#include "platform/AppSettings.h"

namespace glyphwick {

namespace {

// A relative path would be taken from the current folder, which is never meant.
bool UsableFolder(const QString& dir) {
    return !dir.isEmpty() && QDir::isAbsolutePath(dir) && QFileInfo(dir).isDir();
}

}  // namespace

// The settings pointer is kept but not owned, so the object behind it must outlive this one.
DialogFolders::DialogFolders(AppSettings* settings, QString home,
                             std::function<QString()> current_mode,
                             std::function<QStringList(const QString& mode)> config_folders)
    : settings_(settings),
      home_(std::move(home)),
      current_mode_(std::move(current_mode)),
      config_folders_(std::move(config_folders)) {}

QString DialogFolders::Pick(const QString& remembered, const QStringList& config_folders,
                            const QString& home) {
    // Checked again at each use, since a remembered folder may have been deleted or unmounted
    // since.
    if (UsableFolder(remembered)) {
        return QDir::cleanPath(remembered);
    }
    for (const QString& dir : config_folders) {
        if (UsableFolder(dir)) {
            return QDir::cleanPath(dir);
        }
    }
    if (UsableFolder(home)) {
        return QDir::cleanPath(home);
    }
    return QDir::rootPath();
}

QString DialogFolders::StartFolder(const QString& dialog, Files files) const {
    return StartFolder(dialog, current_mode_ ? current_mode_() : QString(), files);
}

QString DialogFolders::StartFolder(const QString& dialog, const QString& mode, Files files) const {
    const QString remembered =
        settings_ != nullptr && !mode.isEmpty() ? settings_->LastFolder(dialog, mode) : QString();
    const QStringList configs =
        files == Files::kGameConfigs && config_folders_ ? config_folders_(mode) : QStringList();
    return Pick(remembered, configs, home_);
}

void DialogFolders::Remember(const QString& dialog, const QString& chosen) {
    Remember(dialog, current_mode_ ? current_mode_() : QString(), chosen);
}

void DialogFolders::Remember(const QString& dialog, const QString& mode, const QString& chosen) {
    // An empty chosen path is ignored, so it cannot replace the folder already stored.
    if (settings_ == nullptr || mode.isEmpty() || chosen.isEmpty()) {
        return;
    }
    const QFileInfo info(chosen);
    // A file gives its parent: /home/u/q3/a.cfg stores /home/u/q3. A name that does not exist yet
    // is treated the same way.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    // An unchanged folder skips the save.
    if (settings_->LastFolder(dialog, mode) == folder) {
        return;
    }
    settings_->SetLastFolder(dialog, mode, folder);
    settings_->SaveQuietly();
}

}  // namespace glyphwick
