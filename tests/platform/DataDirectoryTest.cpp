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

    EXPECT_EQ(FindDataDirectory(bin), bin) << "nothing found: the executable's folder";
    ASSERT_TRUE(QDir().mkpath(share + "/q3a"));
    EXPECT_EQ(FindDataDirectory(bin), share);
    ASSERT_TRUE(QDir().mkpath(bin + "/q3a"));
    EXPECT_EQ(FindDataDirectory(bin), bin);
}

}  // namespace
}  // namespace glyphwick
