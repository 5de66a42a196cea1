// A short, oversized, inconsistent or hostile file is refused and leaves the table alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>

#include "engine/hint.h"
#include "engine/history.h"
#include "games/menu.h"
#include "games/new_game.h"
#include "state/state_file.h"
#include "table_fixture.h"

namespace {

// Negating this value overflows int32_t, so fields whose sign carries a meaning need a check
// before the reader negates them.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A table in play that a refused file must leave as it is, apart from the autoplay switch.
Model TableInPlay() {
  // The game number and the switch differ from what MiniSol's file holds, so a refused file that
  // was partly applied shows up in the comparison.
  Model m = MiniSol();
  m.GameNumber = 99;
  m.AutoplayOn = false;
  return m;
}

// Checks that the bytes are refused and that the table stays as it was, working out from the bytes
// themselves what the autoplay switch must be afterwards.
void ExpectRefused(const std::string& bytes, const std::string& what) {
  Model m = TableInPlay();
  // The switch fills bytes 4 to 7, so a file shorter than 8 bytes cannot change it. It is on only
  // for 01 00 00 00.
  const bool autoplay_read = bytes.size() >= 8;
  Model expected = m;
  if (autoplay_read)
    expected.AutoplayOn = bytes[4] == 1 && bytes.substr(5, 3) == std::string(3, '\0');
  EXPECT_FALSE(DecodeState(bytes, m)) << what;
  EXPECT_TRUE(m == expected) << what;
}

TEST(DecodeState, RefusesEveryTruncationAndTrailingBytes) {
  Model saved = MiniSol();
  // MiniSol's caption is empty; with text in it, some of the cuts fall inside the caption as well.
  saved.DealCaption = "Deal 4";
  const std::string bytes = EncodeState(saved);
  for (size_t length = 0; length < bytes.size(); ++length) {
    ExpectRefused(bytes.substr(0, length), "length " + std::to_string(length));
  }
  ExpectRefused(bytes + '\0', "one byte too many");
}

// A change made to a sound table before it is encoded. The label describes the case, except in
// EachRefusalNamesItsCheck, where it is the exact refusal text expected.
struct Damage {
  const char* what;
  std::function<void(Model&)> apply;
};

TEST(DecodeState, RefusesEveryBoundedFieldOutOfRange) {
  // Starts from MiniSol: six piles, 52 cards, pile 5 dealing to pile 6 and two history records. A
  // positive deal link is the target times 100 plus the number of cards, so 901 names pile 9 and
  // 600 deals none. A negative one is a set of bits: bit 6 stands for pile 7.
  const Damage cases[] = {
      {"game kind 0", [](Model& m) { m.GameKind = 0; }},
      {"a game kind past the last one dealt",
       [](Model& m) {
         // Taken from the menu's highest kind, so the case stays out of range when games are
         // added.
         m.GameKind = std::ranges::max(kGameEntries, {}, &GameEntry::Kind).Kind + 1;
       }},
      {"variant unknown to the kind", [](Model& m) { m.GameVariant = 9; }},
      {"FreeCell with 5 cells", [](Model& m) { m.GameKind = kFreeCell, m.GameVariant = 5; }},
      {"negative move count", [](Model& m) { m.MoveCount = kMin; }},
      {"33 piles", [](Model& m) { m.PileCount = 33; }},
      {"negative pile count", [](Model& m) { m.PileCount = -1; }},
      {"cards beyond the pile count",
       [](Model& m) {
         // Piles 5 and 6 still hold cards, which now lie beyond the count.
         m.PileCount = 4;
         m.PileRules[5] = {};
       }},
      {"card count 53", [](Model& m) { m.CardCount = 53; }},
      {"11 placeholders", [](Model& m) { m.PanelCount = 11; }},
      {"negative placeholder count", [](Model& m) { m.PanelCount = -1; }},
      {"rank 0", [](Model& m) { m.Cards[7].Rank = 0; }},
      {"rank 14", [](Model& m) { m.Cards[70].Rank = 14; }},
      {"suit 5 of card 0", [](Model& m) { m.Cards[0].Suit = 5; }},
      {"second deck in a one-deck game",
       [](Model& m) { m.Piles[3].Slot[++m.Piles[3].Count] = 53; }},
      {"a card twice", [](Model& m) { m.Piles[3].Slot[++m.Piles[3].Count] = -30; }},
      {"card id 0 in a slot", [](Model& m) { m.Piles[3].Slot[++m.Piles[3].Count] = 0; }},
      {"card id that cannot be negated",
       [](Model& m) { m.Piles[3].Slot[++m.Piles[3].Count] = kMin; }},
      {"a card on pile 0", [](Model& m) { m.Piles[0].Slot[++m.Piles[0].Count] = 5; }},
      {"a card on an unused pile", [](Model& m) { m.Piles[40].Slot[++m.Piles[40].Count] = 5; }},
      {"a card drawn away from its pile", [](Model& m) { m.Sprites[30].Top += 1; }},
      {"a card of a pile hidden", [](Model& m) { m.Sprites[42].Visible = false; }},
      {"a card in no pile showing on the table",
       [](Model& m) {
         // Card 7 lies in no pile. Such a card may show when parked at ParkTop, as card 45 does in
         // a later test, but not on the table.
         m.Sprites[7].Visible = true;
         m.Sprites[7].Top = 100;
       }},
      {"history top above its end", [](Model& m) { m.HistoryTop = 3; }},
      {"negative history top", [](Model& m) { m.HistoryTop = -1; }},
      {"5001 records", [](Model& m) { m.HistoryEnd = 5001; }},
      {"record from pile 7",
       [](Model& m) {
         // A record is source, target and number of cards. The sound one is 6, 2, 1, and MiniSol
         // has no pile 7.
         m.History[2] = {7, 2, 1};
       }},
      {"record from pile 0",
       [](Model& m) {
         m.History[2] = {0, 2, 1};
       }},
      {"record to pile 0",
       [](Model& m) {
         m.History[2] = {6, 0, 1};
       }},
      {"record turning up onto pile 9",
       [](Model& m) {
         // A negative target marks a card turned up on that pile, so the range check has to look
         // at 9, not -9.
         m.History[2] = {6, -9, 1};
       }},
      {"record of no cards",
       [](Model& m) {
         m.History[2] = {6, 2, 0};
       }},
      {"record of 105 cards",
       [](Model& m) {
         // One more than the 104 slots a pile can hold.
         m.History[2] = {6, 2, 105};
       }},
      {"recycle that cannot be negated",
       [](Model& m) {
         // A negative number of cards marks a recycle, here from the waste 6 back to the stock 5.
         m.History[2] = {6, 5, kMin};
       }},
      {"recycle to a turned-up pile",
       [](Model& m) {
         // Both parts have a meaning alone, the negative target and the negative count, but the
         // combination is refused.
         m.History[2] = {6, -5, -3};
       }},
      {"deal from pile 33",
       [](Model& m) {
         // A negative source marks a deal from that stock; the sound record is -5, 6, 1.
         m.History[1] = {-33, 6, 1};
       }},
      {"deal from no pile",
       [](Model& m) {
         m.History[1] = {kMin, 6, 1};
       }},
      {"deal read as a pair",
       [](Model& m) {
         // A pair's source is one pile times 100 plus the other, so 506 would read as piles 5 and
         // 6. The minus sign makes it a deal, which must not be taken apart that way.
         m.History[1] = {-506, 6, 1};
       }},
      {"pair with the Reserve",
       [](Model& m) {
         m.History[1] = {150, 6, 2};
       }},
      {"pair with pile 0",
       [](Model& m) {
         // 200 splits into pile 2 and pile 0, and pile 0 is no source.
         m.History[1] = {200, 6, 2};
       }},
      {"move from pile 40",
       [](Model& m) {
         m.History[1] = {40, 6, 1};
       }},
      {"stock dealing to pile 9", [](Model& m) { m.PileRules[5].DealLink = 901; }},
      {"stock dealing to itself", [](Model& m) { m.PileRules[5].DealLink = 501; }},
      {"stock dealing no cards", [](Model& m) { m.PileRules[5].DealLink = 600; }},
      {"stock dealing to pile 7", [](Model& m) { m.PileRules[5].DealLink = -(1 << 6); }},
      {"stock link that cannot be negated", [](Model& m) { m.PileRules[5].DealLink = kMin; }},
      {"pile far right", [](Model& m) { m.PileRules[2].Left = kMax; }},
      {"pile far up", [](Model& m) { m.PileRules[2].Top = -(kCoordinateLimit + 1); }},
      {"fan step too long", [](Model& m) { m.PileRules[2].FanStep = kFanStepLimit + 1; }},
      {"title too long", [](Model& m) { m.GameTitle.assign(kMaxStoredText + 1, 'x'); }},
      {"caption too long", [](Model& m) { m.DealCaption.assign(kMaxStoredText + 1, 'x'); }},
  };
  for (const Damage& c : cases) {
    // The damage goes through EncodeState, so the file is well formed and the refusal has to come
    // from the field's value.
    Model damaged = MiniSol();
    c.apply(damaged);
    ExpectRefused(EncodeState(damaged), c.what);
  }
}

// Offset of item 17 (the piles) in the file of m.
size_t PilesOffset(const Model& m) {
  // Adds up the header, the title's length and text, 48 bytes for each pile rule including pile 0,
  // ten placeholders of 16 bytes and 105 cards of 8. For MiniSol that is 48 + 4 + 9 + 336 + 160 +
  // 840 = 1397. The title is not padded, so later numbers need not be aligned.
  return 12 * 4 + 4 + m.GameTitle.size() + 48 * (m.PileCount + 1) + 16 * 10 + 8 * 105;
}

TEST(DecodeState, RefusesCountsAndLengthsThatWouldReachPastTheTables) {
  const Model saved = MiniSol();
  const std::string good = EncodeState(saved);
  struct Poked {
    const char* what;
    size_t offset;
    int32_t value;
  };
  // These numbers tell the reader how much follows, so they are poked into finished bytes, where
  // they can disagree with the data. The caption's length is found from the end: two records of 12
  // bytes follow it, and MiniSol's caption has no text.
  const Poked cases[] = {
      {"negative title length", 48, -1},
      {"title longer than the file", 48, kMax},
      {"pile 0 holding 105 cards", PilesOffset(saved), 105},
      {"pile 0 holding -1 cards", PilesOffset(saved), -1},
      {"caption longer than the file", good.size() - 6 * 4 - 4, 1 << 30},
      {"history end far beyond 5000", 5 * 4, kMax},
  };
  for (const Poked& c : cases) {
    std::string bytes = good;
    Poke(bytes, c.offset, c.value);
    ExpectRefused(bytes, c.what);
  }
}

TEST(DecodeState, KeepsFarSpritesAndPlaceholdersWithinDrawableBounds) {
  Model saved = MiniSol();
  // Positions of hidden cards and of placeholders are clamped to the limit instead of causing a
  // refusal, unlike those of pile rules.
  saved.Sprites[7].Left = kMax;  // card 7 lies in no pile and is hidden
  saved.Sprites[7].Top = kMin;
  saved.Placeholders[2].Left = kMin;
  // A card in no pile may be visible at ParkTop, and that position must come back unclamped.
  saved.Sprites[45].Top = ParkTop;
  saved.Sprites[45].Visible = true;
  Model m = StartedModel();
  ASSERT_TRUE(DecodeState(EncodeState(saved), m));
  EXPECT_EQ(m.Sprites[7].Left, kCoordinateLimit);
  EXPECT_EQ(m.Sprites[7].Top, -kCoordinateLimit);
  EXPECT_EQ(m.Placeholders[2].Left, -kCoordinateLimit);
  EXPECT_EQ(m.Sprites[45].Top, ParkTop);
}

}  // namespace

// Damage at random places of real files, with a fixed seed: a file is either refused or gives a
// table that plays (undo, redo, hint) and saves again to the same table.
TEST(DecodeState, RandomDamageIsRefusedOrPlaysSafely) {
  SilentScreen screen;
  std::vector<std::string> files;
  for (const GameEntry& entry : kGameEntries) {
    files.push_back(EncodeState(FreshDeal(entry.Kind, entry.Variant, 77)));
  }
  files.push_back(EncodeState(MiniSol()));
  // Mostly values on either side of a limit: 32 and 33 piles, 52 and 53 cards, 104 and 105 slots,
  // 5000 and 5001 records.
  const int32_t values[] = {0, 1, -1, 2, 13, 32, 33, 50, 52, 53, 104, 105, 5000, 5001, kMin, kMax};
  // The standard fixes this generator's sequence, and taking remainders instead of using a
  // distribution keeps the rounds the same with any library.
  std::mt19937 random(4711);
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = files[random() % files.size()];
    for (int hits = 1 + random() % 3; hits > 0; --hits) {
      const int32_t value =
          random() % 3 == 0 ? static_cast<int32_t>(random()) : values[random() % std::size(values)];
      // Offsets run from 0 to size - 4, so the four bytes fit. They need not fall on the start of
      // a number, so one hit can damage two neighbours.
      Poke(bytes, random() % (bytes.size() - 3), value);
    }
    Model m = StartedModel();
    if (!DecodeState(bytes, m)) continue;
    ++accepted;
    // Undo comes first, so that there are moves to redo. The results are not compared; these calls
    // must simply cope with whatever table was accepted.
    for (int i = 0; i < 3; ++i) UndoMove(m, screen);
    for (int i = 0; i < 3; ++i) RedoMove(m, screen);
    FindHint(m);
    Model again = StartedModel();
    // Play may have changed the table since it was read, and the reader must accept that state
    // too.
    ASSERT_TRUE(DecodeState(EncodeState(m), again)) << "round " << round;
    ExpectSameTable(again, m);
  }
  EXPECT_GT(accepted, 0);  // some damage lands where any value is allowed
}

namespace {

// A bug report names the check that refused the file: each bound has its own reason, and
// removing a bound lets the file reach another check (or past the tables) instead.
TEST(DecodeState, EachRefusalNamesItsCheck) {
  const Model saved = MiniSol();
  const std::string good = EncodeState(saved);
  struct Poked {
    size_t offset;
    int32_t value;
    const char* reason;
  };
  // Offsets 20, 36 and 48 are HistoryEnd, PileCount and the title's length. Pile 0 is empty and
  // takes up just its count, so pile 1's count lies 4 bytes after it.
  const Poked poked[] = {
      {0, 10, "version 10, not 11"},
      {5 * 4, kHistorySize + 1, "HistoryEnd 5001 is out of range"},
      {5 * 4, -1, "HistoryEnd -1 is out of range"},
      {9 * 4, kMaxGamePiles + 1, "PileCount 33 is out of range"},
      {48, -1, "the game title's length is out of range"},
      {PilesOffset(saved), kMaxSlots + 1, "pile 0's card count 105 is out of range"},
      {PilesOffset(saved) + 4, -1, "pile 1's card count -1 is out of range"},
  };
  for (const Poked& c : poked) {
    std::string bytes = good;
    Poke(bytes, c.offset, c.value);
    Model m = TableInPlay();
    std::string refusal;
    EXPECT_FALSE(DecodeState(bytes, m, &refusal));
    // Only the beginning is compared, so a message may go on with further detail.
    EXPECT_EQ(refusal.substr(0, std::string(c.reason).size()), c.reason) << refusal;
  }
  const Damage damaged[] = {
      {"HistoryTop is out of range", [](Model& m) { m.HistoryTop = 3; }},
      {"card 30 lies twice", [](Model& m) { m.Piles[3].Slot[++m.Piles[3].Count] = -30; }},
      {"a card's sprite is not where its pile puts it", [](Model& m) { m.Sprites[30].Top += 1; }},
      {"game kind 0 variant 1 is unknown", [](Model& m) { m.GameKind = 0; }},
      {"history record 2 is unsound",
       [](Model& m) {
         m.History[2] = {0, 2, 1};
       }},
  };
  for (const Damage& c : damaged) {
    Model table = MiniSol();
    c.apply(table);
    Model m = TableInPlay();
    std::string refusal;
    EXPECT_FALSE(DecodeState(EncodeState(table), m, &refusal));
    // Here the whole message must match the label.
    EXPECT_EQ(refusal, c.what);
  }
  std::string refusal;
  Model m = TableInPlay();
  // The records come last in the file, so losing one byte cuts into the history.
  EXPECT_FALSE(DecodeState(good.substr(0, good.size() - 1), m, &refusal));
  EXPECT_EQ(refusal, "the file ends inside the history");
  EXPECT_FALSE(DecodeState(good + '\0', m, &refusal));
  EXPECT_EQ(refusal, "bytes follow the end of the table");
  // The sound file is read last: success must also clear the reason left by the refusal before it.
  EXPECT_TRUE(DecodeState(good, m, &refusal));
  EXPECT_EQ(refusal, "");
}

}  // namespace
