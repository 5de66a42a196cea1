/*
 * Turns a table into the flat run of 32-bit integers and length-prefixed texts that DecodeState
 * reads back. Nothing in the bytes names a field, so the order of the writes is the format: a
 * change here needs the same change in ReadTable, and a new kStateVersion to keep older files from
 * being misread.
 */
#include <algorithm>

#include "state/state_file.h"

namespace {

class ByteWriter {
 public:
  void Int(int32_t value) {
    // The lowest byte goes first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>(bits >> shift));
  }
  void Flag(bool on) { Int(on ? 1 : 0); }
  void Text(const std::string& text) {
    Int(static_cast<int32_t>(text.size()));
    bytes_ += text;
  }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace

std::string EncodeState(const Model& m) {
  ByteWriter out;
  // These two keep their places in every version, as the reader takes the autoplay flag even from
  // a file whose version it refuses.
  out.Int(kStateVersion);
  out.Flag(m.AutoplayOn);
  for (int32_t value : {m.GameKind, m.GameVariant, m.HistoryTop, m.HistoryEnd, m.MoveCount,
                        m.FoundationMask, m.GameNumber, m.PileCount, m.CardCount, m.PanelCount}) {
    out.Int(value);
  }
  out.Text(m.GameTitle);

  // The counts bound the loops so that a damaged model can give a damaged file but never
  // read outside its tables.
  const int last_pile = std::clamp(m.PileCount, 0, kPileTableSize - 1);
  for (int p = 0; p <= last_pile; ++p) {
    const PileRule& r = m.PileRules[p];
    for (int32_t field : {r.Left, r.Top, r.FanStep, r.Reserved, r.RunMask, r.BuildMask, r.BlockMask,
                          r.EmptyRanks, r.MaxPick, r.MaxOnEmpty, r.Capacity, r.DealLink}) {
      out.Int(field);
    }
  }
  for (int i = 0; i < kPlaceholderCount; ++i) {
    const Placeholder& h = m.Placeholders[i];
    out.Int(h.Top);
    out.Int(h.Left);
    out.Flag(h.Visible);
    out.Int(m.PlaceholderFlags[i]);
  }
  for (const CardInfo& card : m.Cards) {
    out.Int(card.Rank);
    out.Int(card.Suit);
  }
  for (const Pile& pile : m.Piles) {
    // The clamped count is the one written, so it agrees with the slots that follow.
    const int count = std::clamp(pile.Count, 0, kMaxSlots);
    out.Int(count);
    for (int slot = 1; slot <= count; ++slot) out.Int(pile.Slot[slot]);
  }
  for (const Sprite& s : m.Sprites) {
    out.Int(s.Top);
    out.Int(s.Left);
    out.Flag(s.Visible);
  }
  out.Flag(m.DealVisible);
  out.Text(m.DealCaption);
  // No count goes before the records; the reader takes it from HistoryEnd in the header.
  const int history_end = std::clamp(m.HistoryEnd, 0, kHistorySize);
  for (int i = 1; i <= history_end; ++i) {
    const UndoRecord& record = m.History[i];
    out.Int(record.From);
    out.Int(record.To);
    out.Int(record.Count);
  }
  return out.Take();
}
