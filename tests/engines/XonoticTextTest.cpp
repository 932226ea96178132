// Xonotic's text: DarkPlaces with utf8_enable 1 reads a name the DarkPlaces mode saved in its
// UTF-8 form as the characters U+E000 + byte, which it draws from the Quake charset, and skips
// the bytes 0x80-0xC1 of a name written one byte a glyph. A QuakeC game of ours reads the
// name setting character by character (strlen, str2chr) on a dedicated server and prints each
// character's number.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/EngineProcess.h"
#include "engines/HarnessSupport.h"
#include "engines/IsolatedRun.h"
#include "engines/NameProbeProgs.h"
#include "engines/QuakeFiles.h"
#include "names/NameCodec.h"

namespace glyphwick::engines {
namespace {

constexpr const char* kServer = "/usr/games/darkplaces-server";

// The builtins are bound by number, so the numbers must be those of DarkPlaces. worldspawn and
// info_player_start match the two classnames in EmptyMap. The work is done in StartFrame, which
// runs every frame; done limits it to the first, so the name is printed once. GWKEND comes after
// the last character and shows that the list is complete, even for an empty name. quit then ends
// the server, which would otherwise run until its time limit.
constexpr const char* kCharacterProbe = R"(
string(string s) cvar_string = #448;
float(string s) strlen = #114;
float(string s, float num) str2chr = #222;
void(string s, ...) report = #339;
string(float f) ftos = #26;
void(string s) localcmd = #46;
float done;
void() main = {};
void() worldspawn = {};
void() info_player_start = {};
void() SetNewParms = {};
void() SetChangeParms = {};
void() ClientKill = {};
void() ClientConnect = {};
void() ClientDisconnect = {};
void() PlayerPreThink = {};
void() PlayerPostThink = {};
void() PutClientInServer = {};
void() StartFrame = {
	local string n;
	local float i, len;
	if (done)
		return;
	done = 1;
	n = cvar_string("_cl_name");
	len = strlen(n);
	i = 0;
	while (i < len) {
		report("GWKCHAR ", ftos(str2chr(n, i)), "\n");
		i = i + 1;
	}
	report("GWKEND\n");
	localcmd("quit\n");
};
)";

// The characters the engine read, in order; empty with error set when it did not run.
std::vector<long> ReadCharacters(const std::string& config_line, bool utf8, std::string& error) {
    const std::string home = ::testing::TempDir() + "xonotic-text-XXXXXX";
    // mkdtemp writes the real folder name over the X's in place, so it needs a string it can
    // change.
    std::string work = home;
    if (mkdtemp(work.data()) == nullptr) {
        error = "cannot make a work folder";
        return {};
    }
    // Removes the work folder on every return below. It is declared only once mkdtemp has
    // succeeded, and the error_code overload keeps a failed removal from throwing out of the
    // destructor.
    struct Removed {
        std::string path;
        ~Removed() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } removed{work};
    const std::string game = work + "/base/id1";
    if (!MakeDirs(game + "/maps") || !MakeDirs(work + "/qc") || !MakeDirs(work + "/home")) {
        error = "cannot make " + game;
        return {};
    }
    // The system definitions come first because QuakeC has to see a declaration before its use.
    const std::string progs =
        CompileNameProbe(work + "/qc", QuakeCSystemDefs() + kCharacterProbe, error);
    if (progs.empty()) {
        return {};
    }
    WriteFile(game + "/progs.dat", ReadWholeFile(progs));
    WriteFile(game + "/maps/gwk.bsp", quake_files::EmptyMap());
    WriteFile(game + "/gwk.cfg", "\r\n" + config_line + "\r\n");
    // The log text the lambda returns comes back as run.output. The server's own limit of 40
    // seconds is shorter than the outer 60, which leaves time to read the log of a server that
    // hung.
    const IsolatedResult run =
        RunIsolated(work + "/home", std::chrono::seconds(60), [&]() -> std::string {
            EngineProcess::Options options;
            options.program = kServer;
            options.args =
                WithCvars({"-basedir", work + "/base"}, {{"sys_specialcharactertranslation", "0"},
                                                         {"sys_colortranslation", "2"},
                                                         {"utf8_enable", utf8 ? "1" : "0"}});
            // exec stands before map so that the name is set by the time the first frame reads it.
            options.args.insert(options.args.end(), {"+exec", "gwk.cfg", "+map", "gwk"});
            options.cwd = work;
            options.log_path = work + "/server.log";
            EngineProcess::RunToEnd(options, std::chrono::seconds(40));
            return ReadWholeFile(options.log_path);
        });
    if (!run.ok) {
        error = run.error;
        return {};
    }
    std::vector<long> characters;
    bool ended = false;
    std::size_t start = 0;
    while (start < run.output.size()) {
        // A last line without a newline runs to the end of the output.
        std::size_t end = run.output.find('\n', start);
        if (end == std::string::npos) {
            end = run.output.size();
        }
        std::string_view line(run.output.data() + start, end - start);
        // The console may put a colour code before the text, which would hide the markers below.
        if (line.starts_with("^7")) {
            line.remove_prefix(2);
        }
        if (line.starts_with("GWKCHAR ")) {
            // The 8 is the length of "GWKCHAR "; "GWKCHAR 57472" gives 57472, which is 0xE080.
            characters.push_back(std::stol(std::string(line.substr(8))));
        } else if (line.starts_with("GWKEND")) {
            ended = true;
        }
        start = end + 1;
    }
    // Without GWKEND the characters read so far may be only part of the name, so they are dropped
    // and the start of the log becomes the error. An empty result with no error is a name that was
    // read and had no characters.
    if (!ended) {
        error = "the game did not read the name: " + run.output.substr(0, 3000);
        return {};
    }
    return characters;
}

// Saves the same four glyphs in two forms and compares what the engine reads, character by
// character. Each slot should give three numbers, '^', the colour digit and the glyph, so a full
// name is 12 long; the last case expects 10, as two glyphs drop out while their colour codes stay.
TEST(XonoticTextTest, TheUtf8FormReadsAsTheGlyphsWhereSingleBytesAreSkipped) {
    const std::string missing =
        MissingFile({{kServer, "darkplaces-server"}, {"/usr/bin/fteqcc", "fteqcc"}});
    if (!missing.empty()) {
        GTEST_SKIP() << missing;
    }
    // Glyphs 0x80, 'a', 0x01 and 0xC1, each in a colour of its own.
    const std::vector<CodedSlot> slots = {{0x80, "^1"}, {'a', "^7"}, {1, "^2"}, {0xC1, "^3"}};
    // Takes the slots through the codec's own Encode and CommandLine, so the test covers the line
    // as the codec writes it and not a copy made by hand.
    const auto line = [&](GlyphForm form) {
        const NameCodec& codec = NameCodec::Of(ModeItem::kDarkPlaces, form);
        return codec.CommandLine(codec.Encode(slots));
    };
    // Glyph 0x80 is expected as 0xE080 and 0x01 as 0xE001, but 'a' as plain 'a': ordinary letters
    // are not moved.
    constexpr long kPrivate = 0xE000;
    struct Case {
        const char* what;
        GlyphForm form;
        bool utf8;
        std::vector<long> characters;
    };
    const std::vector<Case> cases = {
        {"Xonotic's form in Xonotic: U+E000 + each glyph's byte",
         GlyphForm::kPrivateUtf8,
         true,
         {'^', '1', kPrivate + 0x80, '^', '7', 'a', '^', '2', kPrivate + 1, '^', '3',
          kPrivate + 0xC1}},
        {"one byte each in classic DarkPlaces",
         GlyphForm::kBytes,
         false,
         {'^', '1', 0x80, '^', '7', 'a', '^', '2', 1, '^', '3', 0xC1}},
        // Why Xonotic's mode writes its own form: 0x80 and 0xC1 are lost.
        {"one byte each in Xonotic",
         GlyphForm::kBytes,
         true,
         {'^', '1', '^', '7', 'a', '^', '2', 1, '^', '3'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::vector<long> read = ReadCharacters(line(c.form), c.utf8, error);
        // Where the machine does not allow namespaces the engine cannot be run at all, so the test
        // is skipped. Other errors fall through to the comparison and fail there, with the error
        // as the message.
        if (read.empty() && error.find("namespace") != std::string::npos) {
            GTEST_SKIP() << error;
        }
        EXPECT_EQ(read, c.characters) << error;
    }
}

}  // namespace
}  // namespace glyphwick::engines
