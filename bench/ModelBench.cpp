// Model timings: one glyph placement with its composition, the name check of a full name, a
// full name written and read back by its codec, and one mode switch (bitmap load, table fill and
// name reset); the Quake III Arena mode with the built-in bitmap and with OpenArena's own font
// (found once, coloured), colour clicks with the font found in crowded players' folders, and
// loading whole and hostile charset bitmaps. Each reports its time against the goal it must meet.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CrowdedGameData.h"
#include "check/NameCheck.h"
#include "editor/CharsetBitmap.h"
#include "editor/NameEditor.h"
#include "fonts/GameFonts.h"
#include "modes/GameModes.h"
#include "names/NameCodec.h"
#include "platform/AppSettings.h"
#include "support/BmpBuilder.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace {

using namespace glyphwick;

struct Model {
    QTemporaryDir data;
    testing::FakeServices services;
    NameEditor editor{services};
    std::unique_ptr<GameModes> modes;

    Model() {
        if (!testing::WriteDataFolder(data.path())) {
            std::fprintf(stderr, "model_bench: cannot write the charsets into %s\n",
                         qPrintable(data.path()));
            std::exit(1);
        }
        modes = std::make_unique<GameModes>(editor, services, data.path());
        modes->StartUp();
    }
};

using Clock = std::chrono::steady_clock;

// per_goal: the measured time per iteration over the goal; 1.0 is exactly the goal.
void ReportAgainstGoal(benchmark::State& state, Clock::time_point start, double goal_ns) {
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
    state.counters["goal_ns"] = goal_ns;
    state.counters["per_goal"] = ns / goal_ns;
}

void BM_PlaceGlyph(benchmark::State& state) {
    Model model;
    int n = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        model.editor.ClickCell(n);
        n = (n + 37) & 255;
        if (model.editor.SlotCursor() > NameEditor::kSlotCount) {
            model.editor.SelectSlot(1);
        }
    }
    benchmark::DoNotOptimize(model.editor.RawSourceText());
    ReportAgainstGoal(state, start, 200);
}
BENCHMARK(BM_PlaceGlyph);

// The check runs after every click: a full 25-glyph name with something for most rules to find
// (colours, black, a run of spaces, high and low bytes, "$$", "\\", '^'), in the Quake III
// Arena mode (75 bytes, four engines) and the Quake mode (25 bytes, five engines).
void BM_NameCheck(benchmark::State& state) {
    Model model;
    const bool quake3 = state.range(0) == 0;
    model.modes->Choose(quake3 ? ModeItem::kQuake3Arena : ModeItem::kQuakeWorld);
    const int cells[NameEditor::kSlotCount] = {'G',  'l', 'y',  ' ',  ' ', ' ', ' ', 0xC8, 1,
                                               '$',  '$', '\\', '\\', '^', 'p', 'h', 'x',  'y',
                                               0x85, 'z', ';',  'a',  'b', 'c', 'd'};
    for (int i = 0; i < NameEditor::kSlotCount; ++i) {
        if (quake3) {
            model.modes->ChooseColor(i % 8);
        }
        model.editor.ClickCell(cells[i]);
    }
    if (NameCheck::Run(model.editor).Findings().size() < 3) {
        std::fprintf(stderr, "model_bench: the name to check finds too little\n");
        std::exit(1);
    }
    const auto start = Clock::now();
    for (auto _ : state) {
        NameCheck check = NameCheck::Run(model.editor);
        benchmark::DoNotOptimize(check);
    }
    ReportAgainstGoal(state, start, 2000);
}
BENCHMARK(BM_NameCheck)->ArgName("quakeworld")->Arg(0)->Arg(1);

void BM_ModeSwitch(benchmark::State& state) {
    Model model;
    bool quake2 = false;
    const auto start = Clock::now();
    for (auto _ : state) {
        model.modes->Choose(quake2 ? ModeItem::kQuake2 : ModeItem::kQuakeWorld);
        quake2 = !quake2;
    }
    ReportAgainstGoal(state, start, 3e6);
}
BENCHMARK(BM_ModeSwitch)->Unit(benchmark::kMicrosecond);

void BM_Quake3SwitchBuiltInArt(benchmark::State& state) {
    Model model;
    const auto start = Clock::now();
    for (auto _ : state) {
        model.modes->Choose(ModeItem::kQuake3Arena);
    }
    ReportAgainstGoal(state, start, 3e6);
}
BENCHMARK(BM_Quake3SwitchBuiltInArt)->Unit(benchmark::kMicrosecond);

// One charset file loaded from memory: a whole 256 x 256 bitmap, and bitmaps whose headers
// promise more than the file holds. None may cost more than the 3 ms a mode switch may take.
void BM_LoadCharset(benchmark::State& state) {
    testing::BmpSpec spec;
    switch (state.range(0)) {
        case 0:  // whole, 24 bits
            spec.pixels = QByteArray(256 * 768, '\x40');
            break;
        case 1:  // 1 KiB declaring 4096 x 4096 x 32: refused
            spec.width = spec.height = 4096;
            spec.bits = 32;
            spec.pixels = QByteArray(1024 - 54, '\x40');
            break;
        case 2:  // RLE8 of 18 bytes declaring 4096 x 4096
            spec.width = spec.height = 4096;
            spec.bits = 8;
            spec.compression = 1;
            spec.palette = {qRgb(255, 255, 255), qRgb(0, 0, 255)};
            spec.pixels = QByteArray("\x10\x01\x10\x01\x00\x02\xff\xff\x10\x01", 10);
            break;
        default:  // cut after 100 of its 256 rows: loaded as far as it goes
            spec.pixels = QByteArray(256 * 768, '\x40');
            spec.cut_to = 54 + 100 * 768;
            break;
    }
    const QByteArray bytes = testing::BuildBmp(spec);
    const auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CharsetBitmap::LoadFromData(bytes));
    }
    ReportAgainstGoal(state, start, 3e6);
}
BENCHMARK(BM_LoadCharset)
    ->ArgName("whole_declares64MiB_rle4096_cut")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond);

// Debian's OpenArena data (openarena-088-data): nine pk3 archives, the font in the last.
const QString kOpenArena = QStringLiteral("/usr/share/games/openarena/baseoa");

struct GameFontModel : Model {
    QTemporaryDir settings_dir;
    AppSettings settings{settings_dir.filePath(QStringLiteral("glyphwick.ini"))};
    GameFonts fonts{settings, GameDataPlaces{}};

    GameFontModel() {
        fonts.UseForThisRun(GameFamily::kQuake3Arena, kOpenArena);
        modes->SetGameFonts(&fonts);
    }
};

void BM_Quake3SwitchGameFont(benchmark::State& state) {
    if (!QFileInfo::exists(kOpenArena)) {
        state.SkipWithError("OpenArena's data is not installed");
        return;
    }
    GameFontModel model;
    const auto start = Clock::now();
    for (auto _ : state) {
        if (!model.modes->Choose(ModeItem::kQuake3Arena) || !model.modes->ShowsGameFont()) {
            state.SkipWithError("the game's font did not load");
            return;
        }
    }
    ReportAgainstGoal(state, start, 10e6);
}
BENCHMARK(BM_Quake3SwitchGameFont)->Unit(benchmark::kMicrosecond);

// A click on the colour list colours the font found once for the game.
void BM_ColourClickGameFont(benchmark::State& state) {
    if (!QFileInfo::exists(kOpenArena)) {
        state.SkipWithError("OpenArena's data is not installed");
        return;
    }
    GameFontModel model;
    model.modes->Choose(ModeItem::kQuake3Arena);
    int row = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        model.modes->ChooseColor(row);
        row = (row + 1) % 8;
    }
    ReportAgainstGoal(state, start, 10e6);
}
BENCHMARK(BM_ColourClickGameFont)->Unit(benchmark::kMicrosecond);

// Players' folders that make the search work hard, written once for all benchmarks that use
// them: ~/.q3a/baseq3 with 50,000 demos beside the font (crowded: 0), and a remembered game
// folder whose baseq3 holds a pk3 of 100,000 entries, searched first, before the one with the
// font (crowded: 1).
struct CrowdedData {
    QTemporaryDir root;
    bool written = false;

    CrowdedData() {
        written = bench::WriteCrowdedBase(root.filePath(QStringLiteral("home/.q3a/baseq3"))) &&
                  bench::WriteBigArchiveGame(root.filePath(QStringLiteral("game")), true);
    }

    static const CrowdedData& Get() {
        static const CrowdedData data;
        return data;
    }
};

struct CrowdedModel : Model {
    QTemporaryDir settings_dir;
    AppSettings settings{settings_dir.filePath(QStringLiteral("glyphwick.ini"))};
    std::unique_ptr<GameFonts> fonts;

    explicit CrowdedModel(int crowded) {
        const CrowdedData& crowded_data = CrowdedData::Get();
        GameDataPlaces places;
        if (crowded == 0) {
            places.home = crowded_data.root.filePath(QStringLiteral("home"));
        } else {
            settings.SetGameFolder(QStringLiteral("q3a"),
                                   crowded_data.root.filePath(QStringLiteral("game")));
        }
        fonts = std::make_unique<GameFonts>(settings, places);
        modes->SetGameFonts(fonts.get());
    }
};

// The search itself, run once a game and run (at start-up, or when the user asks): for
// reference, no goal of its own; start-up as a whole is measured in bench/run.sh.
void BM_GameFontSearchCrowded(benchmark::State& state) {
    if (!CrowdedData::Get().written) {
        state.SkipWithError("cannot write the crowded game data");
        return;
    }
    CrowdedModel model(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        model.fonts->SearchAgain(GameFamily::kQuake3Arena);
        if (!model.modes->Choose(ModeItem::kQuake3Arena) || !model.modes->ShowsGameFont()) {
            state.SkipWithError("the game's font did not load");
            return;
        }
    }
}
BENCHMARK(BM_GameFontSearchCrowded)
    ->ArgName("crowded")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A colour click with the game's font found in those folders (goal 2 ms): it must not search
// them again.
void BM_ColourClickCrowded(benchmark::State& state) {
    if (!CrowdedData::Get().written) {
        state.SkipWithError("cannot write the crowded game data");
        return;
    }
    CrowdedModel model(static_cast<int>(state.range(0)));
    if (!model.modes->Choose(ModeItem::kQuake3Arena) || !model.modes->ShowsGameFont()) {
        state.SkipWithError("the game's font did not load");
        return;
    }
    int row = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        model.modes->ChooseColor(row);
        row = (row + 1) % 8;
    }
    ReportAgainstGoal(state, start, 2e6);
}
BENCHMARK(BM_ColourClickCrowded)->ArgName("crowded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A 25-glyph name written and read back by its game's codec, every glyph with a colour of
// its own: ET: Legacy (32 colours, one byte after the caret) and DarkPlaces ("^xRGB" codes,
// '\\' and '$' among the glyphs).
void BM_EncodeDecode(benchmark::State& state) {
    const bool darkplaces = state.range(0) == 1;
    const NameCodec& codec =
        NameCodec::Of(darkplaces ? ModeItem::kDarkPlaces : ModeItem::kEtLegacy);
    const int cells[NameEditor::kSlotCount] = {'G',  'l', 'y',  'p',  'h', 0x80, '\\', '$', 0xC8,
                                               0x10, 'w', 'i',  'c',  'k', -1,   'Q',  '3', 'A',
                                               0x9E, 'x', 0xE4, 0x7E, '#', 'Z',  0xFF};
    std::vector<CodedSlot> name;
    for (int i = 0; i < NameEditor::kSlotCount; ++i) {
        std::string colour;
        if (cells[i] >= 0) {
            colour = darkplaces && i % 2 == 1
                         ? NameCodec::HexCode(0x102030u * static_cast<unsigned>(i))
                         : codec.CodeOfIndex(i % static_cast<int>(codec.Colours().size()));
        }
        name.push_back({cells[i], colour});
    }
    const auto start = Clock::now();
    for (auto _ : state) {
        const std::string bytes = codec.Encode(name);
        DecodedName decoded = codec.Decode(bytes);
        benchmark::DoNotOptimize(decoded);
    }
    const DecodedName check = codec.Decode(codec.Encode(name));
    // Some cells write the bytes of another; each slot must still read back as one slot.
    if (check.read.size() != name.size() || !check.problems.empty()) {
        state.SkipWithError("the name does not read back slot for slot");
        return;
    }
    ReportAgainstGoal(state, start, 1000);
}
BENCHMARK(BM_EncodeDecode)->ArgName("darkplaces")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
