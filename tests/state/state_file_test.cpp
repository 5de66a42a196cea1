/*
 * Pins the byte layout of a saved table and what reading it back must restore. MiniSolBytes spells
 * out the expected file by hand, so the EncodeState tests do not lean on the reader. The
 * DecodeState tests go the other way: they encode a MiniSol, changed or not, and decode it into a
 * started model, so a value left over from the earlier table shows as a difference. Where a model
 * could not express a case, Poke alters the encoded bytes directly.
 */
#include "state/state_file.h"

#include <gtest/gtest.h>

#include "table_fixture.h"

namespace {

// The file of MiniSol, item by item, as the layout prescribes.
std::string MiniSolBytes() {
  // The header is twelve numbers: the version at offset 0, the autoplay switch at 4, HistoryEnd
  // (2) at 20, the game number at 32 and PileCount (6) at 36. Other tests poke these offsets, so
  // moving an item breaks them too.
  std::string bytes = Ints({11, 1, kSol, 1, 1, 2, 3, 0x2, 4711, 6, 52, 3});
  bytes += Ints({9}) + "S o l   1";
  bytes += Ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  bytes += Ints({10, 40, 0, 0, 0, 0x11, 0, 0x1, 1, 1, 13, 0});
  // The second number follows the fill of a fanned pile: with step 18 it is 42 for the empty pile
  // 3 and 42 + 3 * 18 = 96 here, where the last of three cards lies. Sprites give the two
  // coordinates in the opposite order.
  bytes += Ints({100, 96, 18, 0, 0x22, 0x22, 0, 0x1000, 13, 13, 99, 0});
  bytes += Ints({200, 42, 18, 0, 0x22, 0x22, 0, 0x1000, 13, 13, 99, 0});
  bytes += Ints({300, 160, 0, 0, 0, 0, 0, 0x3FFF, 1, 1, 1, 0});
  // The last number is the deal link: 601 deals one card to pile 6.
  bytes += Ints({400, 40, 0, 0, 0, 0, 0, 0, 1, 0, 0, 601});
  bytes += Ints({500, 40, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
  bytes += Ints({40, 10, 1, 1, 40, 400, 1, 2, 60, 200, 1, 0});
  for (int i = 3; i < 10; ++i) bytes += Ints({0, 0, 0, 0});
  for (int id = 0; id <= 104; ++id) {
    // Ids 53 to 104 repeat the first deck, and id 0 is filled like card 1. Id 30 gives 29 / 4 + 1
    // = 8 and 29 % 4 + 1 = 2, so rank 8 of suit 2.
    const int a = id == 0 ? 1 : (id > 52 ? id - 52 : id);
    bytes += Ints({(a - 1) / 4 + 1, (a - 1) % 4 + 1});
  }
  // A pile is its count followed by that many slots, with a negative id for a card lying face
  // down: pile 2 reads 3, -10, -20, 30.
  bytes += Ints({0, 1, 2, 3, -10, -20, 30, 0, 0, 3, -40, -41, -42, 1, 50});
  for (int p = 7; p <= 50; ++p) bytes += Ints({0});
  for (int k = 0; k <= 104; ++k) {
    switch (k) {
      case 2:
        bytes += Ints({40, 10, 1});
        break;
      case 10:
        bytes += Ints({60, 100, 1});
        break;
      case 20:
        bytes += Ints({78, 100, 1});
        break;
      case 30:
        bytes += Ints({96, 100, 1});
        break;
      case 40:
      case 41:
      case 42:
        bytes += Ints({40, 400, 1});
        break;
      case 50:
        bytes += Ints({40, 500, 1});
        break;
      default:
        bytes += Ints({0, 0, 0});
    }
  }
  // The deal item, hidden and with a caption of length 0; the history records follow it, three
  // numbers apiece.
  bytes += Ints({0, 0});
  bytes += Ints({-5, 6, 1, 6, 2, 1});
  return bytes;
}

TEST(EncodeState, WritesEveryItemInOrderLittleEndian) {
  const std::string bytes = EncodeState(MiniSol());
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x0B\0\0\0\x01\0\0\0", 8));
  EXPECT_EQ(bytes.substr(32, 4), std::string("\x67\x12\0\0", 4));  // game number 4711
  ASSERT_EQ(bytes.size(), MiniSolBytes().size());
  EXPECT_TRUE(bytes == MiniSolBytes());
}

TEST(EncodeState, FreshGameEndsWithTheDealItem) {
  Model m = MiniSol();
  // With no records, nothing follows the caption, so the file must end with it.
  m.HistoryTop = m.HistoryEnd = 0;
  m.DealVisible = true;
  m.DealCaption = "Deal 4";
  m.GameTitle.clear();
  const std::string bytes = EncodeState(m);
  EXPECT_EQ(bytes.substr(48, 4), Ints({0}));  // an empty title is its length alone
  EXPECT_TRUE(bytes.ends_with(Ints({1, 6}) + "Deal 4"));
}

TEST(DecodeState, RestoresTheWholeTableOverAnyTableInPlay) {
  const Model saved = MiniSol();
  Model m = StartedModel();
  // Leftovers of another game that the restored table must not keep.
  m.DealVisible = true;
  m.Placeholders[7].Visible = true;
  m.Sprites[77].Visible = true;
  m.Sprites[77].Stack = 999;
  m.NextStack = 999;
  // Slot 3 lies past the saved HistoryEnd of 2, so the file holds no bytes for it, yet decoding
  // must clear it.
  m.History[3] = {1, 2, 3};
  m.Selection = {2, 3, 3, 1};
  m.DragCard = -7;
  m.HintCursor = 12;
  ASSERT_TRUE(DecodeState(EncodeState(saved), m));
  ExpectSameTable(m, saved);
  EXPECT_TRUE(m == saved) << "pictures, stacking and the fields the file does not hold";
}

TEST(DecodeState, RebuildsPicturesStackingPlaceholdersAndTitle) {
  Model saved = MiniSol();
  saved.PlaceholderFlags[1] = kPlaceholderStockClick | kPlaceholderNoRecycle;
  saved.DealVisible = true;
  saved.DealCaption = "Deal 4";
  Model m = StartedModel();
  ASSERT_TRUE(DecodeState(EncodeState(saved), m));

  EXPECT_EQ(m.Sprites[10].Shows, Picture::Back);
  EXPECT_EQ(m.Sprites[30].Shows, Picture::Face);
  EXPECT_EQ(m.Sprites[42].Shows, Picture::Back);
  EXPECT_LT(m.Sprites[10].Stack, m.Sprites[20].Stack);
  EXPECT_LT(m.Sprites[20].Stack, m.Sprites[30].Stack);
  EXPECT_LT(m.Sprites[30].Stack, m.Sprites[40].Stack);  // later piles lie above
  EXPECT_LT(m.Sprites[42].Stack, m.Sprites[50].Stack);
  EXPECT_EQ(m.Placeholders[0].Shows, PlaceholderPicture::FoundationMarker);
  EXPECT_FALSE(m.Placeholders[0].StockClick);
  EXPECT_EQ(m.Placeholders[1].Shows, PlaceholderPicture::NoEntry);
  EXPECT_TRUE(m.Placeholders[1].StockClick);
  EXPECT_EQ(m.Placeholders[2].Shows, PlaceholderPicture::Outline);
  EXPECT_FALSE(m.Placeholders[3].Visible);
  EXPECT_TRUE(m.DealVisible);
  EXPECT_EQ(m.DealCaption, "Deal 4");
  EXPECT_EQ(m.MoveCount, 3);
  EXPECT_EQ(m.HintCursor, 0);
  EXPECT_EQ(m.TitleText, "S o l   1  \xC3\x92  # 4711 \xC3\x92 Moves = 3");
}

TEST(DecodeState, KeepsChangedSuitsFromTheFile) {
  Model saved = MiniSol();
  saved.Cards[30].Suit = 1;  // as Spider 1 rewrites the suits
  saved.Cards[50].Suit = 1;
  Model m = StartedModel();
  // By the regular numbering cards 30 and 50 have suit 2, so the 1s expected below must come from
  // the file.
  FillCardTable(m);
  ASSERT_TRUE(DecodeState(EncodeState(saved), m));
  EXPECT_EQ(m.Cards[30].Suit, 1);
  EXPECT_EQ(m.Cards[50].Suit, 1);
  EXPECT_EQ(m.Cards[32].Suit, 4);
}

struct AutoplayCase {
  int32_t version;
  int32_t stored_switch;
  bool switch_before;
  bool restored;
  bool switch_after;
};

// Exactly 1 switches autoplay on, while 0 and 2 switch it off. A file of version 10 or 12 is
// refused, but its switch still takes effect.
TEST(DecodeState, AppliesTheAutoplaySwitchBeforeTheVersionTest) {
  const AutoplayCase cases[] = {
      {10, 1, false, false, true}, {12, 0, true, false, false}, {0, 1, false, false, true},
      {11, 1, false, true, true},  {11, 0, true, true, false},  {11, 2, true, true, false},
  };
  for (const AutoplayCase& c : cases) {
    std::string bytes = EncodeState(MiniSol());
    Poke(bytes, 0, c.version);
    Poke(bytes, 4, c.stored_switch);
    Model m = StartedModel();
    m.AutoplayOn = c.switch_before;
    // A copy that differs in the switch alone, so a refusal that touches anything else fails the
    // comparison.
    Model expected = m;
    expected.AutoplayOn = c.switch_after;
    EXPECT_EQ(DecodeState(bytes, m), c.restored) << "version " << c.version;
    EXPECT_EQ(m.AutoplayOn, c.switch_after) << "version " << c.version;
    if (!c.restored) {
      EXPECT_TRUE(m == expected) << "version " << c.version;
    }
  }
}

}  // namespace
