/*
 * Checks which folder a file dialog starts in and that a remembered folder outlives the settings
 * object that stored it. DialogFolders::Pick is tried first with plain paths; then Remember and
 * StartFolder work through an AppSettings file, with the mode and the config folders supplied by
 * callbacks. The last test stands apart and checks that mode ids and menu items lead to each other
 * both ways.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "games/ModeCatalog.h"
#include "games/ModeIds.h"
#include "platform/AppSettings.h"
#include "platform/DialogFolders.h"

namespace glyphwick {
namespace {

// The process's current folder holds folders named like every relative path below, so a
// relative path that was taken from it would be found.
class DialogFoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        for (const char* dir : {"remembered", "config1", "config2", "home", "cwd/relative"}) {
            ASSERT_TRUE(QDir(temp_.path()).mkpath(QLatin1String(dir)));
        }
        ASSERT_TRUE(QFile(Path("file")).open(QIODevice::WriteOnly));
        old_current_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(Path("cwd")));
    }
    // The current folder belongs to the whole process, so later tests would inherit it. This also
    // runs before temp_ is destroyed, so the folder being deleted is no longer the current one.
    void TearDown() override { QDir::setCurrent(old_current_); }

    QString Path(const char* relative) const {
        return relative[0] == '\0' ? QString() : temp_.filePath(QLatin1String(relative));
    }

    QTemporaryDir temp_;
    QString old_current_;
};

TEST_F(DialogFoldersTest, StartsInTheRememberedThenTheConfigThenTheHomeFolderNeverTheCurrent) {
    struct Case {
        const char* what;
        QString remembered;
        QStringList configs;
        QString home;
        QString expected;
    };
    // Candidates are tried in the order remembered, configs, home; one that is relative or not an
    // existing folder is passed over, and the root is the last resort. In "first config folder
    // missing", gone was never created, so config2 is taken ahead of home.
    const Case cases[] = {
        {"remembered", Path("remembered"), {Path("config1")}, Path("home"), Path("remembered")},
        {"remembered, with a trailing slash",
         Path("remembered") + QLatin1Char('/'),
         {},
         Path("home"),
         Path("remembered")},
        {"remembered is gone", Path("gone"), {Path("config1")}, Path("home"), Path("config1")},
        {"remembered is a file", Path("file"), {Path("config1")}, Path("home"), Path("config1")},
        {"remembered is relative",
         QStringLiteral("relative"),
         {Path("config1")},
         Path("home"),
         Path("config1")},
        {"first config folder missing",
         {},
         {Path("gone"), Path("config2")},
         Path("home"),
         Path("config2")},
        {"relative config folder", {}, {QStringLiteral("relative")}, Path("home"), Path("home")},
        {"no config folder", {}, {}, Path("home"), Path("home")},
        {"home missing", Path("gone"), {Path("gone")}, Path("gone"), QDir::rootPath()},
        {"home relative", {}, {}, QStringLiteral("relative"), QDir::rootPath()},
        {"nothing at all", {}, {}, {}, QDir::rootPath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DialogFolders::Pick(c.remembered, c.configs, c.home), c.expected);
    }
}

TEST_F(DialogFoldersTest, RemembersTheChosenFilesFolderPerDialogAndModeInTheSettingsFile) {
    const QString file = Path("glyphwick.ini");
    // The DialogFolders objects below read this through a lambda that captures it by reference, so
    // assigning it switches their mode.
    QString mode = QStringLiteral("q3a");
    const auto configs = [this](const QString& of) {
        return of == QLatin1String("q3a") ? QStringList{Path("config1")} : QStringList();
    };
    {
        // Scoped so that the second AppSettings can learn the folders only from the file.
        AppSettings settings(file);
        DialogFolders folders(
            &settings, Path("home"), [&] { return mode; }, configs);
        // No mode is given, so the current one, q3a, is used; the file name is dropped and only
        // its folder is kept.
        folders.Remember(QStringLiteral("save-name"),
                         Path("remembered") + QStringLiteral("/a.gwk"));
        // Stored under quake2 although the current mode is q3a, which is why the table expects
        // config2 for open-name in quake2 but config1 in q3a.
        folders.Remember(QStringLiteral("open-name"), QStringLiteral("quake2"),
                         Path("config2") + QStringLiteral("/b.cfg"));
        // A folder dialog's answer is the folder itself.
        folders.Remember(QStringLiteral("game"), Path("config2"));
    }
    AppSettings settings(file);
    DialogFolders folders(
        &settings, Path("home"), [&] { return mode; }, configs);
    constexpr auto kConfigs = DialogFolders::Files::kGameConfigs;
    constexpr auto kOther = DialogFolders::Files::kOther;
    struct Case {
        const char* dialog;
        const char* mode;
        DialogFolders::Files files;
        QString expected;
    };
    // The two export-bitmap rows differ only in the kind of files: nothing is remembered for that
    // dialog, so kGameConfigs yields config1, while kOther skips the config folders and yields
    // home.
    const Case cases[] = {
        {"save-name", "q3a", kConfigs, Path("remembered")},
        {"save-name", "quake2", kConfigs, Path("home")},
        {"export-bitmap", "q3a", kConfigs, Path("config1")},
        {"export-bitmap", "q3a", kOther, Path("home")},
        {"open-name", "quake2", kConfigs, Path("config2")},
        {"open-name", "q3a", kConfigs, Path("config1")},
        {"game", "q3a", kOther, Path("config2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " in " + c.mode);
        mode = QLatin1String(c.mode);
        EXPECT_EQ(folders.StartFolder(QLatin1String(c.dialog), c.files), c.expected);
    }

    // Without settings nothing is kept, and the order still holds.
    DialogFolders unkept(
        nullptr, Path("home"), [&] { return mode; }, configs);
    unkept.Remember(QStringLiteral("save-name"), Path("remembered") + QStringLiteral("/a.gwk"));
    EXPECT_EQ(unkept.StartFolder(QStringLiteral("save-name"), QStringLiteral("q3a"), kConfigs),
              Path("config1"));
}

TEST(ModeIdsTest, EveryGameMenuItemHasItsOwnIdThatLeadsBackToIt) {
    QStringList seen;
    for (const ModeItemInfo& info : kModeItems) {
        const std::string_view id = ModeId(info.item);
        SCOPED_TRACE(std::string(info.object_name));
        ASSERT_FALSE(id.empty());
        // A string_view need not end in a NUL, so QLatin1String is given the length as well.
        EXPECT_FALSE(seen.contains(QLatin1String(id.data(), static_cast<qsizetype>(id.size()))));
        seen.append(QLatin1String(id.data(), static_cast<qsizetype>(id.size())));
        EXPECT_EQ(ModeItemOfId(id), info.item);
    }
    EXPECT_EQ(ModeItemOfId(""), std::nullopt);
    // Lookup is exact: an id in upper case or an unlisted name gives no item instead of a near
    // match.
    EXPECT_EQ(ModeItemOfId("Q3A"), std::nullopt);
    EXPECT_EQ(ModeItemOfId("quake"), std::nullopt);
}

}  // namespace
}  // namespace glyphwick
