#include <algorithm>
#include <memory>
#include <string>

#include "engine/title.h"
#include "games/new_game.h"
#include "model/sprites.h"
#include "state/state_file.h"
#include "state/state_soundness.h"

namespace {

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  bool Int(int32_t& value) {
    if (rest_.size() < 4) return false;
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = bits << 8 | static_cast<uint8_t>(rest_[i]);
    value = static_cast<int32_t>(bits);
    rest_.remove_prefix(4);
    return true;
  }
  bool Flag(bool& on) {
    int32_t value = 0;
    if (!Int(value)) return false;
    on = value == 1;
    return true;
  }
  // Sprites and placeholders only need a place that drawing and hit tests can compute with.
  bool Coordinate(int32_t& value) {
    if (!Int(value)) return false;
    value = std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
    return true;
  }
  bool Text(std::string& text) {
    int32_t length = 0;
    if (!Int(length) || length < 0 || length > kMaxStoredText ||
        rest_.size() < static_cast<size_t>(length)) {
      return false;
    }
    text.assign(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Items 3 to 20 of the file. Counts that bound a table are checked as they are read, so that
// nothing is stored outside the model's tables; the rest is left to StateRefusal. Returns ""
// when the items are all there, else which item ended the file or which count was out of range.
std::string ReadTable(ByteReader& in, Model& m) {
  const std::string ends = "the file ends inside ";
  for (int32_t* value :
       {&m.GameKind, &m.GameVariant, &m.HistoryTop, &m.HistoryEnd, &m.MoveCount, &m.FoundationMask,
        &m.GameNumber, &m.PileCount, &m.CardCount, &m.PanelCount}) {
    if (!in.Int(*value)) return ends + "the header";
  }
  if (!in.Text(m.GameTitle)) return "the game title's length is out of range or past the end";
  if (m.PileCount < 0 || m.PileCount > kMaxGamePiles) {
    return "PileCount " + std::to_string(m.PileCount) + " is out of range";
  }
  for (int p = 0; p <= m.PileCount; ++p) {
    PileRule& r = m.PileRules[p];
    for (int32_t* field :
         {&r.Left, &r.Top, &r.FanStep, &r.Reserved, &r.RunMask, &r.BuildMask, &r.BlockMask,
          &r.EmptyRanks, &r.MaxPick, &r.MaxOnEmpty, &r.Capacity, &r.DealLink}) {
      if (!in.Int(*field)) return ends + "the pile rules";
    }
  }
  for (int i = 0; i < kPlaceholderCount; ++i) {
    Placeholder& h = m.Placeholders[i];
    if (!in.Coordinate(h.Top) || !in.Coordinate(h.Left) || !in.Flag(h.Visible) ||
        !in.Int(m.PlaceholderFlags[i])) {
      return ends + "the placeholders";
    }
  }
  for (CardInfo& card : m.Cards) {
    if (!in.Int(card.Rank) || !in.Int(card.Suit)) return ends + "the cards";
  }
  for (int p = 0; p < kPileTableSize; ++p) {
    Pile& pile = m.Piles[p];
    if (!in.Int(pile.Count)) return ends + "the piles";
    if (pile.Count < 0 || pile.Count > kMaxSlots) {
      return "pile " + std::to_string(p) + "'s card count " + std::to_string(pile.Count) +
             " is out of range";
    }
    for (int slot = 1; slot <= pile.Count; ++slot) {
      if (!in.Int(pile.Slot[slot])) return ends + "the piles";
    }
  }
  for (Sprite& s : m.Sprites) {
    if (!in.Coordinate(s.Top) || !in.Coordinate(s.Left) || !in.Flag(s.Visible)) {
      return ends + "the sprites";
    }
  }
  if (!in.Flag(m.DealVisible)) return ends + "the DEAL item";
  if (!in.Text(m.DealCaption)) return "the DEAL caption's length is out of range or past the end";
  if (m.HistoryEnd < 0 || m.HistoryEnd > kHistorySize) {
    return "HistoryEnd " + std::to_string(m.HistoryEnd) + " is out of range";
  }
  for (int i = 1; i <= m.HistoryEnd; ++i) {
    UndoRecord& r = m.History[i];
    if (!in.Int(r.From) || !in.Int(r.To) || !in.Int(r.Count)) return ends + "the history";
  }
  return "";
}

// What the file does not hold but the screen shows: pictures, stacking, placeholder pictures
// and handlers, the title. Positions and visibility came from the file.
void RebuildScreen(Model& m) {
  for (const Pile& pile : m.Piles) {
    for (int slot = 1; slot <= pile.Count; ++slot) {
      const int32_t value = pile.Slot[slot];
      const int card = value < 0 ? -value : value;
      SetCardPicture(m, card, value < 0 ? kShowBack : kShowFace);
      BringToFront(m, card);
    }
  }
  for (int i = 0; i < kPlaceholderCount; ++i) {
    ClearPlaceholder(m, i);
    Placeholder& h = m.Placeholders[i];
    const int32_t flags = m.PlaceholderFlags[i];
    if (flags & kPlaceholderFoundation) h.Shows = PlaceholderPicture::FoundationMarker;
    h.StockClick = (flags & kPlaceholderStockClick) != 0;
    if (flags & kPlaceholderNoRecycle) h.Shows = PlaceholderPicture::NoEntry;
  }
  m.MoveCount -= 1;
  UpdateTitle(m);
}

}  // namespace

bool DecodeState(std::string_view bytes, Model& m, std::string* refusal) {
  auto refuse = [refusal](std::string why) {
    if (refusal != nullptr) *refusal = std::move(why);
    return false;
  };
  ByteReader in(bytes);
  int32_t version = 0;
  bool autoplay = false;
  if (!in.Int(version) || !in.Flag(autoplay)) return refuse("the file ends inside the header");
  m.AutoplayOn = autoplay;  // also from a file of another version
  if (version != kStateVersion) {
    return refuse("version " + std::to_string(version) + ", not " + std::to_string(kStateVersion));
  }

  // Only what the file does not store carries over; all the rest starts from zero.
  auto scratch = std::make_unique<Model>();
  scratch->Pow2 = m.Pow2;
  scratch->VersionText = m.VersionText;
  scratch->DealOrder = m.DealOrder;
  scratch->ShuffleSeed = m.ShuffleSeed;
  scratch->AutoplayOn = m.AutoplayOn;
  CreateSprites(*scratch);
  if (std::string why = ReadTable(in, *scratch); !why.empty()) return refuse(std::move(why));
  if (!in.AtEnd()) return refuse("bytes follow the end of the table");
  if (std::string why = StateRefusal(*scratch); !why.empty()) return refuse(std::move(why));
  RebuildScreen(*scratch);
  scratch->Game = GameRuleOf(scratch->GameKind, scratch->GameVariant);
  m = std::move(*scratch);
  if (refusal != nullptr) refusal->clear();
  return true;
}
