#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WindowFixture.h"
#include "check/NameCheck.h"
#include "window/CaptionFrame.h"
#include "window/MenuStrip.h"
#include "window/Translations.h"

namespace glyphwick::testing {
namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);

TEST(TranslationsTest, LoadsGermanForGermanLocalesOnly) {
    const struct {
        QLocale locale;
        bool german;
    } cases[] = {
        {kGerman, true},
        {QLocale(QLocale::German, QLocale::Austria), true},
        {QLocale(QLocale::German, QLocale::Switzerland), true},
        {QLocale(QLocale::English, QLocale::UnitedStates), false},
        {QLocale(QLocale::English, QLocale::Germany), false},
        {QLocale::c(), false},
        {QLocale(QLocale::French, QLocale::France), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        {
            const Translations translations(c.locale);
            EXPECT_EQ(translations.Loaded(), c.german);
            EXPECT_EQ(
                QCoreApplication::translate("MainWindow", "Delete Character"),
                c.german ? QStringLiteral("Zeichen löschen") : QStringLiteral("Delete Character"));
        }
        // Gone with the object: the next window is English again.
        EXPECT_EQ(QCoreApplication::translate("MainWindow", "Delete Character"),
                  QStringLiteral("Delete Character"));
    }
}

TEST(TranslationsTest, GermanAlsoTranslatesQtsOwnButtons) {
    const QString qt_file =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFile::exists(qt_file)) {
        GTEST_SKIP() << "Qt's German translation is not installed: " << qt_file.toStdString();
    }
    const Translations translations(kGerman);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST(TranslationsTest, NameCheckFindingsReadInGerman) {
    const Translations translations(kGerman);
    // ioquake3: a semicolon ends the config line, at the name's third glyph.
    const std::uint8_t slot_of[] = {1, 2, 3};
    const NameCheck check = NameCheck::Run(EngineSet{Engine::kIoquake3}, "ab;",
                                           std::span<const std::uint8_t>(slot_of, 3));
    ASSERT_EQ(check.Findings().size(), 1u);
    EXPECT_EQ(
        Describe(check.Findings().front()),
        QStringLiteral("ioquake3: das Semikolon an Zeichen 3: der Client lässt den Namen aus "
                       "seiner Userinfo weg, und das Spiel nennt den Spieler „UnnamedPlayer“."));
}

// Every text a finding is made of has a German translation: an unmarked note or engine name
// would stay English in the German window, and lupdate cannot see it to say so.
TEST(TranslationsTest, EveryNameCheckTextHasAGermanTranslation) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/glyphwick/translations/glyphwick_de.qm")));
    const auto german_has = [&german](std::string_view text) {
        return !german.translate("NameCheck", std::string(text).c_str()).isEmpty();
    };
    for (const NameRule& rule : NameRules()) {
        if (!rule.note.empty()) {
            EXPECT_TRUE(german_has(rule.note)) << rule.note << "\n  (" << rule.source << ")";
        }
    }
    for (int e = 0; e < kEngineCount; ++e) {
        EXPECT_TRUE(german_has(EngineName(static_cast<Engine>(e))))
            << EngineName(static_cast<Engine>(e));
    }
    // The notes the engine runs add of their own, from names that trip every kind of rule.
    const std::string names[] = {
        "a\"b\\c;d",
        std::string("a\0b\nc\rd", 7),
        "&c&r",
        "$x$$y${z}^a",
        "x\\\\y\\",
        "   a    b^",
        "^0a^1b",
        "^0a\x80",
        "^1",
        "{ab\x01\x05\x80\xA0\xFF",
        std::string(140, 'a'),
    };
    const EngineSet every = EngineSet::FromBits(~std::uint32_t{0});
    std::vector<std::uint8_t> slot_of(256, 1);
    for (const std::string& name : names) {
        for (const bool escaped : {false, true}) {
            const NameCheck check = NameCheck::Run(every, name, slot_of, escaped);
            for (const NameFinding& finding : check.Findings()) {
                EXPECT_TRUE(german_has(finding.note)) << finding.note;
            }
        }
    }
}

// A count picks the form of its noun: English's singular comes from a file of plural forms
// that every language without a translation of its own gets as well; German has its own.
TEST(TranslationsTest, CountsTakeTheFormOfTheirNumber) {
    const struct {
        QLocale locale;
        int count;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 1, "1 warning"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 2, "2 warnings"},
        {QLocale(QLocale::French, QLocale::France), 1, "1 warning"},
        {QLocale::c(), 1, "1 warning"},
        {kGerman, 1, "1 Warnung"},
        {kGerman, 2, "2 Warnungen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + std::to_string(c.count));
        const Translations translations(c.locale);
        EXPECT_EQ(QCoreApplication::translate("NameCheckLine", "%n warnings", nullptr, c.count),
                  QString::fromUtf8(c.text));
    }
}

// The window built while the German translation is installed.
class GermanWindowTest : public WindowFixture {
  protected:
    std::unique_ptr<Translations> german_ = std::make_unique<Translations>(kGerman);
};

TEST_F(GermanWindowTest, ShowsGermanCaptions) {
    ASSERT_TRUE(german_->Loaded());
    EXPECT_EQ(Find<CaptionFrame>(QStringLiteral("Frame2"))->Caption(),
              QStringLiteral("Zeichentabelle"));
    EXPECT_EQ(Find<QPushButton>(QStringLiteral("Command1"))->text(),
              QStringLiteral("Zeichen löschen"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Vergrößert:"));
    EXPECT_EQ(Find<QListWidget>(QStringLiteral("List1"))->item(0)->text(), QStringLiteral("Weiß"));
    EXPECT_EQ(Action(QStringLiteral("NewName"))->text(), QStringLiteral("&Neuer Name"));
    EXPECT_EQ(Action(QStringLiteral("AboutHelp"))->text(), QStringLiteral("Ü&ber"));
    const auto* strip = Find<MenuStrip>(QStringLiteral("Picture7"));
    EXPECT_EQ(strip->PartName(0), QStringLiteral("Datei"));
    EXPECT_EQ(strip->PartShortcut(0), QStringLiteral("Alt+D"));
    // The German access letter opens the menu it names.
    Key(Qt::Key_D, Qt::AltModifier);
    const QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->objectName(), QStringLiteral("File"));
    ClosePopups();
    // The file contents stay as they are: the mode line and the name's mark are data.
    EXPECT_EQ(ModeLineBytes(), "Mode: Quake III: Arena");
}

// The menus' items whose access letter another item of the same menu has too: QMenu then
// only moves between them, and the letter runs no command.
QStringList SharedAccessLetters(const QWidget& window) {
    QStringList shared;
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        QHash<QChar, QString> taken;
        for (const QAction* action : menu->actions()) {
            const QString text = action->text();
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            if (action->isSeparator() || mark < 0 || mark + 1 >= text.size()) {
                continue;
            }
            const QChar letter = text.at(mark + 1).toLower();
            if (taken.contains(letter)) {
                shared << menu->objectName() + QStringLiteral(": ") + taken.value(letter) +
                              QStringLiteral(" / ") + text;
            }
            taken.insert(letter, text);
        }
    }
    return shared;
}

TEST_F(WindowFixture, NoTwoItemsOfAMenuShareAnAccessLetter) {
    // The original's own captions share two letters; they stay as it had them.
    EXPECT_EQ(SharedAccessLetters(*window_).join(QLatin1Char('\n')).toStdString(),
              "File: &Export name as Bitmap / &Exit\n"
              "About: &Glyphwick Homepage / &GameSpy\u00AE Homepage");
}

TEST_F(GermanWindowTest, NoTwoItemsOfAMenuShareAnAccessLetter) {
    ASSERT_TRUE(german_->Loaded());
    EXPECT_EQ(SharedAccessLetters(*window_).join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(GermanWindowTest, AskedQuestionsAreGerman) {
    services_.QueueAnswer(MessageAnswer::kNo);
    Action(QStringLiteral("Exit"))->trigger();
    ASSERT_EQ(services_.messages.size(), 1u);
    EXPECT_EQ(services_.messages.front().title, QStringLiteral("Beenden?"));
    EXPECT_EQ(services_.messages.front().text,
              QStringLiteral("Wollen Sie das Programm wirklich beenden?"));
}

// German words are longer: every caption still fits its fixed box, at the same font size as
// the English window (the window shrinks its font when a caption does not fit).
TEST_F(GermanWindowTest, EveryCaptionFitsItsBoxAtTheEnglishFontSize) {
    const int german_pixels = window_->font().pixelSize();
    german_.reset();
    int english_pixels = 0;
    {
        MainWindow english(editor_, *modes_, *output_, services_);
        english.StartUp();
        english_pixels = english.font().pixelSize();
    }
    EXPECT_EQ(german_pixels, english_pixels);
    // Measured at the English size, so that a failure names the caption that is too long.
    QFont font = window_->font();
    font.setPixelSize(english_pixels);
    window_->setFont(font);
    const QFontMetrics metrics(font);

    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QString text = label->objectName() == QStringLiteral("Label3")
                                 ? QStringLiteral("Zeichen Nr.: 256")
                                 : label->text();
        EXPECT_LE(metrics.horizontalAdvance(text), label->width());
    }
    for (const QPushButton* button : window_->findChildren<QPushButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        // The window keeps a few pixels of the button's face on each side of its caption.
        EXPECT_LE(metrics.horizontalAdvance(button->text()), button->width() - 6);
    }
    for (const QCheckBox* box : window_->findChildren<QCheckBox*>()) {
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_LE(box->sizeHint().width(), box->width());
    }
    for (const CaptionFrame* frame : window_->findChildren<CaptionFrame*>()) {
        SCOPED_TRACE(frame->Caption().toStdString());
        EXPECT_LE(metrics.horizontalAdvance(frame->Caption()), frame->CaptionRoom());
    }
    const auto* strip = Find<MenuStrip>(QStringLiteral("Picture7"));
    for (int part = 0; part < MenuStrip::kItemCount; ++part) {
        const int item = MenuStrip::ItemInPlace(part);
        SCOPED_TRACE(strip->PartName(part).toStdString());
        EXPECT_LE(metrics.horizontalAdvance(strip->PartName(part)),
                  MenuStrip::CaptionRoom(item).width());
    }
}

// Paste tells how many glyphs found no room, in the words for that number.
TEST_F(WindowFixture, PasteCountsTheGlyphsItLeftOutInEachLanguage) {
    const struct {
        bool german;
        int first_slot;  // "abcde" pasted from here: 26 - first_slot glyphs fit
        const char* told;
    } cases[] = {
        {false, 22, "The name had no room for the last glyph of the pasted text; it was left out."},
        {false, 23,
         "The name had no room for the last 2 glyphs of the pasted text; they were left out."},
        {true, 22,
         "Für das letzte Zeichen des eingefügten Texts war im Namen kein Platz; es wurde "
         "weggelassen."},
        {true, 23,
         "Für die letzten 2 Zeichen des eingefügten Texts war im Namen kein Platz; sie wurden "
         "weggelassen."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        std::optional<Translations> german;
        if (c.german) {
            german.emplace(kGerman);
        }
        services_.messages.clear();
        editor_.NewName();
        editor_.SelectSlot(c.first_slot);
        services_.clipboard.push_back(QStringLiteral("abcde"));
        Find<QAction>(QStringLiteral("Paste"))->trigger();
        EXPECT_EQ(services_.MessageTexts(), std::vector<QString>{QString::fromUtf8(c.told)});
    }
}

}  // namespace
}  // namespace glyphwick::testing
