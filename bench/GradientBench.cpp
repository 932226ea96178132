// A gradient over a 25-glyph name while a stop is dragged: the fit to the game (nearest colours,
// codes counted, coarsened to the byte limit) for each position of the stop, and after it the
// name repainted (the glyphs redrawn in their colours and the preview strip rendered). In
// OpenArena (palette, 35 bytes) and DarkPlaces ("^xRGB", 127 bytes).
#include <benchmark/benchmark.h>

#include <QColor>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "editor/NameEditor.h"
#include "editor/PreviewStrip.h"
#include "games/Gradient.h"
#include "modes/ColourStudio.h"
#include "modes/GameModes.h"
#include "support/FakeServices.h"
#include "support/TestCharsets.h"

namespace {

using namespace glyphwick;
using Clock = std::chrono::steady_clock;

// A name of full length in the given game's mode, without a window. The members stand in the order
// they need each other: the editor is built on the services, the modes on both, and they are
// destroyed in reverse.
struct Model {
    QTemporaryDir data;
    testing::FakeServices services;
    NameEditor editor{services};
    std::unique_ptr<GameModes> modes;

    explicit Model(ModeItem item) {
        // Without the charset files the timings would mean nothing, so the whole program ends here
        // instead of skipping one benchmark.
        if (!testing::WriteDataFolder(data.path())) {
            std::fprintf(stderr, "gradient_bench: cannot write the charsets into %s\n",
                         qPrintable(data.path()));
            std::exit(1);
        }
        modes = std::make_unique<GameModes>(editor, services, data.path());
        modes->StartUp();
        // The mode comes before the glyphs, because a mode switch resets the name.
        modes->Choose(item);
        // Fills all 25 slots, with the cells 'A' to 'Y'.
        for (int i = 0; i < NameEditor::kSlotCount; ++i) {
            editor.ClickCell('A' + i);
        }
    }
};

// Argument 0 is OpenArena and 1 DarkPlaces, which is why the argument is called "darkplaces" in
// the results.
ModeItem ItemOf(const benchmark::State& state) {
    return state.range(0) == 0 ? ModeItem::kOpenArena : ModeItem::kDarkPlaces;
}

// Call it right after the loop: the time since start is divided by the iterations, so any work in
// between would be counted. With a goal of 100,000 ns, 50,000 ns an iteration gives a per_goal of
// 0.5.
void ReportAgainstGoal(benchmark::State& state, Clock::time_point start, double goal_ns) {
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                      static_cast<double>(state.iterations());
    state.counters["goal_ns"] = goal_ns;
    state.counters["per_goal"] = ns / goal_ns;
}

void BM_GradientDrag(benchmark::State& state) {
    Model model(ItemOf(state));
    ColourStudio studio(model.editor, *model.modes);
    Gradient gradient = Gradient::Rainbow();
    int step = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        // The stop runs through 40 positions, 0.20 to 0.59, and then jumps back to 0.20, so
        // successive fits have different input.
        gradient.MoveStop(2, 0.2 + 0.01 * (step++ % 40));
        const ColourStudio::Fit fit = studio.FitGradient(gradient, false);
        benchmark::DoNotOptimize(fit.bytes);
    }
    ReportAgainstGoal(state, start, 100e3);
}
BENCHMARK(BM_GradientDrag)->ArgName("darkplaces")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GradientRepaint(benchmark::State& state) {
    Model model(ItemOf(state));
    ColourStudio studio(model.editor, *model.modes);
    const NameEditor::State before = model.editor.SaveState();
    Gradient gradient = Gradient::Rainbow();
    int step = 0;
    std::vector<ColourStudio::Fit> fits;
    // The 40 fits are made before the clock starts, which leaves only applying and drawing them in
    // the timed loop.
    for (int i = 0; i < 40; ++i) {
        gradient.MoveStop(2, 0.2 + 0.01 * i);
        fits.push_back(studio.FitGradient(gradient, false));
    }
    const auto start = Clock::now();
    for (auto _ : state) {
        // Each turn starts from the same saved name, so one fit is never applied on top of
        // another. The cost of restoring is part of the result.
        model.editor.RestoreState(before);
        studio.Apply(fits[static_cast<std::size_t>(step++ % 40)]);
        const QImage strip =
            PreviewStrip::Render(model.editor, QColor(Qt::white), QColor(0, 0, 128));
        // Reads the pixels without detaching the image, so no copy of it is timed.
        benchmark::DoNotOptimize(strip.constBits());
    }
    ReportAgainstGoal(state, start, 1e6);
}
BENCHMARK(BM_GradientRepaint)->ArgName("darkplaces")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
