#include "table/view/place_names.h"

#include <QCoreApplication>
#include <QStringList>

#include "engine/piles.h"

namespace {

QString Tr(const char* text, int n = -1) {
  return QCoreApplication::translate("PlaceNames", text, nullptr, n);
}

QString RankName(int rank) {
  switch (rank) {
    case 1:
      return Tr("Ace");
    case 2:
      return Tr("Two");
    case 3:
      return Tr("Three");
    case 4:
      return Tr("Four");
    case 5:
      return Tr("Five");
    case 6:
      return Tr("Six");
    case 7:
      return Tr("Seven");
    case 8:
      return Tr("Eight");
    case 9:
      return Tr("Nine");
    case 10:
      return Tr("Ten");
    case 11:
      return Tr("Jack");
    case 12:
      return Tr("Queen");
    case 13:
      return Tr("King");
    default:
      return {};
  }
}

QString SuitName(int suit) {
  switch (suit) {
    case 1:
      return Tr("Spades");
    case 2:
      return Tr("Clubs");
    case 3:
      return Tr("Hearts");
    case 4:
      return Tr("Diamonds");
    default:
      return {};
  }
}

// The kind's name with its number, or alone where the game has one pile of the kind.
QString KindName(const PlaceFact& f) {
  const bool one = f.OfKind <= 1;
  switch (f.Kind) {
    case PlaceKind::Foundation:
      return one ? Tr("foundation") : Tr("foundation %1").arg(f.Number);
    case PlaceKind::Stock:
      return one ? Tr("stock") : Tr("stock %1").arg(f.Number);
    case PlaceKind::Reserve:
      return one ? Tr("reserve") : Tr("reserve %1").arg(f.Number);
    case PlaceKind::Waste:
      return one ? Tr("waste") : Tr("waste %1").arg(f.Number);
    case PlaceKind::Cell:
      return one ? Tr("cell") : Tr("cell %1").arg(f.Number);
    case PlaceKind::Pyramid:
      return Tr("pyramid card %1").arg(f.Number);
    case PlaceKind::Discard:
      return Tr("discard pile");
    case PlaceKind::Column:
      return one ? Tr("column") : Tr("column %1").arg(f.Number);
    case PlaceKind::None:
      break;
  }
  return {};
}

}  // namespace

QString CardName(const Model& m, int32_t slotValue) {
  const int card = CardIdOf(slotValue);
  if (card == 0) return {};
  if (slotValue < 0) return Tr("face-down card");
  return Tr("%1 of %2").arg(RankName(Rank(m, card)), SuitName(Suit(m, card)));
}

QString PileName(const Model& m, int pile) { return KindName(PlaceOf(m, pile)); }

QString PlaceName(const Model& m, int pile, int slot) {
  const PlaceFact fact = PlaceOf(m, pile);
  const QString where = KindName(fact);
  if (where.isEmpty()) return {};
  const int count = CountOf(m, pile);
  if (count == 0) return Tr("empty %1").arg(where);
  if (fact.Kind == PlaceKind::Stock || fact.Kind == PlaceKind::Reserve) {
    return Tr("%1, %n card(s)", count).arg(where);
  }
  if (slot < 1 || slot > count) slot = count;
  return Tr("%1, %2").arg(CardName(m, SlotOf(m, pile, slot)), where);
}

QString MovesName(const Model& m, const std::vector<CardsArrived>& arrivals) {
  QStringList said;
  for (const CardsArrived& a : arrivals) {
    const QString where = PileName(m, a.Pile);
    if (a.First < 0) {
      said << Tr("%n card(s) to %1", a.Count).arg(where);
    } else if (a.Count == 1) {
      said << Tr("%1 to %2").arg(CardName(m, a.First), where);
    } else {
      said << Tr("%1 and %n more to %2", a.Count - 1).arg(CardName(m, a.First), where);
    }
  }
  return said.join(Tr("; "));
}
