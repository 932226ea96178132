#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/DataDirectory.h"

namespace glyphwick {
namespace {

TEST(DataDirectoryTest, PrefersBesideTheExecutableThenTheInstalledShareFolder) {
    QTemporaryDir root;
    const QString bin = root.filePath("bin");
    const QString share = root.filePath("share/glyphwick");
    ASSERT_TRUE(QDir().mkpath(bin));

    EXPECT_EQ(FindDataDirectory(bin, "../share/glyphwick"), bin)
        << "nothing found: the executable's folder";
    ASSERT_TRUE(QDir().mkpath(share + "/q3a"));
    EXPECT_EQ(FindDataDirectory(bin, "../share/glyphwick"), share);
    ASSERT_TRUE(QDir().mkpath(bin + "/q3a"));
    EXPECT_EQ(FindDataDirectory(bin, "../share/glyphwick"), bin);
}

// Each layout: where the executable lies, the configured path from it to the data, and the
// folder that holds the data.
TEST(DataDirectoryTest, FindsTheDataOfEachInstallLayout) {
    struct Case {
        const char* layout;
        const char* executable_dir;
        const char* installed_path;
        const char* data_dir;
    };
    const Case cases[] = {
        {"FHS", "usr/bin", "../share/glyphwick", "usr/share/glyphwick"},
        {"Debian games", "usr/games", "../share/games/glyphwick", "usr/share/games/glyphwick"},
        {"deeper bin dir", "opt/gw/lib/exec", "../../share/glyphwick", "opt/gw/share/glyphwick"},
        {"macOS bundle", "Glyphwick.app/Contents/MacOS", "../share/glyphwick",
         "Glyphwick.app/Contents/Resources"},
        {"portable copy", "Glyphwick", "../share/glyphwick", "Glyphwick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        QTemporaryDir root;
        const QString executable_dir = root.filePath(c.executable_dir);
        const QString data_dir = root.filePath(c.data_dir);
        ASSERT_TRUE(QDir().mkpath(executable_dir));
        ASSERT_TRUE(QDir().mkpath(data_dir + "/q3a"));
        EXPECT_EQ(FindDataDirectory(executable_dir, c.installed_path), data_dir);
    }
}

TEST(DataDirectoryTest, AnAbsoluteConfiguredDataFolderIsUsedAsItIs) {
    QTemporaryDir root;
    const QString bin = root.filePath("bin");
    const QString data = root.filePath("elsewhere/glyphwick");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(data + "/q3a"));
    EXPECT_EQ(FindDataDirectory(bin, data), data);
}

TEST(DataDirectoryTest, TheConfiguredPathLeadsFromTheBinFolderToTheDataFolder) {
    // The build is configured with the default or the games layout; either way the path
    // climbs out of the bin folder and ends in the package's own folder.
    const QString path = InstalledDataPath();
    EXPECT_TRUE(path.startsWith("../") || QDir::isAbsolutePath(path)) << path.toStdString();
    EXPECT_TRUE(path.endsWith("/glyphwick")) << path.toStdString();
}

}  // namespace
}  // namespace glyphwick
