#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace glyphwick {

class AppSettings;

// The folder each file dialog starts in, remembered per dialog and per game mode: the folder
// of the file last chosen in that dialog in that mode, else (for a dialog of config and name
// files) the first existing config folder of the mode's game, else the home folder; never the
// process's current folder.
class DialogFolders {
  public:
    // What a dialog's files are: game configs and name files start in a config folder.
    enum class Files { kGameConfigs, kOther };

    // current_mode: the id of the mode now in effect; config_folders: the config folders of
    // a mode's game, first choice first (none for games without one). settings may be null:
    // nothing is remembered then.
    DialogFolders(AppSettings* settings, QString home, std::function<QString()> current_mode,
                  std::function<QStringList(const QString& mode)> config_folders);

    QString StartFolder(const QString& dialog, Files files) const;
    QString StartFolder(const QString& dialog, const QString& mode, Files files) const;
    // Keeps the folder of chosen (a file, or a folder a folder dialog returned).
    void Remember(const QString& dialog, const QString& chosen);
    void Remember(const QString& dialog, const QString& mode, const QString& chosen);

    // The first of remembered, config_folders and home that is an existing folder given as
    // an absolute path; the root folder when none is.
    static QString Pick(const QString& remembered, const QStringList& config_folders,
                        const QString& home);

  private:
    AppSettings* settings_;
    QString home_;
    std::function<QString()> current_mode_;
    std::function<QStringList(const QString&)> config_folders_;
};

}  // namespace glyphwick
