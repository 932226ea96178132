#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "WindowFixture.h"
#include "window/CharacterMap.h"
#include "window/PopupMenus.h"

namespace glyphwick::testing {
namespace {

// Desktop palettes a user may run the program under.
QPalette DarkPalette() {
    QPalette dark;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(50, 50, 50));
        dark.setColor(group, QPalette::WindowText, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Base, QColor(45, 45, 45));
        dark.setColor(group, QPalette::Text, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Button, QColor(53, 53, 53));
        dark.setColor(group, QPalette::ButtonText, QColor(0, 0, 0));
        dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Light, QColor(70, 70, 70));
        dark.setColor(group, QPalette::Dark, QColor(20, 20, 20));
        dark.setColor(group, QPalette::Mid, QColor(35, 35, 35));
        dark.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
    }
    return dark;
}

QPalette HighContrastPalette() {
    QPalette contrast;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        contrast.setColor(static_cast<QPalette::ColorRole>(role), Qt::black);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Light}) {
        contrast.setColor(role, Qt::white);
    }
    contrast.setColor(QPalette::Highlight, QColor(0, 255, 255));
    return contrast;
}

class ThemeTest : public WindowFixture {
  protected:
    void TearDown() override {
        QApplication::setPalette(saved_);
        WindowFixture::TearDown();
    }

    static void UsePalette(const QPalette& palette) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }

    QByteArray Export(MainWindow& window, const QString& name) {
        const QString path = work_dir_.filePath(name);
        services_.QueueFile(path);
        window.Menus().Action(QStringLiteral("exportasbitmap"))->trigger();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }

    // A second window on the same model, built and shown under the palette in force.
    std::unique_ptr<MainWindow> NewWindow() {
        auto window = std::make_unique<MainWindow>(editor_, *modes_, *output_, services_);
        window->Refresh();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    const QPalette saved_ = QApplication::palette();
};

TEST_F(ThemeTest, TheExportedBitmapIsTheSameByteForByteUnderADarkTheme) {
    ClickCell(65);
    ClickCell(200);
    const QByteArray light = Export(*window_, QStringLiteral("light.bmp"));
    ASSERT_FALSE(light.isEmpty());
    // The background is the fixed button face, not the desktop's.
    const QImage image = QImage::fromData(light, "BMP");
    EXPECT_EQ(image.pixelColor(300, 5), QColor(192, 192, 192));
    // A selector under the copied glyphs shows the system window colour: white.
    EXPECT_EQ(image.pixelColor(3, 16), QColor(255, 255, 255));

    // The desktop turns dark while the program runs.
    UsePalette(DarkPalette());
    EXPECT_TRUE(Export(*window_, QStringLiteral("dark.bmp")) == light);
    // A window that starts under the dark theme.
    EXPECT_TRUE(Export(*NewWindow(), QStringLiteral("born-dark.bmp")) == light);
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return a.width() * a.height();
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

TEST_F(ThemeTest, TheWindowLooksTheSameUnderEveryDesktopPalette) {
    ClickCell(65);
    // The new windows below show no hover.
    window_->ClearHover();
    const QImage light = window_->grab().toImage();
    const struct {
        const char* name;
        QPalette palette;
    } themes[] = {{"dark", DarkPalette()}, {"high contrast", HighContrastPalette()}};
    for (const auto& theme : themes) {
        SCOPED_TRACE(theme.name);
        UsePalette(theme.palette);
        EXPECT_EQ(DifferingPixels(window_->grab().toImage(), light), 0);
        // Started under that theme, with the same name.
        EXPECT_EQ(DifferingPixels(NewWindow()->grab().toImage(), light), 0);
    }
}

// The caption of a button is readable when some of its pixels stand out from the face.
int CaptionPixels(QPushButton* button) {
    const QImage shown = button->grab().toImage();
    const QColor face = shown.pixelColor(3, shown.height() / 2);
    int standing_out = 0;
    for (int y = 3; y < shown.height() - 3; ++y) {
        for (int x = 3; x < shown.width() - 3; ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            standing_out += std::abs(qGray(pixel.rgb()) - qGray(face.rgb())) > 100 ? 1 : 0;
        }
    }
    return standing_out;
}

TEST_F(ThemeTest, ButtonCaptionsStandOutFromTheirFaceUnderADarkTheme) {
    UsePalette(DarkPalette());
    const std::unique_ptr<MainWindow> born_dark = NewWindow();
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        SCOPED_TRACE(name);
        auto* button = born_dark->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->palette().color(QPalette::Button),
                  button->palette().color(QPalette::ButtonText));
        // A caption of a few letters has dozens of dark pixels on the light face.
        EXPECT_GT(CaptionPixels(button), 20);
    }
}

}  // namespace
}  // namespace glyphwick::testing
