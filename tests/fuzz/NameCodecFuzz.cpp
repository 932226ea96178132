// Reads arbitrary bytes as a name in every mode. What a mode reads without naming a problem
// must be written back byte for byte; whatever it reads, the name it writes back must read
// as the same slots (less empty ones at the end) with no problem, and the command must give
// those bytes back. The bytes as UTF-8 text from outside are imported too.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "games/ModeCatalog.h"
#include "names/NameCodec.h"
#include "names/NameImport.h"

namespace {

using glyphwick::DecodedName;
using glyphwick::NameCodec;
using glyphwick::NameProblem;

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void CheckMode(const NameCodec& codec, std::string_view bytes) {
    const DecodedName decoded = codec.Decode(bytes);
    for (const NameProblem& problem : decoded.problems) {
        Check(problem.offset <= bytes.size());
        Check(bytes.substr(problem.offset, problem.bytes.size()) == problem.bytes);
    }
    const std::string written = codec.Encode(decoded.read);
    if (decoded.problems.empty()) {
        Check(written == bytes);
    }
    // Empty slots at the end are not written (bytes without a glyph after them can leave some).
    std::vector<glyphwick::CodedSlot> kept = decoded.read;
    while (!kept.empty() && kept.back().cell < 0) {
        kept.pop_back();
    }
    const DecodedName again = codec.Decode(written);
    Check(again.read == kept);
    Check(again.problems.empty());

    const std::string line = codec.CommandLine(written);
    const std::size_t prefix = codec.Prefix().size();
    const std::size_t suffix = codec.Suffix().size();
    Check(line.size() >= prefix + suffix);
    Check(codec.Unescape(std::string_view(line).substr(prefix, line.size() - prefix - suffix)) ==
          written);

    // Reading the bytes as text from outside only has to finish: what has no glyph is named
    // when the imported bytes are decoded.
    const glyphwick::ImportedName imported = glyphwick::ImportName(
        codec, QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    codec.Decode(imported.bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const glyphwick::ModeItemInfo& info : glyphwick::kModeItems) {
        CheckMode(NameCodec::Of(info.item), bytes);
    }
    return 0;
}
