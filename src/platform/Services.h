#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glyphwick {

// Title of every message box that has none of its own.
inline const QString kApplicationTitle = QStringLiteral("Glyphwick G2");

enum class MessageButtons { kOk, kYesNo };
enum class MessageIcon { kNone, kInformation, kQuestion, kWarning, kCritical };
enum class MessageAnswer { kOk, kYes, kNo };

struct MessageRequest {
    // Lines may be joined by a lone carriage return; the box shows them as separate lines.
    QString text;
    // Empty: the box shows kApplicationTitle.
    QString title;
    MessageButtons buttons = MessageButtons::kOk;
    MessageIcon icon = MessageIcon::kNone;
    // Index of the default button: 0 is the first (OK or Yes), 1 is No.
    int default_button = 0;
    // Captions that replace "Yes" and "No" (the answers stay kYes and kNo); empty: the
    // standard ones.
    QString yes_caption;
    QString no_caption;
    // text is HTML (its lines still joined by '\r'): its links open in the browser.
    bool rich_text = false;

    // What the box answers when the user just presses Enter.
    MessageAnswer DefaultAnswer() const {
        if (buttons == MessageButtons::kOk) {
            return MessageAnswer::kOk;
        }
        return default_button == 1 ? MessageAnswer::kNo : MessageAnswer::kYes;
    }
};

struct FileFilter {
    QString description;
    QString pattern;  // one or more patterns, separated by ';' or blanks

    QStringList Patterns() const;
    // The extension a save dialog adds for this filter ("*.gwk" and "q3config.cfg" give "gwk"
    // and "cfg"); empty when the first pattern names no single extension ("*.*").
    QString Extension() const;
};

// kFolder picks a folder, or one of the files its filters show (a game's folder or archive).
enum class FileDialogKind { kOpen, kSave, kFolder };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::kOpen;
    QString title;
    std::vector<FileFilter> filters;
    int filter_index = 1;  // 1-based, the filter selected when the dialog opens
    QString initial_dir;   // empty: the dialog's own choice
    QString start_name;    // the file name the dialog opens with
    // Added to a name typed without an extension (a save dialog prefers the selected filter's).
    QString default_suffix;
    bool file_must_exist = false;
    bool path_must_exist = false;
    bool confirm_overwrite = false;
    // Extra places offered in the dialog's sidebar.
    QStringList sidebar_dirs;
};

struct FileChoice {
    QString path;          // full path of the chosen file
    QString title;         // its file name without the folder
    int filter_index = 1;  // 1-based, the filter selected when the user confirmed
};

// A modal list to pick one entry from.
struct ItemChoiceRequest {
    QString title;
    QString label;
    QStringList items;
    int default_item = 0;  // the entry selected when the list opens
};

enum class RegistryRoot { kCurrentUser };

struct RegistryResult {
    bool ok = false;
    QString error;           // why it failed, for the user
    bool cancelled = false;  // stopped by Cancel in the wait window; error says how far it got
};

// The window shown, with a Cancel button, while a change runs in the background.
struct WaitRequest {
    QString text;   // what is being done
    QString title;  // empty: kApplicationTitle
};

// Everything modal or outside the process goes through here, so the model can be driven
// by a scripted fake in tests and by the real Qt implementation in the app.
class Services {
  public:
    virtual ~Services() = default;

    virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
    // nullopt: cancelled.
    virtual std::optional<FileChoice> ChooseFile(const FileDialogRequest& request) = 0;
    virtual bool SetClipboardText(const QString& text) = 0;
    virtual bool OpenUrl(const QString& url) = 0;
    virtual bool OpenInTextEditor(const QString& path) = 0;
    // Creates or opens a key; path is Windows-1252 bytes with backslashes between keys.
    virtual RegistryResult CreateRegistryKey(RegistryRoot root, const std::string& path) = 0;
    // The clipboard's plain text; empty when it holds none or cannot be read.
    virtual QString ClipboardText() = 0;
    // The index of the entry picked; nullopt: cancelled.
    virtual std::optional<int> ChooseItem(const ItemChoiceRequest& request) = 0;
    // The same where waiting cannot freeze the window (outside Windows the key is made by
    // wine, which may take long or hang): done gets the result later, on the calling thread,
    // from its event loop. Meanwhile a window shows wait, and its Cancel stops the change;
    // done then gets a result marked cancelled. This default runs it at once.
    virtual void CreateRegistryKeyInBackground(RegistryRoot root, const std::string& path,
                                               const WaitRequest& wait,
                                               std::function<void(RegistryResult)> done) {
        (void)wait;
        done(CreateRegistryKey(root, path));
    }

    // A colour picked from a colour dialog, as 0xRRGGBB; nullopt: cancelled. The default
    // stands for a dialog that is always cancelled.
    virtual std::optional<std::uint32_t> ChooseColour(const QString& title, std::uint32_t initial) {
        (void)title;
        (void)initial;
        return std::nullopt;
    }

    // The common case: text, OK button, application title.
    void ShowText(const QString& text) {
        MessageRequest request;
        request.text = text;
        ShowMessage(request);
    }
};

}  // namespace glyphwick
