/*
 * Supplies the default NameFormat, which appends its pieces to the caller's text unchanged and
 * keeps the base class's answers on escaping and colour codes.
 */
#include "editor/NameFormat.h"

namespace glyphwick {

namespace {

class PlainFormat final : public NameFormat {
  public:
    void AppendSlotText(std::string_view colour, std::string_view glyph_text,
                        std::string& out) const override {
        out.append(colour).append(glyph_text);
    }
    void AppendCommand(std::string_view prefix, std::string_view raw, std::string_view suffix,
                       std::string& out) const override {
        out.append(prefix).append(raw).append(suffix);
    }
};

}  // namespace

const NameFormat& NameFormat::Plain() {
    // Built on the first call and shared by every caller, so the reference stays valid until the
    // program exits.
    static const PlainFormat format;
    return format;
}

}  // namespace glyphwick
