// Every game of the menu comes back from its file as it was left.
#include <gtest/gtest.h>

#include "games/menu.h"
#include "games/new_game.h"
#include "state/state_file.h"
#include "table_fixture.h"

namespace {

TEST(StateRoundTrip, EveryGameEntryComesBackAsItWasLeft) {
  SilentScreen screen;
  for (const GameEntry& entry : kGameEntries) {
    SCOPED_TRACE(entry.Caption);
    Model played = StartedModel();
    played.GameKind = entry.Kind;
    played.GameVariant = entry.Variant;
    played.GameNumber = 4711;
    NewGame(played, screen);
    played.AutoplayOn = entry.Kind % 2 == 0;

    Model restored = StartedModel();
    ASSERT_TRUE(DecodeState(EncodeState(played), restored));
    ExpectSameTable(restored, played);
  }
}

}  // namespace
