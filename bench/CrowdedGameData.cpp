/*
 * Writes folders of game data on disk that make a font search slow: one with a great many loose
 * files, one with a huge archive, and a home folder that joins both through the settings file. The
 * functions build on one another and stop at the first failure, leaving what was written so far in
 * place.
 */
#include "CrowdedGameData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/AppSettings.h"
#include "support/GameDataFiles.h"

namespace glyphwick::bench {

namespace {

// The writer takes the folder above baseq3, so "/x/baseq3" is passed on as "/x".
bool WriteFont(const QString& baseq3) {
    return testing::WriteQuake3Data(QFileInfo(baseq3).path(), testing::FontTexels(1));
}

}  // namespace

bool WriteCrowdedBase(const QString& baseq3) {
    if (!QDir().mkpath(baseq3) || !WriteFont(baseq3)) {
        return false;
    }
    for (int i = 0; i < kCrowdedFiles; ++i) {
        // Opening for writing is enough to create the empty file, and it closes at the end of each
        // turn, so the loop holds one file open at a time.
        QFile demo(baseq3 + QStringLiteral("/demo%1.dm_68").arg(i));
        if (!demo.open(QIODevice::WriteOnly)) {
            return false;
        }
    }
    return true;
}

bool WriteBigArchiveGame(const QString& root, bool with_font) {
    const QString baseq3 = root + QStringLiteral("/baseq3");
    return testing::WriteCrowdedZip(baseq3 + QStringLiteral("/zzz-maps.pk3"), kCrowdedEntries,
                                    {}) &&
           (!with_font || WriteFont(baseq3));
}

bool WriteCrowdedHome(const QString& home) {
    const QString game = home + QStringLiteral("/games/quake3");
    if (!WriteCrowdedBase(home + QStringLiteral("/.q3a/baseq3")) ||
        !WriteBigArchiveGame(game, false)) {
        return false;
    }
    AppSettings settings(home + QStringLiteral("/.config/Glyphwick/glyphwick.ini"));
    settings.SetGameFolder(QStringLiteral("q3a"), game);
    QString error;
    return settings.Save(&error);
}

}  // namespace glyphwick::bench
