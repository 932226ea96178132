#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Services.h"

namespace glyphwick::testing {

// Records every request and answers from queues. With an empty queue a message box answers
// with its default button and a file dialog is cancelled.
class FakeServices : public Services {
  public:
    struct RegistryCall {
        RegistryRoot root;
        std::string path;
    };

    MessageAnswer ShowMessage(const MessageRequest& request) override;
    std::optional<FileChoice> ChooseFile(const FileDialogRequest& request) override;
    bool SetClipboardText(const QString& text) override;
    bool OpenUrl(const QString& url) override;
    bool OpenInTextEditor(const QString& path) override;
    RegistryResult CreateRegistryKey(RegistryRoot root, const std::string& path) override;
    // What was set last, as a real clipboard would hold it.
    QString ClipboardText() override;
    // With an empty queue the list answers with its default entry.
    std::optional<int> ChooseItem(const ItemChoiceRequest& request) override;
    // Records the wait window and answers at once through CreateRegistryKey, unless
    // background_registry is set or Cancel was queued for it.
    void CreateRegistryKeyInBackground(RegistryRoot root, const std::string& path,
                                       const WaitRequest& wait,
                                       std::function<void(RegistryResult)> done) override;
    // With an empty queue the colour dialog is cancelled.
    std::optional<std::uint32_t> ChooseColour(const QString& title, std::uint32_t initial) override;

    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void QueueFileChoice(std::optional<FileChoice> choice) {
        file_choices_.push_back(std::move(choice));
    }
    // Chooses path, with its file name as the title.
    void QueueFile(const QString& path, int filter_index = 1);
    void QueueRegistryResult(RegistryResult result) {
        registry_results_.push_back(std::move(result));
    }
    void SetClipboardWorks(bool works) { clipboard_works_ = works; }
    void QueueItemChoice(std::optional<int> choice) { item_choices_.push_back(choice); }
    // Chooses the item of that text, whichever place the list gives it (none: cancelled).
    void QueueItemNamed(const QString& text) { item_choices_.push_back(text); }
    // The next wait window is cancelled before the change is made: its result is a cancelled
    // one with this text, and no key is made.
    void QueueWaitCancel(QString reason) { wait_cancels_.push_back(std::move(reason)); }
    void QueueColour(std::optional<std::uint32_t> rgb) { colours_.push_back(rgb); }

    std::vector<MessageRequest> messages;
    std::vector<FileDialogRequest> file_requests;
    std::vector<QString> clipboard;
    std::vector<QString> urls;
    std::vector<QString> edited_files;
    std::vector<RegistryCall> registry_calls;
    std::vector<ItemChoiceRequest> item_requests;
    std::vector<std::uint32_t> colour_requests;  // the colour each colour dialog opened with
    std::vector<WaitRequest> waits;
    // Takes over CreateRegistryKeyInBackground, to hold its result back or to run the real one.
    std::function<void(RegistryRoot, const std::string&, std::function<void(RegistryResult)>)>
        background_registry;

    // Texts of all messages shown so far.
    std::vector<QString> MessageTexts() const;

  private:
    std::deque<MessageAnswer> answers_;
    std::deque<std::optional<FileChoice>> file_choices_;
    std::deque<RegistryResult> registry_results_;
    std::deque<std::variant<std::optional<int>, QString>> item_choices_;
    std::deque<std::optional<std::uint32_t>> colours_;
    std::deque<QString> wait_cancels_;
    bool clipboard_works_ = true;
};

}  // namespace glyphwick::testing
