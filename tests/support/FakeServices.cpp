/*
 * Stands in for the platform's dialogs, clipboard, links and registry, so that a test can script
 * the user's choices and look afterwards at what was asked. A call with scripted answers logs its
 * request first and then takes the oldest queued answer, so answers must be queued before the code
 * under test asks, in the order it will ask. Each kind of answer has its own queue, so order
 * between kinds doesn't matter. Background registry changes fall back on the direct call and share
 * its log and results.
 */
#include "support/FakeServices.h"

#include <QFileInfo>

namespace glyphwick::testing {

MessageAnswer FakeServices::ShowMessage(const MessageRequest& request) {
    messages.push_back(request);
    if (!answers_.empty()) {
        const MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return request.DefaultAnswer();
}

std::optional<FileChoice> FakeServices::ChooseFile(const FileDialogRequest& request) {
    file_requests.push_back(request);
    // A queued nullopt cancels too, which lets a test cancel one dialog and answer the next.
    if (file_choices_.empty()) {
        return std::nullopt;
    }
    // swap rather than a move-construction: GCC 12 at -O2 misreads the latter as a read of
    // an uninitialised member
    std::optional<FileChoice> choice;
    choice.swap(file_choices_.front());
    file_choices_.pop_front();
    return choice;
}

void FakeServices::QueueFile(const QString& path, int filter_index) {
    QueueFileChoice(FileChoice{path, QFileInfo(path).fileName(), filter_index});
}

bool FakeServices::SetClipboardText(const QString& text) {
    // A refused write leaves the history alone, so its last entry is still the last text accepted.
    if (!clipboard_works_) {
        return false;
    }
    clipboard.push_back(text);
    return true;
}

bool FakeServices::OpenUrl(const QString& url) {
    urls.push_back(url);
    return true;
}

bool FakeServices::OpenInTextEditor(const QString& path) {
    edited_files.push_back(path);
    return true;
}

RegistryResult FakeServices::CreateRegistryKey(RegistryRoot root, const std::string& path) {
    registry_calls.push_back({root, path});
    if (registry_results_.empty()) {
        return {true, {}};
    }
    RegistryResult result = std::move(registry_results_.front());
    registry_results_.pop_front();
    return result;
}

QString FakeServices::ClipboardText() {
    if (!clipboard_works_ || clipboard.empty()) {
        return {};
    }
    return clipboard.back();
}

std::optional<int> FakeServices::ChooseItem(const ItemChoiceRequest& request) {
    item_requests.push_back(request);
    if (item_choices_.empty()) {
        return request.default_item;
    }
    const auto choice = item_choices_.front();
    item_choices_.pop_front();
    if (const auto* text = std::get_if<QString>(&choice)) {
        // The text is looked up in this request's list: "b" in {"a", "b"} gives 1, and a missing
        // text gives nullopt rather than the default entry.
        const qsizetype at = request.items.indexOf(*text);
        return at < 0 ? std::nullopt : std::optional<int>(static_cast<int>(at));
    }
    return std::get<std::optional<int>>(choice);
}

std::optional<std::uint32_t> FakeServices::ChooseColour(const QString& title,
                                                        std::uint32_t initial) {
    (void)title;
    colour_requests.push_back(initial);
    if (colours_.empty()) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> rgb = colours_.front();
    colours_.pop_front();
    return rgb;
}

void FakeServices::CreateRegistryKeyInBackground(RegistryRoot root, const std::string& path,
                                                 const WaitRequest& wait,
                                                 std::function<void(RegistryResult)> done) {
    waits.push_back(wait);
    // A queued cancel wins even over background_registry, and nothing is added to registry_calls.
    if (!wait_cancels_.empty()) {
        RegistryResult cancelled{false, std::move(wait_cancels_.front()), true};
        // Removed before done runs, so a wait started from inside done meets the next cancel, not
        // this one again.
        wait_cancels_.pop_front();
        done(std::move(cancelled));
        return;
    }
    if (background_registry) {
        background_registry(root, path, std::move(done));
        return;
    }
    // Here done runs before this function returns.
    done(CreateRegistryKey(root, path));
}

std::vector<QString> FakeServices::MessageTexts() const {
    std::vector<QString> texts;
    for (const MessageRequest& m : messages) {
        texts.push_back(m.text);
    }
    return texts;
}

}  // namespace glyphwick::testing
