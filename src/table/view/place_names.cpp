/*
 * Turns piles, slots and arrivals of cards into translated phrases. The place records from
 * PlaceOf() choose the wording for a pile, the slot's value the wording for a card, and
 * PlaceName() and MovesName() join the two. An empty string means that there is nothing to name,
 * and PlaceName() passes that on for a pile without a kind. Nothing is stored here, so a name
 * holds only for the model as it was when asked.
 */
#include "table/view/place_names.h"

#include <QCoreApplication>
#include <QStringList>

#include "engine/piles.h"

namespace {

// The literals are written out in each call because Qt's translation tools collect them from the
// source. A rank outside 1 to 13 gives an empty string.
QString RankName(int rank) {
  switch (rank) {
    case 1:
      return QCoreApplication::translate("PlaceNames", "Ace");
    case 2:
      return QCoreApplication::translate("PlaceNames", "Two");
    case 3:
      return QCoreApplication::translate("PlaceNames", "Three");
    case 4:
      return QCoreApplication::translate("PlaceNames", "Four");
    case 5:
      return QCoreApplication::translate("PlaceNames", "Five");
    case 6:
      return QCoreApplication::translate("PlaceNames", "Six");
    case 7:
      return QCoreApplication::translate("PlaceNames", "Seven");
    case 8:
      return QCoreApplication::translate("PlaceNames", "Eight");
    case 9:
      return QCoreApplication::translate("PlaceNames", "Nine");
    case 10:
      return QCoreApplication::translate("PlaceNames", "Ten");
    case 11:
      return QCoreApplication::translate("PlaceNames", "Jack");
    case 12:
      return QCoreApplication::translate("PlaceNames", "Queen");
    case 13:
      return QCoreApplication::translate("PlaceNames", "King");
    default:
      return {};
  }
}

// Suits count from 1 in this order; another number gives an empty string.
QString SuitName(int suit) {
  switch (suit) {
    case 1:
      return QCoreApplication::translate("PlaceNames", "Spades");
    case 2:
      return QCoreApplication::translate("PlaceNames", "Clubs");
    case 3:
      return QCoreApplication::translate("PlaceNames", "Hearts");
    case 4:
      return QCoreApplication::translate("PlaceNames", "Diamonds");
    default:
      return {};
  }
}

// The kind's name with its number, or alone where the game has one pile of the kind.
QString KindName(const PlaceFact& f) {
  const bool one = f.OfKind <= 1;
  switch (f.Kind) {
    case PlaceKind::Foundation:
      return one ? QCoreApplication::translate("PlaceNames", "foundation")
                 : QCoreApplication::translate("PlaceNames", "foundation %1").arg(f.Number);
    case PlaceKind::Stock:
      return one ? QCoreApplication::translate("PlaceNames", "stock")
                 : QCoreApplication::translate("PlaceNames", "stock %1").arg(f.Number);
    case PlaceKind::Reserve:
      return one ? QCoreApplication::translate("PlaceNames", "reserve")
                 : QCoreApplication::translate("PlaceNames", "reserve %1").arg(f.Number);
    case PlaceKind::Waste:
      return one ? QCoreApplication::translate("PlaceNames", "waste")
                 : QCoreApplication::translate("PlaceNames", "waste %1").arg(f.Number);
    case PlaceKind::Cell:
      return one ? QCoreApplication::translate("PlaceNames", "cell")
                 : QCoreApplication::translate("PlaceNames", "cell %1").arg(f.Number);
    // Numbered whatever the count of its kind, while the discard pile below has no number at all.
    case PlaceKind::Pyramid:
      return QCoreApplication::translate("PlaceNames", "pyramid card %1").arg(f.Number);
    case PlaceKind::Discard:
      return QCoreApplication::translate("PlaceNames", "discard pile");
    case PlaceKind::Column:
      return one ? QCoreApplication::translate("PlaceNames", "column")
                 : QCoreApplication::translate("PlaceNames", "column %1").arg(f.Number);
    // Falls through to the empty string, by which PlaceName() knows there is no such place.
    case PlaceKind::None:
      break;
  }
  return {};
}

}  // namespace

QString CardName(const Model& m, int32_t slotValue) {
  const int card = CardIdOf(slotValue);
  if (card == 0) return {};
  // The sign of a slot's value tells the side: below zero the card lies face down, and its rank
  // and suit must not be given away.
  if (slotValue < 0) return QCoreApplication::translate("PlaceNames", "face-down card");
  // Both names go in with one arg() call, and a translation may put %2 before %1.
  return QCoreApplication::translate("PlaceNames", "%1 of %2")
      .arg(RankName(Rank(m, card)), SuitName(Suit(m, card)));
}

QString PileName(const Model& m, int pile) { return KindName(PlaceOf(m, pile)); }

QString PlaceName(const Model& m, int pile, int slot) {
  const PlaceFact fact = PlaceOf(m, pile);
  const QString where = KindName(fact);
  if (where.isEmpty()) return {};
  const int count = CountOf(m, pile);
  if (count == 0) return QCoreApplication::translate("PlaceNames", "empty %1").arg(where);
  // Told by count before any slot is looked at, so the cursor's slot makes no difference here.
  if (fact.Kind == PlaceKind::Stock || fact.Kind == PlaceKind::Reserve) {
    // translate() puts the count in for %n and picks the plural form; arg() then fills in the
    // place.
    return QCoreApplication::translate("PlaceNames", "%1, %n card(s)", nullptr, count).arg(where);
  }
  // Slot 0 is how a caller asks for the top card: in a pile of five it becomes slot 5.
  if (slot < 1 || slot > count) slot = count;
  return QCoreApplication::translate("PlaceNames", "%1, %2")
      .arg(CardName(m, SlotOf(m, pile, slot)), where);
}

// Makes one phrase for each arrival in the order given; no arrivals give an empty string, which
// TableAnnouncer::say() ignores.
QString MovesName(const Model& m, const std::vector<CardsArrived>& arrivals) {
  QStringList said;
  for (const CardsArrived& a : arrivals) {
    const QString where = PileName(m, a.Pile);
    // The first card came face down, so the group is told by its number alone, even when it is a
    // single card.
    if (a.First < 0) {
      said << QCoreApplication::translate("PlaceNames", "%n card(s) to %1", nullptr, a.Count)
                  .arg(where);
    } else if (a.Count == 1) {
      said
          << QCoreApplication::translate("PlaceNames", "%1 to %2").arg(CardName(m, a.First), where);
    } else {
      // The named card is not counted again: three cards give the first one's name "and 2 more".
      const int more = a.Count - 1;
      said << QCoreApplication::translate("PlaceNames", "%1 and %n more to %2", nullptr, more)
                  .arg(CardName(m, a.First), where);
    }
  }
  return said.join(QCoreApplication::translate("PlaceNames", "; "));
}
