// A line edit whose frame is copied from a drawing made once must look exactly like one the
// style draws each time, also after its size, state or colours change.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <functional>

#include "window/PanelCacheStyle.h"

namespace glyphwick {
namespace {

TEST(PanelCacheStyleTest, CopiedFramesMatchTheStylesOwnAsTheLineChanges) {
    QLineEdit drawn;
    QLineEdit copied;
    copied.setStyle(PanelCacheStyle::Instance());
    struct Step {
        const char* what;
        std::function<void(QLineEdit&)> change;
    };
    // In order, each on top of the ones before: a copy kept from an earlier step would show.
    const Step steps[] = {
        {"first drawing", [](QLineEdit& line) { line.resize(240, 26); }},
        {"the same again, from the copy", [](QLineEdit&) {}},
        {"wider", [](QLineEdit& line) { line.resize(300, 26); }},
        {"taller", [](QLineEdit& line) { line.resize(300, 40); }},
        {"read-only, with text",
         [](QLineEdit& line) {
             line.setReadOnly(true);
             line.setText(QStringLiteral("name \"^1Gly^xF80ph\""));
         }},
        {"disabled", [](QLineEdit& line) { line.setEnabled(false); }},
        {"enabled again", [](QLineEdit& line) { line.setEnabled(true); }},
        {"another base colour",
         [](QLineEdit& line) {
             QPalette palette = line.palette();
             palette.setColor(QPalette::Base, QColor(20, 30, 90));
             line.setPalette(palette);
         }},
        {"without a frame", [](QLineEdit& line) { line.setFrame(false); }},
        {"right to left",
         [](QLineEdit& line) {
             line.setFrame(true);
             line.setLayoutDirection(Qt::RightToLeft);
         }},
    };
    for (const Step& step : steps) {
        step.change(drawn);
        step.change(copied);
        const QImage want = drawn.grab().toImage();
        const QImage got = copied.grab().toImage();
        ASSERT_EQ(got.size(), want.size()) << step.what;
        EXPECT_TRUE(got == want) << step.what;
    }
}

}  // namespace
}  // namespace glyphwick
