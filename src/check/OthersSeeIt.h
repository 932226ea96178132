#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "check/NameEngines.h"
#include "check/NamePath.h"
#include "editor/NameEditor.h"
#include "editor/NameSlot.h"

namespace glyphwick {

// The name as the other players see it: the config line went the way of the mode's server
// (FollowNameLine), and what that server keeps is read back into 25 shown by the mode's codec,
// each glyph drawn in the colour its code stands for. A name the client does not send or the
// server refuses leaves every slot empty.
struct OthersSeeIt {
    Engine engine;
    NamePath path;
    std::array<NameSlot, NameEditor::kSlotCount> shown;
};

// line: the config line Save Name writes for the editor's name, without its line ends.
// nullopt where the mode's engines have no model of that way.
std::optional<OthersSeeIt> AsOthersSeeIt(const NameEditor& editor, std::string_view line);

}  // namespace glyphwick
