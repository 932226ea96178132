#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "platform/Services.h"
#include "platform/qt/RegistryWorker.h"

namespace glyphwick {

// The services on Qt Widgets: message boxes, file dialogs, the clipboard, the desktop's
// handlers for links and text files, and the registry. Every box and dialog is a child of
// the main window and modal to it.
class QtServices : public Services {
  public:
    explicit QtServices(QWidget* main_window = nullptr);
    ~QtServices() override;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    void SetMainWindow(QWidget* main_window) { main_window_ = main_window; }
    // For runs nobody watches (a screenshot): messages go to standard error and are answered
    // with their default button, and file dialogs are cancelled.
    void SetUnattended(bool unattended) { unattended_ = unattended; }

    MessageAnswer ShowMessage(const MessageRequest& request) override;
    std::optional<FileChoice> ChooseFile(const FileDialogRequest& request) override;
    bool SetClipboardText(const QString& text) override;
    bool OpenUrl(const QString& url) override;
    bool OpenInTextEditor(const QString& path) override;
    RegistryResult CreateRegistryKey(RegistryRoot root, const std::string& path) override;
    QString ClipboardText() override;
    std::optional<int> ChooseItem(const ItemChoiceRequest& request) override;
    std::optional<std::uint32_t> ChooseColour(const QString& title, std::uint32_t initial) override;
    // The wait window shows up only when the change takes longer than kWaitShownAfterMs, so
    // that a quick answer does not flash it.
    void CreateRegistryKeyInBackground(RegistryRoot root, const std::string& path,
                                       const WaitRequest& wait,
                                       std::function<void(RegistryResult)> done) override;
    static constexpr int kWaitShownAfterMs = 400;

    // Lines joined by a lone carriage return (or CR LF) as the box shows them.
    static QString MessageLines(const QString& text);
    // The same for an HTML text: each carriage return a line break.
    static QString RichLines(const QString& html);
    // The dialog's name filter of one filter: its description, its patterns in parentheses.
    static QString NameFilter(const FileFilter& filter);
    // The folder a file dialog opens in: the requested one when it is an existing folder
    // given as an absolute path, else the home folder; never the process's current folder.
    static QString DialogStartFolder(const QString& requested);

  private:
    QPointer<QWidget> main_window_;
    bool unattended_ = false;
    RegistryWorker registry_worker_;
    QPointer<QProgressDialog> wait_dialog_;  // while a change runs in the background
};

}  // namespace glyphwick
