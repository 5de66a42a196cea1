/*
 * Plays random but repeatable games through the engine's own entry points. PlayGesture picks a
 * kind of gesture by weight, the gesture reads the table and issues presses, moves and releases,
 * and Act logs each one before ApplyAction carries it out. The random choices come from one Draw,
 * so the same seed, mix and start give the same log as long as the order of the draws is kept. The
 * format and parse functions turn a start and its log into text lines and back, so that a game can
 * be replayed without the player.
 */
#include "soak/random_player.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/autoplay.h"
#include "engine/hint.h"
#include "engine/history.h"
#include "engine/hit_test.h"
#include "engine/mouse.h"
#include "engine/piles.h"
#include "engine/relations.h"
#include "engine/stock.h"
#include "games/new_game.h"

namespace {

constexpr int kJitter = 12;  // how far a drop may miss the place of a pile's next card

// Gives ids in ascending order, which keeps a random index into the list repeatable. The second
// bound stops the walk at the highest card id even if CardCount is larger.
std::vector<int> CardsOnTable(const Model& m) {
  std::vector<int> cards;
  for (int c = 1; c <= m.CardCount && c <= kMaxCardId; ++c) {
    if (OnTable(m.Sprites[c])) cards.push_back(c);
  }
  return cards;
}

// A run the rules let the player lift, and a pile that would take it.
struct FittingMove {
  int card = 0;
  int target = 0;
  int gain = 0;  // how far the move takes the game: foundations, turn-ups, runs in suit
};

// Rates moving the run that starts at slot first of pile s onto pile t. A move to a foundation
// that also uncovers a face-down card scores 3 + 2 = 5, and 6 if the card also lands in suit.
int Gain(const Model& m, int s, int first, int t) {
  const int32_t card = SlotOf(m, s, first);
  int gain = 0;
  if (IsFoundation(m, t)) gain += 3;
  // Slots count from 1, so a run starting at slot 1 has no card beneath it to turn up.
  if (first > 1 && SlotOf(m, s, first - 1) < 0) gain += 2;
  if (CountOf(m, t) > 0 && (CardRelation(m, card, TopOf(m, t)) & RelDownSuit) != 0) gain += 1;
  return gain;
}

// Tries each face-up card as the head of a run against each pile. The model is const here, so
// looking for moves neither selects nor lifts anything.
std::vector<FittingMove> FittingMoves(const Model& m) {
  std::vector<FittingMove> moves;
  for (int s = 1; s <= GamePiles(m); ++s) {
    for (int j = 1; j <= CountOf(m, s); ++j) {
      const int32_t first = SlotOf(m, s, j);
      if (first <= 0) continue;
      const RunSelection run = RunUnder(m, first);
      if (CheckPickUp(m, run) != PickUp::Run) continue;
      const int n = run.SelCount;
      for (int t = 1; t <= GamePiles(m); ++t) {
        // A move counts only if it passes all three tests: it is not a drop back on the run's own
        // pile, the pile's rule takes n cards headed by first, and the game's own check agrees.
        if (!IsOwnPileDrop(m, s, t, first) && PileAccepts(m, t, first, n) &&
            GameDropCheck(m, s, t, n)) {
          moves.push_back({first, t, Gain(m, s, j, t)});
        }
      }
    }
  }
  return moves;
}

// A press point on the card where the view would find that card itself, when one is found
// in a few tries (a card the others cover whole is pressed at any of its points).
Point PressPoint(const Model& m, Draw& draw, int card) {
  for (int tries = 0; tries < 16; ++tries) {
    // Braces evaluate their parts from left to right, so X is drawn before Y. Function arguments
    // have no such fixed order, and the same seed could then give other points.
    const Point in{draw.Below(kCardWidth), draw.Below(kCardHeight)};
    const Sprite& s = m.Sprites[card];
    if (CardUnder(m, Point{s.Left + in.X, s.Top + in.Y}) == card) return in;
  }
  return Point{draw.Below(kCardWidth), draw.Below(kCardHeight)};
}

// The two arrays are paired by position: a new kind needs its word and its value at the same index
// in both.
const char* const kKindWords[] = {"down", "move",     "up",      "stock",  "deal", "undo",
                                  "redo", "autoplay", "restart", "reload", "hint"};
constexpr Action::Kind kKindOfWord[] = {
    Action::Kind::Down,    Action::Kind::Move,   Action::Kind::Up,   Action::Kind::Stock,
    Action::Kind::Deal,    Action::Kind::Undo,   Action::Kind::Redo, Action::Kind::Autoplay,
    Action::Kind::Restart, Action::Kind::Reload, Action::Kind::Hint};

const char* WordOf(Action::Kind kind) {
  for (size_t i = 0; i < std::size(kKindOfWord); ++i) {
    if (kKindOfWord[i] == kind) return kKindWords[i];
  }
  return "?";
}

}  // namespace

Action Action::Of(Kind kind) {
  Action a;
  a.kind = kind;
  return a;
}

// inSprite is measured from the card's corner, pointer from the table's. The field button means
// the right button in a press, but the held left button in a move.
Action Action::Press(int card, bool right, Point inSprite, Point pointer) {
  Action a = Of(Kind::Down);
  a.card = card;
  a.button = right;
  a.inSprite = inSprite;
  a.pointer = pointer;
  return a;
}

Action Action::MoveTo(bool leftHeld, Point pointer, Point client) {
  Action a = Of(Kind::Move);
  a.button = leftHeld;
  a.pointer = pointer;
  a.client = client;
  return a;
}

Action Action::StockPress(int placeholder) {
  Action a = Of(Kind::Stock);
  a.placeholder = placeholder;
  return a;
}

// Writes one line that ParseAction reads back: a left press on card 12 at 5,6 with the pointer at
// 105,206 becomes "down 12 left 5 6 105 206". Kinds without data are the word alone.
std::string FormatAction(const Action& a) {
  std::ostringstream out;
  out << WordOf(a.kind);
  switch (a.kind) {
    case Action::Kind::Down:
      out << ' ' << a.card << ' ' << (a.button ? "right" : "left") << ' ' << a.inSprite.X << ' '
          << a.inSprite.Y << ' ' << a.pointer.X << ' ' << a.pointer.Y;
      break;
    case Action::Kind::Move:
      out << ' ' << (a.button ? "held" : "free") << ' ' << a.pointer.X << ' ' << a.pointer.Y << ' '
          << a.client.X << ' ' << a.client.Y;
      break;
    case Action::Kind::Stock:
      out << ' ' << a.placeholder;
      break;
    default:
      break;
  }
  return out.str();
}

std::optional<Action> ParseAction(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  if (!(in >> word)) return std::nullopt;
  Action a;
  // The kind alone cannot show whether a word matched, since a new Action already holds some kind.
  bool known = false;
  for (size_t i = 0; i < std::size(kKindWords); ++i) {
    if (word == kKindWords[i]) {
      a.kind = kKindOfWord[i];
      known = true;
    }
  }
  if (!known) return std::nullopt;
  std::string button;
  switch (a.kind) {
    case Action::Kind::Down:
      if (!(in >> a.card >> button >> a.inSprite.X >> a.inSprite.Y >> a.pointer.X >> a.pointer.Y))
        return std::nullopt;
      if (button != "left" && button != "right") return std::nullopt;
      a.button = button == "right";
      break;
    case Action::Kind::Move:
      if (!(in >> button >> a.pointer.X >> a.pointer.Y >> a.client.X >> a.client.Y))
        return std::nullopt;
      if (button != "held" && button != "free") return std::nullopt;
      a.button = button == "held";
      break;
    case Action::Kind::Stock:
      if (!(in >> a.placeholder)) return std::nullopt;
      break;
    default:
      break;
  }
  // Anything left over spoils the line, so "undo 3" is refused rather than read as "undo".
  std::string rest;
  if (in >> rest) return std::nullopt;
  return a;
}

void ApplyAction(Model& m, Screen& screen, const Action& a, ReloadTable reload) {
  switch (a.kind) {
    case Action::Kind::Down:
      return CardMouseDown(m, screen, a.card, a.button, a.inSprite, a.pointer);
    case Action::Kind::Move:
      return CardMouseMove(m, screen, a.button, a.pointer, a.client.X, a.client.Y);
    case Action::Kind::Up:
      return CardMouseUp(m, screen);
    case Action::Kind::Stock:
      return EmptyStockMouseDown(m, screen, a.placeholder);
    case Action::Kind::Deal:
      return DealFromReserve(m, screen);
    case Action::Kind::Undo:
      return UndoMove(m, screen);
    case Action::Kind::Redo:
      return RedoMove(m, screen);
    case Action::Kind::Hint:
      return NextMove(m, screen);
    case Action::Kind::Autoplay:
      return Autoplay1Click(m, screen);
    case Action::Kind::Restart:
      return RestartGame1Click(m, screen);
    case Action::Kind::Reload:
      // Without a callback the action is still logged by the player but leaves the table as it is.
      if (reload) reload(m);
      return;
  }
}

// Gives, for example, "game Golf1 321 autoplay 1". ParseStart splits at white space, so an entry
// name must not contain any.
std::string FormatStart(const GameStart& start) {
  return "game " + start.entryName + " " + std::to_string(start.number) + " autoplay " +
         (start.autoplay ? "1" : "0");
}

std::optional<GameStart> ParseStart(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  std::string autoplayWord;
  GameStart start;
  int autoplay = 0;
  // The name must belong to a known entry, so a game added by a program has to be registered
  // before its starts are parsed.
  if (!(in >> word >> start.entryName >> start.number >> autoplayWord >> autoplay) ||
      word != "game" || autoplayWord != "autoplay" || (autoplay != 0 && autoplay != 1) ||
      FindGameEntryNamed(start.entryName) == nullptr) {
    return std::nullopt;
  }
  start.autoplay = autoplay == 1;
  return start;
}

std::optional<Model> DealStart(const GameStart& start) {
  const GameEntry* entry = FindGameEntryNamed(start.entryName);
  if (entry == nullptr) return std::nullopt;
  Model m = FreshDeal(entry->Kind, entry->Variant, start.number);
  // Set after the deal, because FreshDeal returns a whole new Model.
  m.AutoplayOn = start.autoplay;
  return m;
}

// The first line that is neither empty nor a # comment must be the start, and each later one an
// action. One bad line rejects the whole game; a start with no actions is accepted.
std::optional<PlayedGame> ParsePlayedGame(const std::vector<std::string>& lines) {
  PlayedGame game;
  bool started = false;
  for (const std::string& line : lines) {
    if (line.empty() || line[0] == '#') continue;
    if (!started) {
      const std::optional<GameStart> start = ParseStart(line);
      if (!start) return std::nullopt;
      game.start = *start;
      started = true;
      continue;
    }
    const std::optional<Action> a = ParseAction(line);
    if (!a) return std::nullopt;
    game.actions.push_back(*a);
  }
  if (!started) return std::nullopt;
  return game;
}

std::vector<std::string> FormatPlayedGame(const PlayedGame& game) {
  std::vector<std::string> lines{FormatStart(game.start)};
  for (const Action& a : game.actions) lines.push_back(FormatAction(a));
  return lines;
}

uint64_t SeedOf(std::string_view text) {
  uint64_t seed = 14695981039346656037ull;  // FNV-1a
  // The cast keeps a char above 127 from being sign-extended, which would give other seeds where
  // char is signed. The product wraps at 64 bits, as the hash requires.
  for (char c : text) seed = (seed ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  return seed;
}

Draw::Draw(uint64_t seed) : state_(seed) {
  // splitmix64 spreads nearby seeds far apart
  state_ += 0x9E3779B97F4A7C15ull;
  state_ = (state_ ^ (state_ >> 30)) * 0xBF58476D1CE4E5B9ull;
  state_ = (state_ ^ (state_ >> 27)) * 0x94D049BB133111EBull;
  state_ ^= state_ >> 31;
}

uint32_t Draw::Next() {
  // PCG-XSH-RR
  const uint64_t old = state_;
  // The state moves on by one step, while the result is made from the old state. Changing either
  // constant changes every recorded seed's game.
  state_ = old * 6364136223846793005ull + 1442695040888963407ull;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // Rotates right by rot, 0 to 31. The mask matters for rot = 0: a shift by 32 is undefined, while
  // 32 & 31 = 0 yields the value unchanged.
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

// Gives 0 to n - 1. For n of zero or less it returns 0 without drawing, so the sequence does not
// move on.
int Draw::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }

void RandomPlayer::Act(Model& m, Screen& screen, std::vector<Action>& log, const Action& a) {
  // Logged first, so that a failure inside the engine leaves the action that caused it at the end
  // of the log. The watcher runs last and sees the table after the action.
  log.push_back(a);
  ApplyAction(m, screen, a, reload_);
  if (watch) watch(m, a);
}

void RandomPlayer::Press(Model& m, Screen& screen, std::vector<Action>& log, int card,
                         Point inSprite, bool right) {
  const Sprite& s = m.Sprites[card];
  // Card 0 stands for the bare table; its point is already a table point and needs no sprite
  // offset.
  const Point pointer = card == 0 ? inSprite : Point{s.Left + inSprite.X, s.Top + inSprite.Y};
  Act(m, screen, log, Action::Press(card, right, inSprite, pointer));
}

void RandomPlayer::MoveTo(Model& m, Screen& screen, std::vector<Action>& log, Point pointer) {
  if (draw_.Chance(3)) {
    // now and then the window is smaller: the drag is clamped to it
    client_ = draw_.Chance(50) ? Point{1024, 700} : Point{800, 560};
  } else if (draw_.Chance(10)) {
    client_ = {1920, 1080};
  }
  // The size in client_ outlasts this call: later moves and AnySpot use it until another draw
  // changes it.
  Act(m, screen, log, Action::MoveTo(true, pointer, client_));
}

void RandomPlayer::Release(Model& m, Screen& screen, std::vector<Action>& log) {
  Act(m, screen, log, Action::Of(Action::Kind::Up));
}

// Where the pointer goes for a lifted run to lie on the place of pile p's next card.
Point RandomPlayer::PileSpot(const Model& m, int p) {
  const PileRule& r = m.PileRules[p];
  // Below(25) - 12 gives -12 to 12 either way. DragAnchor belongs to the press under way, so a
  // spot for a lifted run must be asked for after Press.
  return Point{r.Left + m.DragAnchor.X + draw_.Below(2 * kJitter + 1) - kJitter,
               r.Top + r.FanStep + m.DragAnchor.Y + draw_.Below(2 * kJitter + 1) - kJitter};
}

Point RandomPlayer::AnySpot() {
  // Reaches up to 20 past each edge: a width of 800 gives -20 to 819.
  return Point{draw_.Below(client_.X + 40) - 20, draw_.Below(client_.Y + 40) - 20};
}

Gesture RandomPlayer::FittingDrag(Model& m, Screen& screen, std::vector<Action>& log) {
  std::vector<FittingMove> moves = FittingMoves(m);
  // A gesture that finds nothing to work on hands over to another, here AnyDrag and from there
  // Peek. The value returned names the gesture that was really played.
  if (moves.empty()) return AnyDrag(m, screen, log);
  if (draw_.Chance(60)) {
    // mostly the moves that take the game furthest, so that games get somewhere
    int best = 0;
    for (const FittingMove& move : moves) best = std::max(best, move.gain);
    // At least one move has the best gain, so the list cannot become empty before the pick below.
    std::erase_if(moves, [best](const FittingMove& move) { return move.gain < best; });
  }
  const FittingMove move = moves[draw_.Below(static_cast<int>(moves.size()))];
  Press(m, screen, log, move.card, PressPoint(m, draw_, move.card));
  if (draw_.Chance(25)) MoveTo(m, screen, log, AnySpot());
  MoveTo(m, screen, log, PileSpot(m, move.target));
  Release(m, screen, log);
  return Gesture::FittingDrag;
}

Gesture RandomPlayer::AnyDrag(Model& m, Screen& screen, std::vector<Action>& log) {
  const std::vector<int> cards = CardsOnTable(m);
  if (cards.empty()) return Peek(m, screen, log);
  const int chosen = cards[draw_.Below(static_cast<int>(cards.size()))];
  const Sprite& s = m.Sprites[chosen];
  const Point at{s.Left + draw_.Below(kCardWidth), s.Top + draw_.Below(kCardHeight)};
  // Another card may cover the chosen point. The press goes to the card found there, as a real
  // click would, and its offset is taken from that card's corner.
  const int card = CardUnder(m, at);
  const Sprite& pressed = m.Sprites[card];
  Press(m, screen, log, card, Point{at.X - pressed.Left, at.Y - pressed.Top});
  // Zero to three moves; with none, the gesture is a plain click.
  for (int moves = draw_.Below(4); moves > 0; --moves) {
    const Point to = draw_.Chance(50) ? PileSpot(m, 1 + draw_.Below(GamePiles(m))) : AnySpot();
    if (draw_.Chance(15)) {
      // A move with the left button up, sent past MoveTo so that the window size stays as it is.
      Act(m, screen, log, Action::MoveTo(false, to, client_));
    } else {
      MoveTo(m, screen, log, to);
    }
  }
  Release(m, screen, log);
  return Gesture::AnyDrag;
}

Gesture RandomPlayer::StockClick(Model& m, Screen& screen, std::vector<Action>& log) {
  std::vector<int> stocks;
  for (int p = 1; p <= GamePiles(m); ++p) {
    // A stock is a pile with a deal link, and a negative top means a face-down card is there to
    // press. CardIdOf below turns that slot value into a card id.
    if (m.PileRules[p].DealLink != 0 && TopOf(m, p) < 0) stocks.push_back(p);
  }
  if (stocks.empty()) return EmptyStock(m, screen, log);
  const int card = CardIdOf(TopOf(m, stocks[draw_.Below(static_cast<int>(stocks.size()))]));
  Press(m, screen, log, card, PressPoint(m, draw_, card));
  if (draw_.Chance(10)) MoveTo(m, screen, log, AnySpot());
  Release(m, screen, log);
  return Gesture::StockClick;
}

Gesture RandomPlayer::EmptyStock(Model& m, Screen& screen, std::vector<Action>& log) {
  std::vector<int> stocks;
  for (int i = 0; i < kPlaceholderCount; ++i) {
    if (m.Placeholders[i].Visible && m.Placeholders[i].StockClick) stocks.push_back(i);
  }
  // Now and then any placeholder is pressed, even a hidden one or one that takes no stock click,
  // to try presses that should do nothing. With no stock to choose from, the chance is not drawn
  // at all.
  const int placeholder = !stocks.empty() && draw_.Chance(85)
                              ? stocks[draw_.Below(static_cast<int>(stocks.size()))]
                              : draw_.Below(kPlaceholderCount);
  Act(m, screen, log, Action::StockPress(placeholder));
  Release(m, screen, log);
  return Gesture::EmptyStock;
}

Gesture RandomPlayer::Peek(Model& m, Screen& screen, std::vector<Action>& log) {
  const std::vector<int> cards = CardsOnTable(m);
  Point at = AnySpot();
  if (!cards.empty() && draw_.Chance(75)) {
    const Sprite& s = m.Sprites[cards[draw_.Below(static_cast<int>(cards.size()))]];
    at = Point{s.Left + draw_.Below(kCardWidth), s.Top + draw_.Below(kCardHeight)};
  }
  const int card = CardUnder(m, at);
  // On the bare table the point is passed as it is, which is what Press expects for card 0.
  const Point in = card == 0 ? at : Point{at.X - m.Sprites[card].Left, at.Y - m.Sprites[card].Top};
  Press(m, screen, log, card, in, true);
  if (draw_.Chance(30)) {
    Act(m, screen, log, Action::MoveTo(false, AnySpot(), client_));
  }
  Release(m, screen, log);
  return Gesture::Peek;
}

// What a player can do while a press is held: Backspace, or a press of the other button; the
// first release then ends the press, and a second one finds nothing to do.
Gesture RandomPlayer::KeysDuringPress(Model& m, Screen& screen, std::vector<Action>& log) {
  const std::vector<FittingMove> moves = FittingMoves(m);
  int card = 0;
  if (!moves.empty() && draw_.Chance(60)) {
    card = moves[draw_.Below(static_cast<int>(moves.size()))].card;
  } else {
    // Falls back to the first stock with a face-down top; the loop stops as soon as card is set.
    for (int p = 1; p <= GamePiles(m) && card == 0; ++p) {
      if (m.PileRules[p].DealLink != 0 && TopOf(m, p) < 0) card = CardIdOf(TopOf(m, p));
    }
  }
  if (card == 0) return AnyDrag(m, screen, log);
  Press(m, screen, log, card, PressPoint(m, draw_, card));
  if (draw_.Chance(40)) MoveTo(m, screen, log, AnySpot());
  switch (draw_.Below(3)) {
    case 0:
      // One or two undos while the card is still held.
      for (int n = 1 + draw_.Below(2); n > 0; --n)
        Act(m, screen, log, Action::Of(Action::Kind::Undo));
      break;
    case 1: {
      const Point at = AnySpot();
      Act(m, screen, log, Action::Press(CardUnder(m, at), true, Point{5, 5}, at));
      break;
    }
    default: {
      const std::vector<int> cards = CardsOnTable(m);
      // This may be the card already held, or one that cannot be lifted.
      const int other = cards.empty() ? 0 : cards[draw_.Below(static_cast<int>(cards.size()))];
      Press(m, screen, log, other, Point{3, 3});
      break;
    }
  }
  Release(m, screen, log);
  if (draw_.Chance(50)) Release(m, screen, log);
  return Gesture::KeysDuringPress;
}

GestureMix GestureMix::Everything() {
  GestureMix mix;
  // The shares set here add up to 1000, so each reads as so many gestures in a thousand.
  auto set = [&mix](Gesture g, int share) { mix.share[static_cast<int>(g)] = share; };
  set(Gesture::FittingDrag, 340);
  set(Gesture::AnyDrag, 140);
  set(Gesture::StockClick, 120);
  set(Gesture::EmptyStock, 50);
  set(Gesture::Peek, 50);
  set(Gesture::KeysDuringPress, 40);
  set(Gesture::Undo, 110);
  set(Gesture::Redo, 60);
  set(Gesture::Hint, 40);
  set(Gesture::Deal, 25);
  set(Gesture::Autoplay, 22);
  set(Gesture::Restart, 3);
  return mix;
}

GestureMix GestureMix::LongHistory() {
  GestureMix mix = Everything();
  // What is not set again keeps its share from Everything, here EmptyStock with 50. The sum is now
  // 1010, which is fine because PlayGesture adds up the shares itself.
  auto set = [&mix](Gesture g, int share) { mix.share[static_cast<int>(g)] = share; };
  set(Gesture::FittingDrag, 600);
  set(Gesture::AnyDrag, 60);
  set(Gesture::StockClick, 250);
  set(Gesture::Peek, 20);
  set(Gesture::KeysDuringPress, 0);
  set(Gesture::Undo, 10);
  set(Gesture::Redo, 10);
  set(Gesture::Hint, 10);
  set(Gesture::Deal, 0);
  set(Gesture::Autoplay, 0);
  set(Gesture::Restart, 0);
  return mix;
}

Gesture RandomPlayer::Repeat(Model& m, Screen& screen, std::vector<Action>& log, Action::Kind kind,
                             Gesture g) {
  // Mostly once, otherwise two to six times in a row, so that runs of undo and redo occur.
  const int times = draw_.Chance(20) ? 2 + draw_.Below(5) : 1;
  for (int i = 0; i < times; ++i) Act(m, screen, log, Action::Of(kind));
  return g;
}

Gesture RandomPlayer::PlayGesture(Model& m, Screen& screen, std::vector<Action>& log) {
  int total = 0;
  for (int share : mix_.share) total += share;
  // The loop below takes shares off the roll until it fits. With shares 340, 140 and 120, a roll
  // of 400 passes the first, leaves 60 and stops at the second. A share of 0 is passed over, and
  // the bound keeps kind valid if all shares are 0.
  int roll = draw_.Below(total);
  int kind = 0;
  while (kind < kGestureKinds - 1 && roll >= mix_.share[kind]) roll -= mix_.share[kind++];
  switch (static_cast<Gesture>(kind)) {
    case Gesture::FittingDrag:
      return FittingDrag(m, screen, log);
    case Gesture::AnyDrag:
      return AnyDrag(m, screen, log);
    case Gesture::StockClick:
      return StockClick(m, screen, log);
    case Gesture::EmptyStock:
      return EmptyStock(m, screen, log);
    case Gesture::Peek:
      return Peek(m, screen, log);
    case Gesture::KeysDuringPress:
      return KeysDuringPress(m, screen, log);
    case Gesture::Undo:
      return Repeat(m, screen, log, Action::Kind::Undo, Gesture::Undo);
    case Gesture::Redo:
      return Repeat(m, screen, log, Action::Kind::Redo, Gesture::Redo);
    case Gesture::Hint:
      return Repeat(m, screen, log, Action::Kind::Hint, Gesture::Hint);
    case Gesture::Deal:
      return Repeat(m, screen, log, Action::Kind::Deal, Gesture::Deal);
    case Gesture::Autoplay:
      Act(m, screen, log, Action::Of(Action::Kind::Autoplay));
      return Gesture::Autoplay;
    case Gesture::Restart:
      break;
  }
  // Reached only for Restart, and placed after the switch so that each path returns a gesture.
  Act(m, screen, log, Action::Of(Action::Kind::Restart));
  return Gesture::Restart;
}

// PlayGesture does not choose this one; the caller decides when to reload, and the action still
// enters the log at its place.
void RandomPlayer::Reload(Model& m, Screen& screen, std::vector<Action>& log) {
  Act(m, screen, log, Action::Of(Action::Kind::Reload));
}
