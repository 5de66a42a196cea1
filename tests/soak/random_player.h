// A seeded random player: it plays a game through the same entry points the window uses (the
// mouse handlers with model coordinates, the stock placeholders, the Deal command, undo, redo,
// the hint and the autoplay switch) and writes down every call it makes, so that any game it
// played can be replayed call for call.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/menu.h"
#include "model/model.h"
#include "model/screen.h"

// One call into the engine, as a line of text: "down CARD left|right IX IY PX PY",
// "move held|free PX PY WIDTH HEIGHT", "up", "stock PLACEHOLDER", "deal", "undo", "redo",
// "hint", "autoplay", "restart", "reload".
struct Action {
  enum class Kind { Down, Move, Up, Stock, Deal, Undo, Redo, Hint, Autoplay, Restart, Reload };
  Kind kind = Kind::Up;
  int card = 0;              // Down: the card sprite pressed (0: none)
  bool button = false;       // Down: the right button; Move: the left button held
  Point inSprite;            // Down: the press point within the sprite
  Point pointer;             // Down, Move: the pointer on the table
  Point client{1920, 1080};  // Move: the client area the drag is kept in
  int placeholder = 0;       // Stock: the placeholder pressed
  bool operator==(const Action&) const = default;

  static Action Of(Kind kind);
  static Action Press(int card, bool right, Point inSprite, Point pointer);
  static Action MoveTo(bool leftHeld, Point pointer, Point client);
  static Action StockPress(int placeholder);
};

std::string FormatAction(const Action& a);
std::optional<Action> ParseAction(const std::string& line);

// What stands in for the state file: saving the model and reading it back (a "reload" line).
// Without one a reload changes nothing.
using ReloadTable = void (*)(Model& m);

// Carries out one action on the table.
void ApplyAction(Model& m, Screen& screen, const Action& a, ReloadTable reload = nullptr);

// The game a played list starts from: "game ENTRY_NAME NUMBER autoplay 0|1".
struct GameStart {
  std::string entryName;
  int32_t number = 1;
  bool autoplay = false;
  bool operator==(const GameStart&) const = default;
};

std::string FormatStart(const GameStart& start);
std::optional<GameStart> ParseStart(const std::string& line);

// The fresh table of the start line, autoplay switched as it says; nullopt for an unknown entry.
std::optional<Model> DealStart(const GameStart& start);


// A seed made from a text (a name, a file's bytes), the same on every platform.
uint64_t SeedOf(std::string_view text);

// A small, fast generator that gives the same numbers on every platform.
class Draw {
 public:
  explicit Draw(uint64_t seed);
  uint32_t Next();
  int Below(int n);  // 0..n-1; 0 when n <= 0
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  uint64_t state_;
};

// The kinds of gesture the player makes, for the soak to tell what happened.
enum class Gesture {
  FittingDrag,  // a run dragged to a pile that takes it
  AnyDrag,      // any card dragged anywhere
  StockClick,
  EmptyStock,
  Deal,
  Undo,
  Redo,
  Hint,
  Autoplay,
  Peek,
  KeysDuringPress,  // Backspace or another button while a press is held
  Restart,
};
constexpr int kGestureKinds = 12;

// How often the player makes each kind of gesture, in shares of the whole (indexed by Gesture).
struct GestureMix {
  std::array<int, kGestureKinds> share{};
  // Everything a player can do, the moves the rules take most often.
  static GestureMix Everything();
  // No Deal command, no restart and little undo, so that records pile up into a long history.
  static GestureMix LongHistory();
};

class RandomPlayer {
 public:
  RandomPlayer(uint64_t seed, ReloadTable reload = nullptr,
               GestureMix mix = GestureMix::Everything())
      : draw_(seed), reload_(reload), mix_(mix) {}

  // Plays one whole gesture (a press ends with its release) and appends its actions to `log`.
  Gesture PlayGesture(Model& m, Screen& screen, std::vector<Action>& log);

  // Saves and reloads the table as one logged action; only with a ReloadTable.
  void Reload(Model& m, Screen& screen, std::vector<Action>& log);

  Draw& draw() { return draw_; }

  // Called after each action the player takes, with the table as the action left it.
  std::function<void(const Model&, const Action&)> watch;

 private:
  void Act(Model& m, Screen& screen, std::vector<Action>& log, const Action& a);
  void Press(Model& m, Screen& screen, std::vector<Action>& log, int card, Point inSprite,
             bool right = false);
  void MoveTo(Model& m, Screen& screen, std::vector<Action>& log, Point pointer);
  void Release(Model& m, Screen& screen, std::vector<Action>& log);
  Point PileSpot(const Model& m, int pile);
  Point AnySpot();

  Gesture FittingDrag(Model& m, Screen& screen, std::vector<Action>& log);
  Gesture AnyDrag(Model& m, Screen& screen, std::vector<Action>& log);
  Gesture StockClick(Model& m, Screen& screen, std::vector<Action>& log);
  Gesture EmptyStock(Model& m, Screen& screen, std::vector<Action>& log);
  Gesture Peek(Model& m, Screen& screen, std::vector<Action>& log);
  Gesture KeysDuringPress(Model& m, Screen& screen, std::vector<Action>& log);

  Gesture Repeat(Model& m, Screen& screen, std::vector<Action>& log, Action::Kind kind, Gesture g);

  Draw draw_;
  ReloadTable reload_;
  GestureMix mix_;
  Point client_{1920, 1080};
};

// A game played from its start line: the lines of a list, as FormatStart and FormatAction
// write them. Nullopt when a line does not parse.
struct PlayedGame {
  GameStart start;
  std::vector<Action> actions;
};
std::optional<PlayedGame> ParsePlayedGame(const std::vector<std::string>& lines);
std::vector<std::string> FormatPlayedGame(const PlayedGame& game);
