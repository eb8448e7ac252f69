/*
 * Checks section timing by passing real time in known amounts and comparing the printed tree,
 * first on a profiler of its own and then on the shared main one, which restarts with the frames.
 */
#include "devtools/profiling/MainProfiler.h"
#include "support/TestKit.h"

namespace {

TEST(DebugProfiler, TimesRepeatedAndSplitSections) {
    DebugProfiler profiler(8);
    profiler.Reset();
    for (const double seconds : {0.001, 0.002}) {
        // Opens B inside A; the split closes B and opens C beside it, and one EndSection closes C
        // and A together.
        profiler.BeginSection("A", "B");
        profiler.Increment("enemies");
        Time::PassRealTime(seconds);
        profiler.SplitSection("C");
        Time::PassRealTime(0.0005);
        profiler.EndSection();
    }
    profiler.SplitSection("ignored");
    profiler.FinalizeFrame();
    EXPECT_EQ(profiler.Dump(), "root:4.00ms\n  A:4.00ms\n    B:3.00ms\n      enemies:1\n    C:1.00ms\n");
    profiler.IsShowAccumulated(false);
    // Without accumulation the second round's times show, 2 + 0.5 = 2.5 for A, instead of the sum
    // 1.5 + 2.5 = 4.
    EXPECT_EQ(profiler.Dump(), "root:4.00ms\n  A:2.50ms\n    B:2.00ms\n      enemies:1\n    C:0.50ms\n");
}

TEST(DebugProfiler, TheMainOneRecordsOnlyWhileEnabledAndRestartsEveryFrame) {
    const LogCapture log;
    const auto profiler = BraskoEngine::MainProfiler::_pInstance();
    profiler->BeginSection("Unseen");
    EXPECT_EQ(profiler->Dump(), "");

    profiler->_pIsEnabled(true);
    RunFrames();
    profiler->BeginSection("Open");
    EXPECT_EQ(profiler->Dump(), "root:0.00ms\n  Open:0.00ms\n");
    RunFrames();
    EXPECT_TRUE(log.Has("[DebugProfiler] Finalize error"));
    EXPECT_EQ(profiler->Dump(), "root:0.00ms\n");
}

} // namespace
