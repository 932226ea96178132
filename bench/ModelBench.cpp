// Model timings: one glyph placement with its composition, and one mode switch (bitmap load,
// table fill and name reset). Each reports its time against the goal it must meet.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "editor/NameEditor.h"
#include "modes/GameModes.h"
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

}  // namespace

BENCHMARK_MAIN();
