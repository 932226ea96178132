#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "modes/GameModes.h"

class QPushButton;

namespace glyphwick {

class CaptionFrame;
class CharacterMap;
class ColourStudioLink;
class EveryGameLink;
class EveryGameWindow;
class ColourPanel;
class GameFontMenu;
class GameModes;
class GlyphView;
class MenuStrip;
class NameCheckLine;
class NameCheckViews;
class NameEditor;
class NameHistory;
class NameInput;
class NamePreview;
class NameTyping;
class OutputBox;
class OutputCommands;
class PixelView;
class PopupMenus;
class Services;
class SourceFrame;

// Form1, the program's one window: the menu strip, the character map, the tool bar with the
// glyph view, colours and Delete Character, the name preview, the two output boxes and the
// mode line, laid out from the twip tables at 15 twips per logical pixel. It wires the parts
// (the colour panel, the name input, the game-font menu) to the model and owns no state of
// the name: every control shows the model and every event runs a model operation, after
// which all views are refreshed from the model.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    MainWindow(NameEditor& editor, GameModes& modes, OutputCommands& output, Services& services,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Centres the window on the screen and enters the start mode, then the mode and colour
    // of the last run when restore_last (and settings are kept); the caller then shows it.
    void StartUp(bool restore_last = true);

    void Refresh();
    // Hides both hover frames and blanks the glyph view.
    void ClearHover();
    void HoverCell(int n);
    // Pops up the menu of menu-strip item k (0 File, 1 Game, 2 Help, 3 Notepad).
    void PopUpMenu(int item, QPoint global_position);
    void AskExit();
    // Shows every finding of the name check in a message box.
    void ShowNameCheck();
    // Game > Every game…: opens the window of every game's line, or brings it to the front.
    void ShowEveryGame();
    // The window of every game's line, once opened; nullptr before.
    EveryGameWindow* EveryGame() const;

    // The preview strip exactly as the preview shows it, one pixel per logical pixel.
    QImage PreviewImage() const;
    QColor ButtonFaceColour() const;
    const PopupMenus& Menus() const { return *menus_; }
    // The selection of glyphs, colour clicks on it and the gradient panel.
    ColourStudioLink& Studio() const { return *studio_; }

    // Reopens the name saved in path (a name file or a game config); false when nothing
    // changed, after telling the user why.
    bool OpenNameFile(const QString& path);
    void Paste();
    void Undo();
    void Redo();
    const NameHistory& History() const;
    const NameTyping& Typing() const;

  signals:
    // Yes to the exit question: the program ends at once.
    void QuitRequested();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Typing: a character places its glyph, Backspace takes the last one back, Insert turns
    // the alternate half on and off. Keys reach here only when no control used them.
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildControls();
    void BuildToolBar();
    void ConnectControls();
    void ConnectMenus();
    void ConnectOutput();
    void ConnectKeys();
    void CentreOnScreen();
    // Runs a model operation, then shows the model's new state.
    void Run(const std::function<void()>& operation);
    // Runs an operation that may change the name as one undoable step, then shows the model.
    void Change(const QString& step, const std::function<void()>& operation);

    NameEditor& editor_;
    GameModes& modes_;
    OutputCommands& output_;
    Services& services_;

    PopupMenus* menus_ = nullptr;
    MenuStrip* strip_ = nullptr;
    CaptionFrame* character_frame_ = nullptr;
    CaptionFrame* tool_frame_ = nullptr;
    CaptionFrame* preview_frame_ = nullptr;
    CharacterMap* map_ = nullptr;
    PixelView* map_source_ = nullptr;
    QWidget* tool_panel_ = nullptr;
    GlyphView* glyph_view_ = nullptr;
    QPushButton* delete_button_ = nullptr;
    ColourPanel* colours_ = nullptr;
    NamePreview* preview_ = nullptr;
    SourceFrame* source_ = nullptr;
    OutputBox* mode_line_box_ = nullptr;
    NameCheckLine* name_check_ = nullptr;
    NameInput* input_ = nullptr;
    NameCheckViews* check_ = nullptr;
    GameFontMenu* font_menu_ = nullptr;
    ColourStudioLink* studio_ = nullptr;
    EveryGameLink* every_game_ = nullptr;
    bool shown_before_ = false;
    bool remember_ = true;
};

}  // namespace glyphwick
