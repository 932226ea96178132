/*
 * Builds the main window and ties its controls, menus and keys to the name editor, the game modes
 * and the output commands. The state lives in those shared objects, not in the widgets: an action
 * alters it through Run or Change, both handed to NameInput, and Refresh copies the result back
 * into the views. The constructor works in a fixed order, first the widgets, then the helpers that
 * hold references to them, and the connections last. StartUp must follow to choose a mode and fill
 * the window for the first time.
 */
#include "window/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <optional>

#include "editor/NameEditor.h"
#include "editor/PreviewStrip.h"
#include "editor/Twips.h"
#include "games/ModeCatalog.h"
#include "input/NameTyping.h"
#include "modes/GameModes.h"
#include "names/NameCodec.h"
#include "output/OutputCommands.h"
#include "platform/Services.h"
#include "window/AccessiblePaintedWidget.h"
#include "window/CaptionFit.h"
#include "window/CaptionFrame.h"
#include "window/CharacterMap.h"
#include "window/ClassicControls.h"
#include "window/ClassicPalette.h"
#include "window/ColorList.h"
#include "window/ColourPanel.h"
#include "window/ColourStudioLink.h"
#include "window/EveryGameLink.h"
#include "window/GameFontMenu.h"
#include "window/GlyphView.h"
#include "window/MenuStrip.h"
#include "window/NameCheckLine.h"
#include "window/NameCheckViews.h"
#include "window/NameInput.h"
#include "window/NamePreview.h"
#include "window/OutputBox.h"
#include "window/OwnPng.h"
#include "window/PixelView.h"
#include "window/PopupMenus.h"
#include "window/SourceFrame.h"

namespace glyphwick {

namespace {

// The name check's line, under the mode line and spaced from it as the mode line is from the
// Source frame; it adds its height to the window.
constexpr int kNameCheckTopTwips = 6300 + 288 + 48;
constexpr int kNameCheckHeightTwips = 288;

// The layout's right and bottom edges (the menu strip's right, the name check's bottom) and
// the margin kept beyond them, in twips.
constexpr int kLayoutRightTwips = 120 + 6372;
constexpr int kLayoutBottomTwips = kNameCheckTopTwips + kNameCheckHeightTwips;
// In numbers, the layout ends at 120 + 6372 = 6492 twips across and 6636 + 288 = 6924 down; with
// this margin the window measures 6612 by 7044 twips.
constexpr int kMarginTwips = 120;

}  // namespace

// The window flags name each title bar button wanted and leave out the maximise button, as the
// size is fixed below.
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
    icon.addPixmap(OwnPng(QStringLiteral(":/glyphwick/icon-16.png")));
    icon.addPixmap(OwnPng(QStringLiteral(":/glyphwick/icon-32.png")));
    setWindowIcon(icon);
    // Every child inherits the fixed scheme, so no desktop colour reaches the window.
    setPalette(ClassicPalette());
    SetColours(this, QPalette::Window, kLightGrey, QPalette::WindowText, kBlack);
    setAutoFillBackground(true);
    // Without tracking, move events would come only while a button is held, and mouseMoveEvent
    // could not clear the hover marks.
    setMouseTracking(true);
    setAcceptDrops(true);
    // Screen readers see the painted menu items, map cells and name slots one by one.
    AccessiblePaintedWidget::InstallFactory();

    menus_ = new PopupMenus(this);
    BuildControls();
    // Needs the finished controls, since it goes through the window's captions and reads the size
    // of the glyph view's number label. The text for 256 is passed along with that size so that
    // the label counts in the choice of font too.
    setFont(FitCaptions(*this, font(),
                        {{GlyphView::NumberText(256), glyph_view_->NumberLabel()->size()}}));
    // Must come after BuildControls, which makes the preview and its frame, and before the three
    // helpers below, which take *input_ by reference.
    input_ = new NameInput(editor_, modes_, services_,
                           {this, preview_frame_, preview_, [this] { Refresh(); },
                            output_.Settings().game_config_dirs, output_.Folders()});
    check_ = new NameCheckViews(editor_, modes_, services_, *name_check_, *preview_, *input_, this);
    every_game_ = new EveryGameLink(editor_, modes_, output_, *input_, this);
    studio_ = new ColourStudioLink(
        editor_, modes_, services_, *input_, *preview_, [this] { Refresh(); }, this);
    // A file dropped on the read-only boxes reaches the window too.
    for (OutputBox* box : findChildren<OutputBox*>()) {
        // Only the boxes that exist by now are found; one created later has to turn its drops off
        // itself.
        box->setAcceptDrops(false);
    }
    font_menu_ = new GameFontMenu(
        modes_, *menus_, [this](const std::function<void()>& command) { Run(command); }, this);
    // The size follows from the layout constants, so a control placed further right or down needs
    // those raised as well.
    setFixedSize(TwipsToPixels(kLayoutRightTwips + kMarginTwips),
                 TwipsToPixels(kLayoutBottomTwips + kMarginTwips));
    // The connections use input_, studio_, menus_ and every_game_ as receivers or inside handlers,
    // so all of these must exist first.
    ConnectControls();
    ConnectMenus();
    ConnectOutput();
    ConnectKeys();
}

MainWindow::~MainWindow() = default;

// Siblings are created bottom of the stack first: a later sibling lies above an earlier one.
void MainWindow::BuildControls() {
    // The map and its source are children of this frame, so their rectangles count from the
    // frame's corner and not from the window's.
    character_frame_ =
        Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Character Map"),
                               kLightGrey, kBlack, this),
              QStringLiteral("Frame2"), TwipRect(120, 360, 4092, 4212));
    map_source_ = Place(new PixelView(1, character_frame_), QStringLiteral("CharMapSRC"),
                        TwipRect(120, 240, 3900, 3900));
    // Stays hidden under the map, which has the same rectangle; Refresh still gives it the current
    // charset image.
    map_source_->hide();
    map_ = Place(new CharacterMap(character_frame_), QStringLiteral("CharMapBG"),
                 TwipRect(120, 240, 3900, 3900));

    // Called here to keep the stacking order, and before the tab order below, which needs the
    // delete button and the colour list.
    BuildToolBar();

    preview_frame_ =
        Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "WYSIWYG Name Preview"),
                               kLightGrey, kBlack, this),
              QStringLiteral("Frame1"), TwipRect(120, 4680, 6372, 732));
    preview_ = Place(new NamePreview(editor_, preview_frame_), QStringLiteral("Picture3"),
                     TwipRect(120, 240, 6132, 396));

    strip_ = Place(new MenuStrip(this), QStringLiteral("Picture7"), TwipRect(120, 0, 6372, 372));

    source_ = new SourceFrame(this);

    mode_line_box_ = MakeOutputBox(this, QStringLiteral("Text4"), TwipRect(120, 6300, 6372, 288));
    mode_line_box_->SetBytes("Mode:");
    name_check_ = Place(new NameCheckLine(this), QStringLiteral("NameCheck"),
                        TwipRect(120, kNameCheckTopTwips, 6372, kNameCheckHeightTwips));

    // Names for screen readers; the painted controls have no text of their own.
    strip_->setAccessibleName(QCoreApplication::translate("MainWindow", "Menu strip"));
    map_->setAccessibleName(QCoreApplication::translate("MainWindow", "Character map"));
    preview_->setAccessibleName(QCoreApplication::translate("MainWindow", "Name preview"));
    mode_line_box_->setAccessibleName(QCoreApplication::translate("MainWindow", "Mode"));

    // Each call puts its second widget right after its first, so the calls form a chain: a new
    // control has to be linked on both sides, to the one before it and the one after.
    setTabOrder(map_, preview_);
    setTabOrder(preview_, delete_button_);
    setTabOrder(delete_button_, colours_->List());
    setTabOrder(colours_->List(), source_->RawSourceBox());
    setTabOrder(source_->RawSourceBox(), source_->CopyRawButton());
    setTabOrder(source_->CopyRawButton(), source_->CommandLineBox());
    setTabOrder(source_->CommandLineBox(), source_->CopyCommandButton());
    setTabOrder(source_->CopyCommandButton(), mode_line_box_);
    setTabOrder(mode_line_box_, name_check_);
}

void MainWindow::BuildToolBar() {
    tool_frame_ = Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Tool bar"),
                                         kLightGrey, kBlack, this),
                        QStringLiteral("Frame3"), TwipRect(4320, 360, 2172, 4212));
    tool_panel_ =
        Place(new QWidget(tool_frame_), QStringLiteral("Picture1"), TwipRect(120, 240, 1932, 3852));
    SetColours(tool_panel_, QPalette::Window, kBlack, QPalette::WindowText, kYellow);
    // A plain QWidget child paints no background of its own unless asked, and the black would not
    // show.
    tool_panel_->setAutoFillBackground(true);

    auto* logo =
        Place(new QLabel(tool_panel_), QStringLiteral("Image4"), TwipRect(120, 120, 1632, 372));
    logo->setPixmap(OwnPng(QStringLiteral(":/glyphwick/logo.png")));
    // Stretches the picture to the label's rectangle whatever its own size in pixels.
    logo->setScaledContents(true);
    logo->setAccessibleName(QStringLiteral("Glyphwick G2"));

    glyph_view_ = new GlyphView(tool_panel_);
    colours_ = new ColourPanel(modes_, tool_panel_);

    auto* controls_frame =
        Place(new CaptionFrame(QCoreApplication::translate("MainWindow", "Controls"), kBlack,
                               kYellow, tool_panel_),
              QStringLiteral("Frame6"), TwipRect(24, 2040, 1812, 600));
    delete_button_ = MakeButton(controls_frame, QStringLiteral("Command1"),
                                QCoreApplication::translate("MainWindow", "Delete Character"),
                                TwipRect(120, 240, 1572, 252), kLightGrey);
}

// For operations that do not make an undo step of their own; those that alter the name and should
// be undone as a unit go through Change with a step name.
void MainWindow::Run(const std::function<void()>& operation) {
    input_->Run(operation);
}

void MainWindow::Change(const QString& step, const std::function<void()>& operation) {
    input_->Change(step, operation);
}

void MainWindow::ConnectControls() {
    connect(map_, &CharacterMap::CellClicked, this, [this](int n) {
        // The inner operation holds n by reference, so it has to run before Change returns and
        // must not be stored for later.
        Change(QStringLiteral("Place Glyph"), [&] { editor_.ClickCell(n); });
    });
    connect(map_, &CharacterMap::CellHovered, this, &MainWindow::HoverCell);
    // A selection is no step of its own: the change after it takes it back with it.
    connect(preview_, &NamePreview::SlotClicked, this, [this](int slot) {
        Run([&] {
            input_->CancelCaret();
            editor_.SelectSlot(slot);
        });
    });
    // The Delete shortcut in ConnectKeys clicks this button, so mouse and key make the same undo
    // step.
    connect(delete_button_, &QPushButton::clicked, this, [this] {
        Change(QStringLiteral("Delete Character"), [&] { editor_.DeleteCharacter(); });
    });
    connect(colours_, &ColourPanel::ColourChosen, studio_, &ColourStudioLink::ChooseColour);
    connect(strip_, &MenuStrip::ItemClicked, this, &MainWindow::PopUpMenu);
    connect(strip_, &MenuStrip::BackgroundHovered, this, &MainWindow::ClearHover);
    // The frames cover the window's own surface, whose mouseMoveEvent would not see the pointer
    // over them. They report it themselves, so leaving the map or the glyph view for a frame
    // clears the hover marks.
    for (CaptionFrame* frame : {character_frame_, tool_frame_}) {
        frame->setMouseTracking(true);
        connect(frame, &CaptionFrame::PointerMoved, this, &MainWindow::ClearHover);
    }
}

void MainWindow::ConnectMenus() {
    connect(menus_->Action(QStringLiteral("NewName")), &QAction::triggered, this,
            [this] { Change(QStringLiteral("New Name"), [&] { editor_.NewName(); }); });
    // Goes straight to NameInput and not through Change, unlike New Name above.
    connect(menus_->Action(QStringLiteral("OpenName")), &QAction::triggered, input_,
            &NameInput::OpenName);
    connect(menus_->Action(QStringLiteral("Exit")), &QAction::triggered, this,
            &MainWindow::AskExit);
    connect(menus_->Action(QStringLiteral("EveryGame")), &QAction::triggered, this,
            [this] { every_game_->Show(); });
    for (const ModeItemInfo& info : kModeItems) {
        // Copied out so that the handler owns its value: info is gone when the loop moves on,
        // while the action fires much later.
        const ModeItem item = info.item;
        connect(menus_->ModeAction(item), &QAction::triggered, this, [this, item] {
            Change(QStringLiteral("Game Mode"), [&] { modes_.Choose(item); });
        });
    }
}

void MainWindow::ConnectOutput() {
    // Wraps a command so that it runs through Run whenever the signal comes. The command is
    // captured by value because the connection outlives this function.
    const auto run_on = [this](auto* sender, auto signal, auto command) {
        connect(sender, signal, this, [this, command] { Run(command); });
    };
    const auto item = [this](const char* name) {
        // The names must match the action names in PopupMenus letter for letter, including their
        // uneven capitals.
        return menus_->Action(QString::fromLatin1(name));
    };
    // The handlers below capture the object that out refers to, which is the one behind output_,
    // and not this local name, so they still work after the function returns. That object has to
    // outlive the window.
    OutputCommands& out = output_;
    run_on(item("SaveName"), &QAction::triggered, [&out] { out.SaveName(); });
    // Takes the strip when the command runs and not when it is connected, so the picture shows the
    // name of that moment.
    run_on(item("exportasbitmap"), &QAction::triggered,
           [this] { output_.ExportBitmap(preview_->Strip(false), ButtonFaceColour()); });
    run_on(item("exportaspicture"), &QAction::triggered, [&out] { out.ExportPicture(); });
    // Connected without Run: the gradient panel stays open while the user works and makes its own
    // undo step on Apply.
    connect(item("gradient"), &QAction::triggered, studio_, &ColourStudioLink::OpenGradientPanel);
    run_on(item("saveingamespy"), &QAction::triggered, [&out] { out.SaveNameInGameSpy(); });
    run_on(item("AboutHelp"), &QAction::triggered, [&out] { out.About(); });
    run_on(item("EmailMe"), &QAction::triggered, [&out] { out.EmailMe(); });
    run_on(item("HelpMe"), &QAction::triggered, [&out] { out.HelpMe(); });
    run_on(item("GotoHomepage"), &QAction::triggered, [&out] { out.GotoHomepage(); });
    run_on(item("gshomepage"), &QAction::triggered, [&out] { out.GameSpyHomepage(); });
    run_on(item("OpenConfigInNotepad"), &QAction::triggered, [&out] { out.OpenConfigInNotepad(); });
    run_on(item("OpenGWKINNotepad"), &QAction::triggered, [&out] { out.OpenNameInNotepad(); });
    run_on(source_->CopyRawButton(), &QPushButton::clicked, [&out] { out.CopyRawSource(); });
    run_on(source_->CopyCommandButton(), &QPushButton::clicked, [&out] { out.CopyCommandLine(); });
}

void MainWindow::ConnectKeys() {
    // Beyond the original: the access letters of the strip open their menus, and the usual
    // shortcuts run the commands they name everywhere.
    // The letters follow the captions, so a translation brings its own.
    // (QKeySequence::mnemonic would give none on macOS, where the original keys worked.)
    for (int item = 0; item < MenuStrip::kItemCount; ++item) {
        const QString caption = MenuStrip::Captions()[static_cast<std::size_t>(item)];
        const qsizetype mark = caption.indexOf(QLatin1Char('&'));
        // Skips a caption without a mark, or with the mark as its last character, as neither has a
        // letter to use. A caption such as "&File" has its mark at 0, so the letter at 1 gives
        // Alt+F.
        if (mark < 0 || mark + 1 >= caption.size()) {
            continue;
        }
        auto* shortcut = new QShortcut(
            QKeySequence(QStringLiteral("Alt+") + caption.at(mark + 1).toUpper()), this);
        connect(shortcut, &QShortcut::activated, this, [this, item] {
            // Marks the item as the pointer would, then opens its menu under the item's lower left
            // corner, in screen coordinates as PopUpMenu expects.
            strip_->ShowHoverFrame(item);
            PopUpMenu(item, strip_->mapToGlobal(MenuStrip::HotspotRect(item).bottomLeft()));
        });
    }
    auto* delete_key = new QShortcut(QKeySequence::Delete, this);
    // A click on the button and not a direct call, so a disabled button would disable the key too.
    connect(delete_key, &QShortcut::activated, delete_button_, &QPushButton::click);

    menus_->AddShortcuts(this);
}

void MainWindow::CentreOnScreen() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    // Without any screen there is nothing to centre on, and the window stays where it is.
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    // The screen's own origin is added because a second monitor need not start at 0: on one that
    // starts at x = 1920 and is 1920 wide, a window 440 wide goes to 1920 + 960 - 220 = 2660.
    move(area.x() + area.width() / 2 - outer.width() / 2,
         area.y() + area.height() / 2 - outer.height() / 2);
}

// Call once after construction. The default mode is set up before the last one is restored over
// it, and the first Refresh comes after both, so the views start with the final mode.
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
    // Only the Refresh above is exempt; from here on each one remembers the current mode again.
    remember_ = true;
    map_->setFocus();
}

// Brings every view up to date with the editor and the modes. Run it after a change to either,
// since the views do not watch them. Besides drawing, it stores the current mode through
// RememberCurrent unless StartUp has switched that off.
void MainWindow::Refresh() {
    if (remember_) {
        modes_.RememberCurrent();
    }
    source_->Show(editor_.RawSourceText(), editor_.CommandLineText());
    mode_line_box_->SetBytes(modes_.ModeLine());
    colours_->Refresh();
    input_->Refresh();
    // The mode decides whether these two commands apply, so they are set again on each refresh.
    menus_->Action(QStringLiteral("SaveName"))->setEnabled(modes_.SaveNameEnabled());
    menus_->Action(QStringLiteral("saveingamespy"))->setEnabled(modes_.GameSpyEnabled());
    font_menu_->Refresh();
    // The surface belongs to the mode in use, so the reference is fetched anew on each call and
    // must not be kept beyond it.
    const QImage& surface = editor_.Mode().charset.Surface();
    map_->SetCharset(surface);
    map_->SetCellTexts(editor_.Mode().glyph_table);
    map_source_->SetImage(surface);
    // A glyph view left showing a cell follows a change of font or colour.
    if (const int shown = glyph_view_->ShownCell(); shown >= 0) {
        glyph_view_->Show(shown, editor_.Mode().charset.Glyph(CharsetBitmap::CellOrigin(shown)));
    }
    check_->Refresh();
    every_game_->Refresh();
    studio_->Refresh();
    preview_->update();
}

void MainWindow::ShowNameCheck() {
    check_->ShowDetails();
}

void MainWindow::ShowEveryGame() {
    every_game_->Show();
}

EveryGameWindow* MainWindow::EveryGame() const {
    return every_game_->Window();
}

void MainWindow::HoverCell(int n) {
    map_->ShowHoverFrame(n);
    // The picture is cut from the current charset at the cell's origin, the same way Refresh does
    // it, so the view looks alike after either.
    glyph_view_->Show(n, editor_.Mode().charset.Glyph(CharsetBitmap::CellOrigin(n)));
}

// Clears the marks of map, strip and glyph view together, because the callers know only that the
// pointer is over empty ground and not which mark it left behind.
void MainWindow::ClearHover() {
    map_->HideHoverFrame();
    strip_->HideHoverFrame();
    glyph_view_->Clear();
}

void MainWindow::PopUpMenu(int item, QPoint global_position) {
    QMenu* menu = menus_->MenuOfItem(item);
    // An item without a menu gets a message, and the null pointer is not used.
    if (menu == nullptr) {
        services_.ShowText(QCoreApplication::translate("MainWindow", "Unknown Menu."));
        return;
    }
    // Unlike exec, popup returns at once, so the caller goes on while the menu is still open.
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
        // The window only announces the wish to quit; whoever is connected to the signal has to
        // end the program. Any answer but yes leaves all as it was.
        emit QuitRequested();
    }
}

QImage MainWindow::PreviewImage() const {
    return preview_->Strip();
}

QColor MainWindow::ButtonFaceColour() const {
    // Read from the window's palette, which the constructor fixed, so an exported bitmap does not
    // depend on the desktop's colours.
    return palette().color(QPalette::Button);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame's size is known only once the window exists on screen; centre the whole
    // window, frame included, now that it is.
    if (!shown_before_) {
        // Only the first showing centres the window. Later ones, as after hiding it, would
        // otherwise undo a move by the user.
        shown_before_ = true;
        CentreOnScreen();
    }
}

// Reached when the pointer is over the window's bare surface, between the controls, so no hover
// mark can still apply.
void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    ClearHover();
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // NameInput has the first say on a key; only one it turns down goes on to Qt's default
    // handling.
    if (input_->Key(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::Paste() {
    input_->Paste();
}

void MainWindow::Undo() {
    input_->Undo();
}

void MainWindow::Redo() {
    input_->Redo();
}

bool MainWindow::OpenNameFile(const QString& path) {
    return input_->OpenNameFile(path);
}

// This and Typing return references into input_, so they are valid only as long as the window's
// input object.
const NameHistory& MainWindow::History() const {
    return input_->History();
}

const NameTyping& MainWindow::Typing() const {
    return input_->Typing();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting drops in the constructor only makes Qt deliver these events; NameInput handles
    // both the entering drag and the drop.
    input_->DragEnter(event);
}

void MainWindow::dropEvent(QDropEvent* event) {
    input_->Drop(event);
}

}  // namespace glyphwick
