#include "window/MainWindow.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "check/NameCheck.h"
#include "editor/NameEditor.h"
#include "editor/NameHistory.h"
#include "editor/PreviewStrip.h"
#include "editor/Twips.h"
#include "games/ModeCatalog.h"
#include "modes/GameModes.h"
#include "names/NameOpener.h"
#include "names/NameTyping.h"
#include "output/OutputCommands.h"
#include "platform/Services.h"
#include "window/AccessiblePaintedWidget.h"
#include "window/CaptionFrame.h"
#include "window/CharacterMap.h"
#include "window/ClassicPalette.h"
#include "window/ColorList.h"
#include "window/MenuStrip.h"
#include "window/NameCheckLine.h"
#include "window/NamePreview.h"
#include "window/OutputBox.h"
#include "window/PixelView.h"
#include "window/PopupMenus.h"

namespace glyphwick {

namespace {

const QColor kLightGrey(192, 192, 192);
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kDimmedYellow(110, 110, 60);

// The name check's line, under the mode line and spaced from it as the mode line is from the
// Source frame; it adds its height to the window.
constexpr int kNameCheckTopTwips = 6300 + 288 + 48;
constexpr int kNameCheckHeightTwips = 288;

// The layout's right and bottom edges (the menu strip's right, the name check's bottom) and
// the margin kept beyond them, in twips.
constexpr int kLayoutRightTwips = 120 + 6372;
constexpr int kLayoutBottomTwips = kNameCheckTopTwips + kNameCheckHeightTwips;
constexpr int kMarginTwips = 120;

// The original's 8-point sans serif is 11 pixels high; smaller only where a caption would
// not fit its box.
constexpr int kLargestFontPixels = 11;
constexpr int kSmallestFontPixels = 8;

template <typename W>
W* Place(W* widget, const QString& name, const QRect& geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

void SetColours(QWidget* widget, QPalette::ColorRole background_role, const QColor& background,
                QPalette::ColorRole text_role, const QColor& text) {
    QPalette colours = widget->palette();
    colours.setColor(background_role, background);
    colours.setColor(text_role, text);
    widget->setPalette(colours);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption,
                  const QRect& geometry, const QColor& text) {
    auto* label = Place(new QLabel(caption, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(label, QPalette::Window, Qt::transparent, QPalette::WindowText, text);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& geometry, const QColor& face) {
    auto* button = Place(new QPushButton(caption, parent), name, geometry);
    SetColours(button, QPalette::Button, face, QPalette::ButtonText, kBlack);
    button->setAutoDefault(false);
    return button;
}

OutputBox* MakeOutputBox(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* box = Place(new OutputBox(parent), name, geometry);
    SetColours(box, QPalette::Base, kLightGrey, QPalette::Text, kBlack);
    return box;
}

}  // namespace

MainWindow::MainWindow(NameEditor& editor, GameModes& modes, OutputCommands& output,
                       Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      editor_(editor),
      modes_(modes),
      output_(output),
      services_(services) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Glyphwick G2 v4.26"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/glyphwick/icon-16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/glyphwick/icon-32.png"), QSize(32, 32));
    setWindowIcon(icon);
    // Every child inherits the fixed scheme, so no desktop colour reaches the window.
    setPalette(ClassicPalette());
    SetColours(this, QPalette::Window, kLightGrey, QPalette::WindowText, kBlack);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setAcceptDrops(true);
    // Screen readers see the painted menu items, map cells and name slots one by one.
    AccessiblePaintedWidget::InstallFactory();

    typing_ = std::make_unique<NameTyping>(editor_, modes_);
    history_ = std::make_unique<NameHistory>(editor_);
    opener_ = std::make_unique<NameOpener>(editor_, modes_, *typing_, services_,
                                           output_.Settings().game_config_dirs);
    opener_->SetDialogFolders(output_.Folders());

    menus_ = new PopupMenus(this);
    BuildControls();
    FitFont();
    BuildTypingControls();
    setFixedSize(TwipsToPixels(kLayoutRightTwips + kMarginTwips),
                 TwipsToPixels(kLayoutBottomTwips + kMarginTwips));
    ConnectControls();
    ConnectMenus();
    ConnectOutput();
    ConnectKeys();
    ConnectEditing();
}

MainWindow::~MainWindow() = default;

// Siblings are created bottom of the stack first: a later sibling lies above an earlier one.
void MainWindow::BuildControls() {
    character_frame_ =
        Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Character Map"),
                               kLightGrey, kBlack, this),
              QStringLiteral("Frame2"), TwipRect(120, 360, 4092, 4212));
    map_source_ = Place(new PixelView(1, character_frame_), QStringLiteral("CharMapSRC"),
                        TwipRect(120, 240, 3900, 3900));
    map_source_->hide();
    map_ = Place(new CharacterMap(character_frame_), QStringLiteral("CharMapBG"),
                 TwipRect(120, 240, 3900, 3900));

    BuildToolBar();

    preview_frame_ =
        Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "WYSIWYG Name Preview"),
                               kLightGrey, kBlack, this),
              QStringLiteral("Frame1"), TwipRect(120, 4680, 6372, 732));
    preview_ = Place(new NamePreview(editor_, preview_frame_), QStringLiteral("Picture3"),
                     TwipRect(120, 240, 6132, 396));

    strip_ = Place(new MenuStrip(this), QStringLiteral("Picture7"), TwipRect(120, 0, 6372, 372));

    BuildSourceFrame();

    mode_line_box_ = MakeOutputBox(this, QStringLiteral("Text4"), TwipRect(120, 6300, 6372, 288));
    mode_line_box_->SetBytes("Mode:");
    name_check_ = Place(new NameCheckLine(this), QStringLiteral("NameCheck"),
                        TwipRect(120, kNameCheckTopTwips, 6372, kNameCheckHeightTwips));

    // Names for screen readers; the painted controls have no text of their own.
    strip_->setAccessibleName(QCoreApplication::translate("MainWindow", "Menu strip"));
    map_->setAccessibleName(QCoreApplication::translate("MainWindow", "Character map"));
    preview_->setAccessibleName(QCoreApplication::translate("MainWindow", "Name preview"));
    raw_source_box_->setAccessibleName(
        QCoreApplication::translate("MainWindow", "Raw source code"));
    command_line_box_->setAccessibleName(QCoreApplication::translate("MainWindow", "Command line"));
    copy_raw_button_->setAccessibleName(
        QCoreApplication::translate("MainWindow", "Copy raw source code"));
    copy_command_button_->setAccessibleName(
        QCoreApplication::translate("MainWindow", "Copy command line"));
    mode_line_box_->setAccessibleName(QCoreApplication::translate("MainWindow", "Mode"));
    colour_list_->setAccessibleName(
        QCoreApplication::translate("MainWindow", "Quake III Arena colours"));
    regular_view_->setAccessibleName(QCoreApplication::translate("MainWindow", "Regular view"));
    enlarged_view_->setAccessibleName(QCoreApplication::translate("MainWindow", "Enlarged view"));

    setTabOrder(map_, preview_);
    setTabOrder(preview_, delete_button_);
    setTabOrder(delete_button_, colour_list_);
    setTabOrder(colour_list_, raw_source_box_);
    setTabOrder(raw_source_box_, copy_raw_button_);
    setTabOrder(copy_raw_button_, command_line_box_);
    setTabOrder(command_line_box_, copy_command_button_);
    setTabOrder(copy_command_button_, mode_line_box_);
    setTabOrder(mode_line_box_, name_check_);
}

void MainWindow::BuildToolBar() {
    tool_frame_ = Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Tool bar"),
                                         kLightGrey, kBlack, this),
                        QStringLiteral("Frame3"), TwipRect(4320, 360, 2172, 4212));
    tool_panel_ =
        Place(new QWidget(tool_frame_), QStringLiteral("Picture1"), TwipRect(120, 240, 1932, 3852));
    SetColours(tool_panel_, QPalette::Window, kBlack, QPalette::WindowText, kYellow);
    tool_panel_->setAutoFillBackground(true);

    auto* logo =
        Place(new QLabel(tool_panel_), QStringLiteral("Image4"), TwipRect(120, 120, 1632, 372));
    logo->setPixmap(QPixmap(QStringLiteral(":/glyphwick/logo.png")));
    logo->setScaledContents(true);
    logo->setAccessibleName(QStringLiteral("Glyphwick G2"));

    auto* view_frame = Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "CharView"),
                                              kBlack, kYellow, tool_panel_),
                             QStringLiteral("Frame4"), TwipRect(20, 600, 1812, 1332));
    MakeLabel(view_frame, QStringLiteral("Label1"),
              QCoreApplication::translate("MainWindow", "Regular View:"),
              TwipRect(120, 240, 1332, 252), kYellow);
    MakeLabel(view_frame, QStringLiteral("Label2"),
              QCoreApplication::translate("MainWindow", "Enlarged View:"),
              TwipRect(120, 600, 1092, 252), kYellow);
    char_number_ = MakeLabel(view_frame, QStringLiteral("Label3"),
                             QCoreApplication::translate("MainWindow", "Char Number:"),
                             TwipRect(120, 1080, 1692, 252), kYellow);
    regular_view_ = Place(new PixelView(1, view_frame), QStringLiteral("RegViewChar"),
                          TwipRect(1440, 240, 252, 252));
    enlarged_view_ = Place(new PixelView(2, view_frame), QStringLiteral("Picture2"),
                           TwipRect(1200, 600, 492, 492));

    auto* colour_frame =
        Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Quake3: Arena Colors"),
                               kBlack, kYellow, tool_panel_),
              QStringLiteral("Frame5"), TwipRect(0, 2640, 1812, 1100));
    colour_list_ =
        Place(new ColorList(colour_frame), QStringLiteral("List1"), TwipRect(60, 240, 1700, 816));
    SetColours(colour_list_, QPalette::Base, kBlack, QPalette::Text, kYellow);
    for (const ColorEntry& entry : kColorList) {
        colour_list_->addItem(
            QCoreApplication::translate("ColorList", std::string(entry.name).c_str()));
    }

    auto* controls_frame =
        Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Controls"), kBlack,
                               kYellow, tool_panel_),
              QStringLiteral("Frame6"), TwipRect(24, 2040, 1812, 600));
    delete_button_ = MakeButton(controls_frame, QStringLiteral("Command1"),
                                QCoreApplication::translate("MainWindow", "Delete Character"),
                                TwipRect(120, 240, 1572, 252), kLightGrey);
}

void MainWindow::BuildSourceFrame() {
    source_frame_ = Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Source"),
                                           kLightGrey, kBlack, this),
                          QStringLiteral("Frame7"), TwipRect(120, 5424, 6372, 828));
    MakeLabel(source_frame_, QStringLiteral("Label5"),
              QCoreApplication::translate("MainWindow", "Raw Source Code--->"),
              TwipRect(120, 240, 1572, 252), kBlack);
    MakeLabel(source_frame_, QStringLiteral("Label6"),
              QCoreApplication::translate("MainWindow", "Command Line------->"),
              TwipRect(120, 480, 1572, 252), kBlack);
    raw_source_box_ =
        MakeOutputBox(source_frame_, QStringLiteral("Text2"), TwipRect(1680, 180, 4092, 288));
    command_line_box_ =
        MakeOutputBox(source_frame_, QStringLiteral("Text3"), TwipRect(1680, 480, 4092, 288));
    const QColor window_colour = palette().color(QPalette::Base);
    copy_raw_button_ = MakeButton(source_frame_, QStringLiteral("Command2"),
                                  QCoreApplication::translate("MainWindow", "Copy"),
                                  TwipRect(5820, 180, 475, 252), window_colour);
    copy_command_button_ = MakeButton(source_frame_, QStringLiteral("Command3"),
                                      QCoreApplication::translate("MainWindow", "Copy"),
                                      TwipRect(5820, 480, 475, 252), window_colour);
}

template <typename Operation>
void MainWindow::Run(Operation operation) {
    ShowTypingHint(QString());
    operation();
    Refresh();
}

template <typename Operation>
void MainWindow::Change(const QString& step, Operation operation) {
    Run([&] {
        // A `^` typed and then left for another command is not a colour code any more.
        typing_->CancelCaret();
        history_->Record(step, operation);
    });
}

void MainWindow::ConnectControls() {
    connect(map_, &CharacterMap::CellClicked, this, [this](int n) {
        Change(QStringLiteral("Place Glyph"), [&] { editor_.ClickCell(n); });
    });
    connect(map_, &CharacterMap::CellHovered, this, &MainWindow::HoverCell);
    // A selection is no step of its own: the change after it takes it back with it.
    connect(preview_, &NamePreview::SlotClicked, this, [this](int slot) {
        Run([&] {
            typing_->CancelCaret();
            editor_.SelectSlot(slot);
        });
    });
    connect(delete_button_, &QPushButton::clicked, this, [this] {
        Change(QStringLiteral("Delete Character"), [&] { editor_.DeleteCharacter(); });
    });
    connect(colour_list_, &ColorList::ColorChosen, this, [this](int row) {
        Change(QStringLiteral("Colour"), [&] { modes_.ChooseColor(row); });
    });
    connect(strip_, &MenuStrip::ItemClicked, this, &MainWindow::PopUpMenu);
    connect(strip_, &MenuStrip::BackgroundHovered, this, &MainWindow::ClearHover);
    for (CaptionFrame* frame : {character_frame_, tool_frame_}) {
        frame->setMouseTracking(true);
        connect(frame, &CaptionFrame::PointerMoved, this, &MainWindow::ClearHover);
    }
}

void MainWindow::ConnectMenus() {
    connect(menus_->Action(QStringLiteral("NewName")), &QAction::triggered, this,
            [this] { Change(QStringLiteral("New Name"), [&] { editor_.NewName(); }); });
    connect(menus_->Action(QStringLiteral("OpenName")), &QAction::triggered, this, [this] {
        std::optional<NameTyping::Outcome> opened;
        Change(QStringLiteral("Open Name"), [&] { opened = opener_->OpenName(); });
        if (opened) {
            SelectColourRow(opened->colour_row);
        }
    });
    connect(menus_->Action(QStringLiteral("Exit")), &QAction::triggered, this,
            &MainWindow::AskExit);
    for (const ModeItemInfo& info : kModeItems) {
        const ModeItem item = info.item;
        connect(menus_->ModeAction(item), &QAction::triggered, this, [this, item] {
            Change(QStringLiteral("Game Mode"), [&] { modes_.Choose(item); });
        });
    }
    connect(menus_->Action(QStringLiteral("GameFolder")), &QAction::triggered, this,
            [this] { Run([&] { modes_.ChooseGameFolder(); }); });
    connect(menus_->Action(QStringLiteral("GameFont")), &QAction::triggered, this,
            [this] { Run([&] { modes_.UseGameFont(true); }); });
    connect(menus_->Action(QStringLiteral("BuiltInArt")), &QAction::triggered, this,
            [this] { Run([&] { modes_.UseGameFont(false); }); });
}

void MainWindow::ConnectOutput() {
    const auto run_on = [this](auto* sender, auto signal, auto command) {
        connect(sender, signal, this, [this, command] { Run(command); });
    };
    const auto item = [this](const char* name) {
        return menus_->Action(QString::fromLatin1(name));
    };
    OutputCommands& out = output_;
    run_on(item("SaveName"), &QAction::triggered, [&out] { out.SaveName(); });
    run_on(item("exportasbitmap"), &QAction::triggered,
           [this] { output_.ExportBitmap(PreviewImage(), ButtonFaceColour()); });
    run_on(item("saveingamespy"), &QAction::triggered, [&out] { out.SaveNameInGameSpy(); });
    run_on(item("AboutHelp"), &QAction::triggered, [&out] { out.About(); });
    run_on(item("EmailMe"), &QAction::triggered, [&out] { out.EmailMe(); });
    run_on(item("HelpMe"), &QAction::triggered, [&out] { out.HelpMe(); });
    run_on(item("GotoHomepage"), &QAction::triggered, [&out] { out.GotoHomepage(); });
    run_on(item("gshomepage"), &QAction::triggered, [&out] { out.GameSpyHomepage(); });
    run_on(item("OpenConfigInNotepad"), &QAction::triggered, [&out] { out.OpenConfigInNotepad(); });
    run_on(item("OpenGWKINNotepad"), &QAction::triggered, [&out] { out.OpenNameInNotepad(); });
    run_on(copy_raw_button_, &QPushButton::clicked, [&out] { out.CopyRawSource(); });
    run_on(copy_command_button_, &QPushButton::clicked, [&out] { out.CopyCommandLine(); });
    connect(name_check_, &NameCheckLine::DetailsRequested, this, &MainWindow::ShowNameCheck);
}

void MainWindow::ConnectKeys() {
    // Beyond the original: the access letters of the strip open their menus, and the usual
    // shortcuts run the commands they name everywhere.
    // The letters follow the captions, so a translation brings its own.
    // (QKeySequence::mnemonic would give none on macOS, where the original keys worked.)
    for (int item = 0; item < MenuStrip::kItemCount; ++item) {
        const QString caption = MenuStrip::Captions()[static_cast<std::size_t>(item)];
        const qsizetype mark = caption.indexOf(QLatin1Char('&'));
        if (mark < 0 || mark + 1 >= caption.size()) {
            continue;
        }
        auto* shortcut = new QShortcut(
            QKeySequence(QStringLiteral("Alt+") + caption.at(mark + 1).toUpper()), this);
        connect(shortcut, &QShortcut::activated, this, [this, item] {
            strip_->ShowHoverFrame(item);
            PopUpMenu(item, strip_->mapToGlobal(MenuStrip::HotspotRect(item).bottomLeft()));
        });
    }
    auto* delete_key = new QShortcut(QKeySequence::Delete, this);
    connect(delete_key, &QShortcut::activated, delete_button_, &QPushButton::click);

    const std::pair<const char*, QKeySequence> item_keys[] = {
        {"NewName", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"OpenName", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"SaveName", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"HelpMe", QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [name, keys] : item_keys) {
        QAction* action = menus_->Action(QString::fromLatin1(name));
        action->setShortcut(keys);
        // Shortcuts of a hidden pop-up menu only fire for a widget they are added to.
        addAction(action);
    }
}

bool MainWindow::CaptionsFit(const QFont& font) const {
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& text, const QSize& room) {
        return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
    };
    for (const QLabel* label : findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && !fits(label->text(), label->size())) {
            return false;
        }
    }
    if (!fits(QCoreApplication::translate("MainWindow", "Char Number: %1").arg(256),
              char_number_->size())) {
        return false;
    }
    for (const QPushButton* button : findChildren<QPushButton*>()) {
        // A button keeps a few pixels of its face on each side of the caption.
        if (!fits(button->text(), button->size() - QSize(6, 0))) {
            return false;
        }
    }
    for (const CaptionFrame* frame : findChildren<CaptionFrame*>()) {
        if (metrics.horizontalAdvance(frame->Caption()) > frame->CaptionRoom()) {
            return false;
        }
    }
    for (int item = 0; item < MenuStrip::kItemCount; ++item) {
        QString caption = MenuStrip::Captions()[static_cast<std::size_t>(item)];
        if (!fits(caption.remove(QLatin1Char('&')), MenuStrip::CaptionRoom(item).size())) {
            return false;
        }
    }
    return true;
}

void MainWindow::FitFont() {
    QFont font = this->font();
    for (int pixels = kLargestFontPixels; pixels >= kSmallestFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (CaptionsFit(font)) {
            break;
        }
    }
    setFont(font);
}

void MainWindow::CentreOnScreen() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + area.width() / 2 - outer.width() / 2,
         area.y() + area.height() / 2 - outer.height() / 2);
}

void MainWindow::StartUp(bool restore_last) {
    CentreOnScreen();
    modes_.StartUp();
    if (restore_last) {
        modes_.RestoreLast();
    }
    // Without the last run's mode the start mode only stands in for the one the caller asks
    // for next; keeping it would overwrite the remembered colour.
    remember_ = restore_last;
    Refresh();
    // The list holds the mode's colours only once refreshed; white is the start colour, shown
    // unselected.
    if (restore_last && modes_.ColorListEnabled() && editor_.Mode().color_code != "^7") {
        SelectColourRow(modes_.RowOfCode(editor_.Mode().color_code));
    }
    remember_ = true;
    map_->setFocus();
}

void MainWindow::Refresh() {
    if (remember_) {
        modes_.RememberCurrent();
    }
    raw_source_box_->SetBytes(editor_.RawSourceText());
    command_line_box_->SetBytes(editor_.CommandLineText());
    mode_line_box_->SetBytes(modes_.ModeLine());
    RefreshColourRows();
    const bool colours_on = modes_.ColorListEnabled();
    if (colour_list_->isEnabled() != colours_on) {
        colour_list_->setEnabled(colours_on);
        // The style draws a disabled list like an enabled one on this black panel.
        for (int row = 0; row < colour_list_->count(); ++row) {
            colour_list_->item(row)->setForeground(colours_on ? kYellow : kDimmedYellow);
        }
    }
    undo_action_->setEnabled(history_->CanUndo());
    redo_action_->setEnabled(history_->CanRedo());
    alternate_box_->setEnabled(typing_->AlternateAvailable());
    menus_->Action(QStringLiteral("SaveName"))->setEnabled(modes_.SaveNameEnabled());
    menus_->Action(QStringLiteral("saveingamespy"))->setEnabled(modes_.GameSpyEnabled());
    // The game's font can stand in only for the art of a game (not a MOD bitmap or the
    // generic art); the checked item tells which the map shows.
    const bool game_art = modes_.ArtFamily().has_value();
    for (const char* name : {"GameFolder", "GameFont", "BuiltInArt"}) {
        menus_->Action(QString::fromLatin1(name))->setEnabled(game_art);
    }
    menus_->Action(QStringLiteral("GameFont"))->setChecked(game_art && modes_.ShowsGameFont());
    menus_->Action(QStringLiteral("BuiltInArt"))->setChecked(game_art && !modes_.ShowsGameFont());
    const QImage& surface = editor_.Mode().charset.Surface();
    map_->SetCharset(surface);
    map_->SetCellTexts(editor_.Mode().glyph_table);
    map_source_->SetImage(surface);
    RefreshNameCheck();
    preview_->update();
}

// The colour list shows the colours of the mode's game; rebuilt only when they change.
void MainWindow::RefreshColourRows() {
    std::vector<GameModes::ColourRow> rows = modes_.ColourRows();
    const bool swatches = modes_.ColourSwatches();
    const auto same = [](const GameModes::ColourRow& a, const GameModes::ColourRow& b) {
        return a.name == b.name && a.code == b.code && a.rgb == b.rgb && a.picker == b.picker;
    };
    if (swatches == colour_swatches_ &&
        std::equal(rows.begin(), rows.end(), colour_rows_.begin(), colour_rows_.end(), same)) {
        return;
    }
    colour_list_->clear();
    const QColor text = colour_list_->isEnabled() ? kYellow : kDimmedYellow;
    for (const GameModes::ColourRow& row : rows) {
        auto* item = new QListWidgetItem(row.name, colour_list_);
        item->setForeground(text);
        if (swatches && !row.picker) {
            // A grey frame, so the black swatch shows on the black list.
            QPixmap swatch(12, 12);
            swatch.fill(QColor::fromRgb(static_cast<QRgb>(row.rgb)));
            QPainter frame(&swatch);
            frame.setPen(kDimmedYellow);
            frame.drawRect(0, 0, swatch.width() - 1, swatch.height() - 1);
            frame.end();
            item->setIcon(QIcon(swatch));
            item->setToolTip(
                QString::fromLatin1(row.code.data(), static_cast<qsizetype>(row.code.size())));
        }
    }
    colour_rows_ = std::move(rows);
    colour_swatches_ = swatches;
}

void MainWindow::RefreshNameCheck() {
    const NameCheck check = NameCheck::Run(editor_);
    name_check_->Show(check);
    std::vector<NamePreview::Mark> marks;
    marks.reserve(check.Findings().size());
    for (const NameFinding& finding : check.Findings()) {
        marks.push_back({finding.glyphs, finding.severity == Severity::kError, Describe(finding)});
    }
    preview_->SetMarks(std::move(marks));
}

void MainWindow::ShowNameCheck() {
    if (name_check_->Details().isEmpty()) {
        return;
    }
    MessageRequest request;
    request.title = QCoreApplication::translate("MainWindow", "Name check");
    request.text = name_check_->Details();
    request.text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    request.icon = name_check_->HasErrors() ? MessageIcon::kWarning : MessageIcon::kInformation;
    services_.ShowMessage(request);
}

void MainWindow::HoverCell(int n) {
    char_number_->setText(QCoreApplication::translate("MainWindow", "Char Number: %1").arg(n + 1));
    map_->ShowHoverFrame(n);
    const QImage glyph = editor_.Mode().charset.Glyph(CharsetBitmap::CellOrigin(n));
    regular_view_->SetImage(glyph);
    enlarged_view_->SetImage(glyph);
}

void MainWindow::ClearHover() {
    map_->HideHoverFrame();
    strip_->HideHoverFrame();
    regular_view_->SetImage(QImage());
    enlarged_view_->SetImage(QImage());
    char_number_->setText(QCoreApplication::translate("MainWindow", "Char Number:"));
}

void MainWindow::PopUpMenu(int item, QPoint global_position) {
    QMenu* menu = menus_->MenuOfItem(item);
    if (menu == nullptr) {
        services_.ShowText(QCoreApplication::translate("MainWindow", "Unknown Menu."));
        return;
    }
    menu->popup(global_position);
}

void MainWindow::AskExit() {
    MessageRequest request;
    request.text = QCoreApplication::translate("MainWindow", "Are you sure you want to exit?");
    request.title = QCoreApplication::translate("MainWindow", "Exit?");
    request.buttons = MessageButtons::kYesNo;
    request.icon = MessageIcon::kQuestion;
    request.default_button = 1;
    if (services_.ShowMessage(request) == MessageAnswer::kYes) {
        emit QuitRequested();
    }
}

QImage MainWindow::PreviewImage() const {
    return preview_->Strip();
}

QColor MainWindow::ButtonFaceColour() const {
    return palette().color(QPalette::Button);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame's size is known only once the window exists on screen; centre the whole
    // window, frame included, now that it is.
    if (!shown_before_) {
        shown_before_ = true;
        CentreOnScreen();
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    ClearHover();
    event->accept();
}

void MainWindow::BuildTypingControls() {
    // In the preview frame's caption band, right-aligned: the alternate-half toggle and, left
    // of it, a short hint after a key that did nothing.
    const int band = TwipsToPixels(240);
    const int right = preview_frame_->width() - CaptionFrame::kCaptionLeft;
    alternate_box_ = new QCheckBox(QCoreApplication::translate("MainWindow", "Coloured half (Ins)"),
                                   preview_frame_);
    alternate_box_->setObjectName(QStringLiteral("AlternateHalf"));
    alternate_box_->setToolTip(QCoreApplication::translate(
        "MainWindow", "Typed letters place the coloured copies of the glyphs (cell + 128)"));
    // Insert toggles it from anywhere; the tab order stays the window's.
    alternate_box_->setFocusPolicy(Qt::NoFocus);
    SetColours(alternate_box_, QPalette::Window, kLightGrey, QPalette::WindowText, kBlack);
    // Filled like the frame's caption, so the frame's line does not run through it.
    alternate_box_->setBackgroundRole(QPalette::Window);
    alternate_box_->setAutoFillBackground(true);
    const int box_width = alternate_box_->sizeHint().width() + 2;
    alternate_box_->setGeometry(right - box_width, 0, box_width, band);

    typing_hint_ = MakeLabel(preview_frame_, QStringLiteral("TypingHint"), QString(),
                             QRect(right - box_width, 0, 0, band), kBlack);
    SetColours(typing_hint_, QPalette::Window, kLightGrey, QPalette::WindowText, kBlack);
    typing_hint_->setAutoFillBackground(true);
    typing_hint_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    typing_hint_->hide();
    // A file dropped on the read-only boxes reaches the window too.
    for (OutputBox* box : findChildren<OutputBox*>()) {
        box->setAcceptDrops(false);
    }
    alternate_box_->setAccessibleName(
        QCoreApplication::translate("MainWindow", "Type the coloured half"));
    typing_hint_->setAccessibleName(QCoreApplication::translate("MainWindow", "Typing hint"));
}

void MainWindow::ConnectEditing() {
    const auto make_action = [this](const QString& name, const QString& caption,
                                    const QList<QKeySequence>& keys) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        addAction(action);
        return action;
    };
    undo_action_ =
        make_action(QStringLiteral("Undo"), QCoreApplication::translate("MainWindow", "&Undo"),
                    {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo_action_ = make_action(
        QStringLiteral("Redo"), QCoreApplication::translate("MainWindow", "&Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QList<QKeySequence> paste_keys = QKeySequence::keyBindings(QKeySequence::Paste);
    if (!paste_keys.contains(QKeySequence(Qt::CTRL | Qt::Key_V))) {
        paste_keys.prepend(QKeySequence(Qt::CTRL | Qt::Key_V));
    }
    paste_action_ = make_action(QStringLiteral("Paste"),
                                QCoreApplication::translate("MainWindow", "&Paste"), paste_keys);
    undo_action_->setEnabled(false);
    redo_action_->setEnabled(false);
    connect(undo_action_, &QAction::triggered, this, &MainWindow::Undo);
    connect(redo_action_, &QAction::triggered, this, &MainWindow::Redo);
    connect(paste_action_, &QAction::triggered, this, &MainWindow::Paste);

    preview_menu_ = new QMenu(this);
    preview_menu_->setObjectName(QStringLiteral("PreviewMenu"));
    preview_menu_->addAction(undo_action_);
    preview_menu_->addAction(redo_action_);
    preview_menu_->addSeparator();
    preview_menu_->addAction(paste_action_);
    preview_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(preview_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { preview_menu_->popup(preview_->mapToGlobal(at)); });

    connect(alternate_box_, &QCheckBox::toggled, this, [this](bool on) {
        typing_->SetAlternate(on);
        // The next key should type, wherever the pointer left the focus.
        typing_hint_->hide();
    });
}

void MainWindow::ShowTypingHint(const QString& hint) {
    typing_hint_->setText(hint);
    if (hint.isEmpty()) {
        typing_hint_->hide();
        return;
    }
    const int width = typing_hint_->fontMetrics().horizontalAdvance(hint) + 6;
    const int right = alternate_box_->x() - 4;
    typing_hint_->setGeometry(right - width, 0, width, alternate_box_->height());
    typing_hint_->show();
}

void MainWindow::SelectColourRow(std::optional<int> row) {
    if (row && *row >= 0 && *row < colour_list_->count()) {
        colour_list_->setCurrentRow(*row);
    }
}

bool MainWindow::TextBoxHasFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return qobject_cast<const QLineEdit*>(focus) != nullptr ||
           qobject_cast<const QTextEdit*>(focus) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(focus) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(focus) != nullptr;
}

namespace {

// Modifiers a typed character may come with: none (Shift aside), AltGr as Windows reports
// it (Ctrl+Alt), and on macOS Option, which types characters there. Ctrl or Alt alone are
// the commands' keys.
bool TypesText(Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::NoModifier || held == (Qt::ControlModifier | Qt::AltModifier)) {
        return true;
    }
#ifdef Q_OS_MACOS
    return held == Qt::AltModifier;
#else
    return false;
#endif
}

bool Printable(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const QList<uint> codes = text.toUcs4();
    return std::all_of(codes.begin(), codes.end(), [](uint code) { return QChar::isPrint(code); });
}

}  // namespace

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (TextBoxHasFocus()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool plain =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier |
                               Qt::ShiftModifier)) == Qt::NoModifier;
    if (event->key() == Qt::Key_Backspace && plain) {
        bool done = false;
        // Not through Change: Backspace takes back a `^` still waiting for its digit.
        Run([&] {
            history_->Record(QStringLiteral("Backspace"), [&] { done = typing_->Backspace(); });
        });
        if (!done) {
            QApplication::beep();
            ShowTypingHint(QCoreApplication::translate("MainWindow", "No glyph before the cursor"));
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Insert && plain) {
        if (typing_->AlternateAvailable()) {
            alternate_box_->toggle();
        } else {
            QApplication::beep();
            ShowTypingHint(
                QCoreApplication::translate("MainWindow", "This mode has no coloured half"));
        }
        event->accept();
        return;
    }
    if (TypesText(event->modifiers()) && Printable(event->text())) {
        TypeText(event->text());
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::TypeText(const QString& text) {
    NameTyping::Outcome outcome;
    Run([&] {
        history_->Record(QStringLiteral("Typing"), [&] { outcome = typing_->Type(text); });
    });
    SelectColourRow(outcome.colour_row);
    if (outcome.refused > 0) {
        QApplication::beep();
        ShowTypingHint(
            QCoreApplication::translate("MainWindow", "No glyph for \u201C%1\u201D in this mode")
                .arg(text));
    } else if (typing_->CaretPending()) {
        ShowTypingHint(
            QCoreApplication::translate("MainWindow", "^ and a digit 0–7 choose the colour"));
    }
}

void MainWindow::Paste() {
    const QString text = services_.ClipboardText();
    if (text.isEmpty()) {
        QApplication::beep();
        ShowTypingHint(QCoreApplication::translate("MainWindow", "The clipboard holds no text"));
        return;
    }
    NameTyping::Outcome outcome;
    Change(QStringLiteral("Paste"), [&] { outcome = typing_->Paste(text); });
    SelectColourRow(outcome.colour_row);
    QStringList told;
    if (outcome.dropped > 0) {
        told << QCoreApplication::translate(
                    "MainWindow",
                    "The name had no room for the last %1 glyph(s) of the pasted "
                    "text; they were left out.")
                    .arg(outcome.dropped);
    }
    if (outcome.refused > 0) {
        told << QCoreApplication::translate(
                    "MainWindow",
                    "%1 character(s) of the pasted text have no glyph in this mode "
                    "and were left out.")
                    .arg(outcome.refused);
    }
    if (!told.isEmpty()) {
        services_.ShowText(told.join(QLatin1Char('\r')));
    }
}

void MainWindow::Undo() {
    Run([&] {
        typing_->CancelCaret();
        history_->Undo();
    });
}

void MainWindow::Redo() {
    Run([&] {
        typing_->CancelCaret();
        history_->Redo();
    });
}

bool MainWindow::OpenNameFile(const QString& path) {
    std::optional<NameTyping::Outcome> opened;
    Change(QStringLiteral("Open Name"), [&] { opened = opener_->OpenFile(path); });
    if (opened) {
        SelectColourRow(opened->colour_row);
    }
    return opened.has_value();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime != nullptr && mime->hasUrls() && !mime->urls().isEmpty() &&
        mime->urls().constFirst().isLocalFile()) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (mime == nullptr || !mime->hasUrls() || mime->urls().isEmpty() ||
        !mime->urls().constFirst().isLocalFile()) {
        event->ignore();
        return;
    }
    const QString path = mime->urls().constFirst().toLocalFile();
    event->acceptProposedAction();
    // After the drop has ended: a message box inside it would hold the other program's drag.
    QTimer::singleShot(0, this, [this, path] { OpenNameFile(path); });
}

}  // namespace glyphwick
