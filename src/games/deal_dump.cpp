/*
 * Writes a dealt model as plain text into one string: the game's own numbers first, then the card
 * ids pile by pile, then rules, placeholders and suits. AppendCards ends the line that its caller
 * began with a label.
 */
#include "games/deal_dump.h"

#include <cstdio>

namespace {

void AppendCards(std::string& out, const Pile& pile) {
  // Slots count from 1; an empty pile leaves just its label, as in "pile 3:".
  for (int s = 1; s <= pile.Count; ++s) out += ' ' + std::to_string(pile.Slot[s]);
  out += '\n';
}

}  // namespace

std::string DealDumpText(const Model& m) {
  char mask[16];
  std::snprintf(mask, sizeof mask, "0x%X", static_cast<unsigned>(m.FoundationMask));
  std::string out = "game " + std::to_string(m.GameKind) + ' ' + std::to_string(m.GameVariant) +
                    ' ' + std::to_string(m.GameNumber) + " piles=" + std::to_string(m.PileCount) +
                    " cards=" + std::to_string(m.CardCount) +
                    " panels=" + std::to_string(m.PanelCount) + " foundations=" + mask +
                    " title=\"" + m.GameTitle + "\"\n";
  for (int p = 1; p <= m.PileCount; ++p) {
    out += "pile " + std::to_string(p) + ':';
    AppendCards(out, m.Piles[p]);
  }
  out += "reserve:";
  AppendCards(out, m.Piles[kReservePile]);
  for (int p = 0; p <= m.PileCount; ++p) {
    const PileRule& r = m.PileRules[p];
    out += "rule " + std::to_string(p) + ':';
    // The order here is the order on the line; the values carry no labels, so a reader can tell
    // them apart by position alone.
    for (int32_t field : {r.Left, r.Top, r.FanStep, r.Reserved, r.RunMask, r.BuildMask, r.BlockMask,
                          r.EmptyRanks, r.MaxPick, r.MaxOnEmpty, r.Capacity, r.DealLink}) {
      out += ' ' + std::to_string(field);
    }
    out += '\n';
  }
  for (int i = 0; i < kPlaceholderCount; ++i) {
    const Placeholder& panel = m.Placeholders[i];
    out += "placeholder " + std::to_string(i) + ": " + std::to_string(panel.Left) + ' ' +
           std::to_string(panel.Top) + ' ' + (panel.Visible ? '1' : '0') + ' ' +
           std::to_string(m.PlaceholderFlags[i]) + '\n';
  }
  out += "suits:";
  // Runs to kMaxCardId whatever CardCount is, so the line has the same number of entries for every
  // game.
  for (int k = 1; k <= kMaxCardId; ++k) out += ' ' + std::to_string(m.Cards[k].Suit);
  out += '\n';
  return out;
}
