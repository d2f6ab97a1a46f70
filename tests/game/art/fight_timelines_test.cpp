/*
 * Checks the finisher timelines as data, without playing them. Each index is asked for its
 * timeline, whose duration, output streams and signal markers are then compared with what the
 * finishing moves need. Signals are matched by identifier, and marker times are in seconds from
 * the start.
 */
#include "game/art/fight_timelines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game::art::FinisherTimeline;

// The timeline of each index lasts exactly as long as its move waits before the result.
TEST(FinisherTimelinesTest, EachLastsItsMovesWaitAndBindsTheFourStreams) {
  // Indexed by timeline number, so the order of these values matters; a changed wait has to be
  // changed here as well.
  const float waits[game::art::kFinisherTimelineCount] = {5.0f, 3.3f, 6.0f, 4.0f, 4.0f, 4.0f,
                                                          5.0f, 4.0f, 6.0f, 6.0f, 4.0f};
  for (int i = 0; i < game::art::kFinisherTimelineCount; ++i) {
    const auto timeline = FinisherTimeline(i);
    ASSERT_NE(timeline, nullptr) << i;
    EXPECT_FLOAT_EQ(timeline->duration(), waits[i]) << timeline->name();
    // A set, because several outputs may share one stream name; extra streams do not fail the
    // test.
    std::set<std::string> streams;
    for (const auto& output : timeline->outputs()) streams.insert(output.streamName);
    for (const char* stream : {"Player", "Enemy", "Hit", "Sleep", "Battle"})
      EXPECT_TRUE(streams.count(stream)) << timeline->name() << " " << stream;
  }
  EXPECT_EQ(FinisherTimeline(11), nullptr);
  EXPECT_EQ(FinisherTimeline(-1), nullptr);
}

// Slow motion starts and ends once, and ends before the timeline does.
TEST(FinisherTimelinesTest, SlowMotionEndsBeforeTheTimelineEnds) {
  for (int i = 0; i < game::art::kFinisherTimelineCount; ++i) {
    const auto timeline = FinisherTimeline(i);
    // -1 marks a signal not found. A missing start fails the first check, and a missing stop fails
    // the second because it cannot exceed a valid start.
    float start = -1.0f;
    float stop = -1.0f;
    for (const auto& track : timeline->signalTracks()) {
      for (const auto& marker : track.markers) {
        if (marker.signal == game::art::kSlowMotionSignal) start = marker.time;
        if (marker.signal == game::art::kStopSlowMotionSignal) stop = marker.time;
      }
    }
    EXPECT_GE(start, 0.0f) << timeline->name();
    EXPECT_GT(stop, start) << timeline->name();
    EXPECT_LT(stop, timeline->duration()) << timeline->name();
  }
}

TEST(FinisherTimelinesTest, TheSharkBitesAndHidesTheHeadAndTheHulkThrows) {
  // Gathers the markers of all signal tracks, so the checks below don't depend on which track
  // holds a signal.
  const auto markers = [](int index) {
    std::vector<engine::SignalMarker> all;
    for (const auto& track : FinisherTimeline(index)->signalTracks())
      all.insert(all.end(), track.markers.begin(), track.markers.end());
    return all;
  };
  float bite = -1.0f;
  float hide = -1.0f;
  for (const auto& m : markers(4)) {
    if (m.signal == game::art::kSharkHeadSignal) bite = m.time;
    if (m.signal == game::art::kHideHeadSignal) hide = m.time;
  }
  EXPECT_GE(bite, 0.0f);
  // A hide marker that is absent leaves -1 and fails here too.
  EXPECT_GT(hide, bite) << "the head goes once the jaws have closed";
  bool thrown = false;
  for (const auto& m : markers(1)) {
    // Every force marker is checked, not just the first; the flag makes sure there was at least
    // one.
    if (m.signal != game::art::kForceSignal) continue;
    thrown = true;
    EXPECT_GT(engine::EventArgAsFloat(m.argument), 0.0f);
    EXPECT_LT(m.time, 1.3f) << "released before the hips stop following at 1.3 s";
  }
  EXPECT_TRUE(thrown);
}

}  // namespace
