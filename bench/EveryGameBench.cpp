// The "Every game" window kept up to date with the name: its rows built for one click (the
// name translated into each game, its line, limits and name check), and a click on a cell of
// the real main window with the window open, until the window's lines have painted.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "PaintWait.h"
#include "editor/NameEditor.h"
#include "modes/GameModes.h"
#include "names/NameCodec.h"
#include "output/EveryGame.h"
#include "output/OutputCommands.h"
#include "platform/DataDirectory.h"
#include "support/FakeServices.h"
#include "window/EveryGameWindow.h"
#include "window/MainWindow.h"
#include "window/PopupMenus.h"

namespace {

using namespace glyphwick;

using bench::PaintCounter;
using bench::WaitForPaint;

// 25 glyphs of a DarkPlaces name in "^xRGB" colours, its last glyph changing with each click.
void BM_EveryGameRows(benchmark::State& state) {
    // Only the rows are built here, with no window, so the time is that of the model alone.
    const NameCodec& codec = NameCodec::Of(ModeItem::kDarkPlaces);
    std::vector<CodedSlot> glyphs;
    for (int i = 0; i < 25; ++i) {
        // The cells are looked up through the codec, since a mode's cell number need not be the
        // character's own code. The colours are multiples of 0x102030: the second glyph asks for
        // 0x204060.
        glyphs.push_back({codec.Lookup().CellOf(static_cast<unsigned char>('a' + i)),
                          NameCodec::HexCode(0x102030U * static_cast<std::uint32_t>(i + 1))});
    }
    // Encoded before the last glyph changes: this name ends in 'y', the other one in 'Z'.
    const std::string first = codec.Encode(glyphs);
    glyphs.back().cell = codec.Lookup().CellOf('Z');
    const std::string names[] = {first, codec.Encode(glyphs)};
    std::vector<GameRow> rows;
    std::size_t click = 0;
    for (auto _ : state) {
        // The lowest bit of the counter alternates the two names, so each turn works on another
        // name than the turn before. The rows vector is passed in again each time instead of being
        // made anew.
        FillEveryGame(codec, names[click++ & 1], rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["goal_us"] = 1000;
}
BENCHMARK(BM_EveryGameRows)->Unit(benchmark::kMicrosecond);

// The window alone: the rows built and shown for one click, until its lines have painted.
void BM_EveryGameWindowRefresh(benchmark::State& state) {
    const NameCodec& codec = NameCodec::Of(ModeItem::kDarkPlaces);
    std::vector<CodedSlot> glyphs;
    for (int i = 0; i < 25; ++i) {
        glyphs.push_back({codec.Lookup().CellOf(static_cast<unsigned char>('a' + i)),
                          NameCodec::HexCode(0x102030U * static_cast<std::uint32_t>(i + 1))});
    }
    const std::string first = codec.Encode(glyphs);
    glyphs.back().cell = codec.Lookup().CellOf('Z');
    const std::string names[] = {first, codec.Encode(glyphs)};
    EveryGameWindow every;
    std::vector<GameRow> rows;
    // The window first shows names[0] and the counter below starts at 1, so the first timed
    // refresh already brings a different name.
    FillEveryGame(codec, names[0], rows);
    every.Show(rows, ModeItem::kDarkPlaces);
    every.show();
    if (!QTest::qWaitForWindowExposed(&every)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    // One line stands for the window: the wait ends when the Quake III Arena line has painted,
    // whatever the other lines do.
    QWidget* line = every.findChild<QWidget*>(QStringLiteral("EveryGameLine_Q3A"));
    PaintCounter counter;
    line->installEventFilter(&counter);
    // Lets the paints left over from showing the window pass before the first count is read.
    QCoreApplication::processEvents();
    std::size_t click = 1;
    for (auto _ : state) {
        // Taken before the rows are shown, so that a paint during Show counts too.
        const int painted = counter.paints;
        FillEveryGame(codec, names[click++ & 1], rows);
        every.Show(rows, ModeItem::kDarkPlaces);
        if (!WaitForPaint(counter, painted, state, "the window did not repaint within 5 s")) {
            return;
        }
    }
    state.counters["goal_us"] = 1000;
}
BENCHMARK(BM_EveryGameWindowRefresh)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Measures the full path of a click: the main window handles it, the name changes, and the open
// window follows with its new lines. The two benchmarks above time parts of this, so a slow result
// here can be narrowed down with them.
void BM_ClickWithEveryGameOpen(benchmark::State& state) {
    testing::FakeServices services;
    NameEditor editor(services);
    GameModes modes(editor, services, DataDirectory());
    OutputCommands output(editor, services);
    MainWindow window(editor, modes, output, services);
    window.StartUp();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    QWidget* map = window.findChild<QWidget*>(QStringLiteral("CharMapBG"));
    // The mode is chosen through its menu entry, as a user would, and the colour code after it,
    // because "^x37C" is a code of the DarkPlaces mode.
    window.Menus().Action(QStringLiteral("DarkPlaces"))->trigger();
    modes.ChooseCode("^x37C");
    window.ShowEveryGame();
    // Asked for only after ShowEveryGame; the result is checked for null below, together with the
    // map.
    EveryGameWindow* every = window.EveryGame();
    if (map == nullptr || every == nullptr || !QTest::qWaitForWindowExposed(every)) {
        state.SkipWithError("no map or Every game window");
        return;
    }
    QWidget* line = every->findChild<QWidget*>(QStringLiteral("EveryGameLine_Q3A"));
    PaintCounter counter;
    line->installEventFilter(&counter);
    // Opening the second window leaves paints pending; they must not end the first wait.
    QCoreApplication::processEvents();

    int clicks = 0;
    for (auto _ : state) {
        const int painted = counter.paints;
        // Fills the name; past its end a click overwrites the last slot.
        const int cell = 'A' + clicks++ % 26;
        // The letters lie in rows 4 and 5 of the map: 'A' is 65, so column 1, row 4, and its
        // centre is (24, 72).
        const QPoint at = map->mapTo(&window, QPoint(16 * (cell % 16) + 8, 16 * (cell / 16) + 8));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        if (!WaitForPaint(counter, painted, state,
                          "the Every game window did not repaint within 5 s")) {
            return;
        }
    }
    // Printed beside the measured time for comparison; a slower run is still reported as a normal
    // result.
    state.counters["goal_us"] = 1000;
}
BENCHMARK(BM_ClickWithEveryGameOpen)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
