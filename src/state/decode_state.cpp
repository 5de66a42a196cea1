#include <algorithm>
#include <memory>

#include "engine/title.h"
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
// nothing is stored outside the model's tables; the rest is left to StateIsSound.
bool ReadTable(ByteReader& in, Model& m) {
  for (int32_t* value :
       {&m.GameKind, &m.GameVariant, &m.HistoryTop, &m.HistoryEnd, &m.MoveCount, &m.FoundationMask,
        &m.GameNumber, &m.PileCount, &m.CardCount, &m.PanelCount}) {
    if (!in.Int(*value)) return false;
  }
  if (!in.Text(m.GameTitle)) return false;
  if (m.PileCount < 0 || m.PileCount > kMaxGamePiles) return false;
  for (int p = 0; p <= m.PileCount; ++p) {
    PileRule& r = m.PileRules[p];
    for (int32_t* field :
         {&r.Left, &r.Top, &r.FanStep, &r.Reserved, &r.RunMask, &r.BuildMask, &r.BlockMask,
          &r.EmptyRanks, &r.MaxPick, &r.MaxOnEmpty, &r.Capacity, &r.DealLink}) {
      if (!in.Int(*field)) return false;
    }
  }
  for (int i = 0; i < kPlaceholderCount; ++i) {
    Placeholder& h = m.Placeholders[i];
    if (!in.Coordinate(h.Top) || !in.Coordinate(h.Left) || !in.Flag(h.Visible) ||
        !in.Int(m.PlaceholderFlags[i])) {
      return false;
    }
  }
  for (CardInfo& card : m.Cards) {
    if (!in.Int(card.Rank) || !in.Int(card.Suit)) return false;
  }
  for (Pile& pile : m.Piles) {
    if (!in.Int(pile.Count) || pile.Count < 0 || pile.Count > kMaxSlots) return false;
    for (int slot = 1; slot <= pile.Count; ++slot) {
      if (!in.Int(pile.Slot[slot])) return false;
    }
  }
  for (Sprite& s : m.Sprites) {
    if (!in.Coordinate(s.Top) || !in.Coordinate(s.Left) || !in.Flag(s.Visible)) return false;
  }
  if (!in.Flag(m.DealVisible) || !in.Text(m.DealCaption)) return false;
  if (m.HistoryEnd < 0 || m.HistoryEnd > kHistorySize) return false;
  for (int i = 1; i <= m.HistoryEnd; ++i) {
    UndoRecord& r = m.History[i];
    if (!in.Int(r.From) || !in.Int(r.To) || !in.Int(r.Count)) return false;
  }
  return true;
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

bool DecodeState(std::string_view bytes, Model& m) {
  ByteReader in(bytes);
  int32_t version = 0;
  bool autoplay = false;
  if (!in.Int(version) || !in.Flag(autoplay)) return false;
  m.AutoplayOn = autoplay;  // also from a file of another version
  if (version != kStateVersion) return false;

  // Only what the file does not store carries over; all the rest starts from zero.
  auto scratch = std::make_unique<Model>();
  scratch->Pow2 = m.Pow2;
  scratch->VersionText = m.VersionText;
  scratch->DealOrder = m.DealOrder;
  scratch->ShuffleSeed = m.ShuffleSeed;
  scratch->AutoplayOn = m.AutoplayOn;
  CreateSprites(*scratch);
  if (!ReadTable(in, *scratch) || !in.AtEnd() || !StateIsSound(*scratch)) return false;
  RebuildScreen(*scratch);
  m = std::move(*scratch);
  return true;
}
