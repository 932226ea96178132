/*
 * Drives saving a name to GameSpy and the two copy commands against fake services that record
 * registry paths, wait windows, clipboard texts and messages. Placed glyphs reach the commands
 * through the editor's boxes, and the raw source text becomes the end of the registry path or the
 * clipboard text. Results and cancels are queued before the command that meets them. A save may
 * also finish later through a callback, and until then a further save is turned away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OutputWorld.h"

namespace glyphwick {
namespace {

using testing::OutputWorld;

// Ends in the separator, so the raw name is simply appended.
const std::string kProfiles = "Software\\GameSpy\\GameSpy 3D\\Profiles\\";
const QString kSaved = QStringLiteral("Name saved to GameSpy\u00AE!");

class GameSpyAndClipboardTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(w.Ready()); }
    OutputWorld w;
};

TEST_F(GameSpyAndClipboardTest, ProfileKeyIsNamedAfterTheRawSourceBox) {
    // Empty box: the path ends in the backslash and is passed as it is.
    w.commands->SaveNameInGameSpy();
    // A backslash in the name nests keys; high bytes stay Windows-1252 bytes.
    w.Enter(ModeItem::kStarCraft);
    // In this mode these cells come out as the byte one higher: 91 gives 0x5C, the backslash, and
    // 200 gives 0xC9.
    w.Place({91, 200, 91});  // '\', 0xC9, '\'
    w.commands->SaveNameInGameSpy();
    w.commands->SaveNameInGameSpy();  // twice: the same key, opened again

    ASSERT_EQ(w.services.registry_calls.size(), 3U);
    for (const auto& call : w.services.registry_calls) {
        EXPECT_EQ(call.root, RegistryRoot::kCurrentUser);
    }
    EXPECT_EQ(w.services.registry_calls[0].path, kProfiles);
    // The name's first backslash follows the one that ends the prefix, so two stand side by side:
    // the name is neither escaped nor tidied.
    EXPECT_EQ(w.services.registry_calls[1].path, kProfiles + "\\\xC9\\");
    EXPECT_EQ(w.services.registry_calls[2].path, kProfiles + "\\\xC9\\");
    EXPECT_EQ(w.services.MessageTexts(), std::vector<QString>(3, kSaved));
    const MessageRequest& m = w.services.messages[0];
    EXPECT_EQ(m.title, "");
    EXPECT_EQ(m.buttons, MessageButtons::kOk);
    EXPECT_EQ(m.icon, MessageIcon::kNone);
}

TEST_F(GameSpyAndClipboardTest, AFailedKeyIsReportedInsteadOfTheSuccessMessage) {
    w.Place({65});
    // The text given with the failure is what the user sees after the colon.
    w.services.QueueRegistryResult({false, "Wine was not found on the PATH."});
    w.commands->SaveNameInGameSpy();
    EXPECT_EQ(w.services.MessageTexts(),
              std::vector<QString>({"ERROR - The name was not saved to GameSpy\u00AE: Wine was "
                                    "not found on the PATH."}));
}

TEST_F(GameSpyAndClipboardTest, TheMessageComesWhenTheKeyIsMadeAndASecondSaveWaitsForIt) {
    std::vector<std::function<void(RegistryResult)>> pending;
    std::vector<std::string> paths;
    // Keeps the callback instead of calling it, so the test decides when the key counts as made.
    w.services.background_registry = [&](RegistryRoot, const std::string& path,
                                         std::function<void(RegistryResult)> done) {
        paths.push_back(path);
        pending.push_back(std::move(done));
    };
    w.Place({65});
    w.commands->SaveNameInGameSpy();
    EXPECT_TRUE(w.services.messages.empty()) << "nothing is said before the key is made";
    w.commands->SaveNameInGameSpy();
    EXPECT_EQ(w.services.MessageTexts(),
              std::vector<QString>({"The last name is still being saved to GameSpy\u00AE; try "
                                    "again when that is done."}));
    // The second save was refused, not put in a queue: there is still one callback waiting.
    ASSERT_EQ(pending.size(), 1U);
    pending[0]({true, {}});
    EXPECT_EQ(w.services.MessageTexts().back(), kSaved);

    // Free again; a failure is reported as one.
    w.commands->SaveNameInGameSpy();
    // Running the first callback ended the wait, so this save gets through to the registry.
    ASSERT_EQ(pending.size(), 2U);
    pending[1]({false, "Wine's reg tool did not finish."});
    EXPECT_EQ(w.services.MessageTexts().back(),
              "ERROR - The name was not saved to GameSpy\u00AE: Wine's reg tool did not finish.");
    // Three saves but two paths, as the refused one never got to the registry.
    EXPECT_EQ(paths, std::vector<std::string>(2, kProfiles + "^7A"));
}

// Cancel in the wait window: the user is told it was cancelled and how far the change got,
// not that it failed, and the next save runs.
TEST_F(GameSpyAndClipboardTest, CancelInTheWaitWindowIsReportedAsCancelled) {
    w.Place({65});
    // The cancel is used up by the first save, which lets the second one below succeed.
    w.services.QueueWaitCancel("Wine was stopped before it had finished.");
    w.commands->SaveNameInGameSpy();
    ASSERT_EQ(w.services.waits.size(), 1U);
    EXPECT_EQ(w.services.waits[0].text, "Saving the name to GameSpy\u00AE...");
    EXPECT_EQ(w.services.waits[0].title, "") << "the application title";
    // The cancelled save leaves no recorded registry call, so the message is the only trace of it.
    EXPECT_TRUE(w.services.registry_calls.empty());
    EXPECT_EQ(w.services.MessageTexts(),
              std::vector<QString>({"Saving the name to GameSpy\u00AE was cancelled.\rWine was "
                                    "stopped before it had finished."}));

    w.commands->SaveNameInGameSpy();
    EXPECT_EQ(w.services.waits.size(), 2U);
    EXPECT_EQ(w.services.MessageTexts().back(), kSaved);
}

TEST_F(GameSpyAndClipboardTest, KeyAndClipboardFollowTheBoxesNotTheSlots) {
    w.Place({65, 66});
    w.editor.SelectSlot(2);
    // Deleting the glyph of slot 2 leaves the boxes as they were, so the key and both copies still
    // hold "^7A^7B".
    w.editor.DeleteCharacter();
    w.commands->SaveNameInGameSpy();
    w.commands->CopyRawSource();
    w.commands->CopyCommandLine();
    ASSERT_EQ(w.services.registry_calls.size(), 1U);
    EXPECT_EQ(w.services.registry_calls[0].path, kProfiles + "^7A^7B");
    EXPECT_EQ(w.services.clipboard,
              std::vector<QString>({"^7A^7B", "name \"^7A^7B\" //GWK G2 v4.26"}));
    EXPECT_EQ(w.services.MessageTexts(), std::vector<QString>({kSaved}))
        << "the copies show nothing";
}

TEST_F(GameSpyAndClipboardTest, ClipboardGetsTheBoxTextAsUnicodeFromWindows1252) {
    w.Enter(ModeItem::kQuakeWorld);
    // 0x80 is the euro sign, 0x81 is unassigned (kept as U+0081), 0x05 a control byte.
    w.Place({128, 129, 5, 174});
    w.commands->CopyRawSource();
    w.commands->CopyCommandLine();
    // In this mode the four cells are the bytes of the same number, 0x80, 0x81, 0x05 and 0xAE.
    // Only the first changes its value on the way to Unicode, from 0x80 to U+20AC.
    const QString name = QStringLiteral("\u20AC\u0081\u0005\u00AE");
    EXPECT_EQ(w.services.clipboard,
              std::vector<QString>({name, "name \"" + name + "\" //GWK G2 v4.26"}));
}

TEST_F(GameSpyAndClipboardTest, AClipboardThatRefusesIsReported) {
    w.Place({65});
    w.services.SetClipboardWorks(false);
    w.commands->CopyRawSource();
    w.commands->CopyCommandLine();
    // Each copy reports its own failure, hence the same text twice.
    EXPECT_EQ(w.services.MessageTexts(),
              std::vector<QString>(2, "ERROR - Could not put the text on the clipboard."));
}

}  // namespace
}  // namespace glyphwick
