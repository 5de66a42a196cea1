// Recorded winning lines: whole games played through the engine from a fresh deal to a won
// table, found once by a search over the engine's own moves. Steps: "CARD>PILE" drops the run
// headed by CARD on PILE, "sP" clicks the top card of stock P, "rP" presses the place of the
// empty stock P to turn its waste over, "D" is the Deal command.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/mouse.h"
#include "engine/moves.h"
#include "engine/relations.h"
#include "engine/stock.h"
#include "games/menu.h"
#include "games/new_game.h"
#include "model/model.h"
#include "model/screen.h"

struct WinningLine {
  const char* entry;  // the menu item's name
  int32_t number;
  bool autoplay;  // the lines of Sol and FreeCell leave what fits to autoplay
  const char* steps;
};

inline const WinningLine kWinningLines[] = {
    {"Sol11", 4, true,
     "20>11 13>11 s5 38>7 s5 25>9 s5 s5 s5 s5 s5 s5 36>7 37>10 21>12 40>11 50>8 s5 s5 47>8 41>8 "
     "s5 s5 s5 s5 34>8 31>8 24>8 s5 12>12 5>12 44>11 27>10 29>7 26>12 s5 s5 s5 48>9 s5 52>10 "
     "45>10 32>11 s5 9>13 s5 s5 s5 s5 35>10 23>11 33>13 r5 s5 s5 s5 42>9 39>9 s5 s5 30>10 s5 s5"},
    {"Freecell1", 17, true,
     "39>13 45>14 15>8 38>11 31>15 14>16 39>6 21>7 45>12 43>12 49>13 35>11 30>11 47>9 41>9 36>12 "
     "48>5 52>6"},
    {"Spider11", 1, false,
     "74>6 64>7 8>7 99>3 4>7 58>4 25>10 47>6 19>2 68>2 D 12>2 60>2 2>2 75>9 70>7 50>5 32>8 14>7 "
     "81>3 77>3 53>4 D 7>10 62>1 18>9 65>9 34>4 76>5 80>8 84>3 63>6 31>4 38>10 17>10 96>5 66>5 D "
     "1>4 10>9 44>7 86>6 6>5 90>7 100>1 41>1 72>3 16>3 D 13>3 78>10 45>2 42>2 26>8 61>3 54>5 52>5 "
     "91>1 36>1 39>5 85>2 46>4 24>2 73>8 21>10 20>8 87>5 89>3 43>4 28>4 29>1 40>2 59>5 3>5 37>9 "
     "22>8 93>6 104>3 69>8 51>1 57>4 15>8 33>1 79>5 55>4 35>2 83>1 79>10 82>2 101>5 23>6 92>8 "
     "11>9 97>10 D 9>10 71>1 98>3 40>5 30>9 57>10 94>3 27>9 92>6 88>6 11>3 5>3 56>3 67>1 97>5 "
     "95>5 23>5"},
    {"Pyramid131", 4, false,
     "21>25 36>26 35>27 50>17 s29 s29 25>31 s29 s29 51>17 s29 s29 s29 27>30 32>19 25>13 10>21 "
     "2>31 s29 41>30 31>22 5>30 2>11 15>31 s29 s29 s29 24>30 33>15 s29 44>30 4>30 49>3 s29 39>30 "
     "s29 15>30 3>31 s29 s29 s29 29>30 s29 3>30 30>31 40>30 s29 52>1 s29 s29 s29 s29 30>30 1>31 "
     "1>30 9>31 9>30 s29 43>30"},
};

inline std::vector<std::string> StepsOf(const WinningLine& line) {
  std::istringstream in(line.steps);
  std::vector<std::string> steps;
  for (std::string step; in >> step;) steps.push_back(step);
  return steps;
}

inline Model DealOf(const WinningLine& line) {
  for (const GameEntry& e : kGameEntries) {
    if (std::string(e.Name) == line.entry) {
      Model m = FreshDeal(e.Kind, e.Variant, line.number);
      m.AutoplayOn = line.autoplay;
      return m;
    }
  }
  return Model{};
}

// Plays one step as the player would make it; false when the engine refuses it.
inline bool PlayStep(Model& m, Screen& screen, const std::string& step) {
  if (step == "D") {
    const int32_t reserve = m.Piles[kReservePile].Count;
    DealFromReserve(m, screen);
    return m.Piles[kReservePile].Count < reserve;
  }
  if (step[0] == 's' || step[0] == 'r') {
    const int stock = std::atoi(step.c_str() + 1);
    const int32_t cards = m.Piles[stock].Count;
    if (step[0] == 's') {
      const int32_t top = TopCard(m, stock);
      CardMouseDown(m, screen, std::abs(top), false, Point{10, 10}, Point{0, 0});
      CardMouseUp(m, screen);
      return top < 0 && m.Piles[stock].Count < cards;
    }
    for (int i = 0; i < m.PanelCount; ++i) {
      const Placeholder& p = m.Placeholders[i];
      if (p.Left == m.PileRules[stock].Left && p.Top == m.PileRules[stock].Top) {
        EmptyStockMouseDown(m, screen, i);
      }
    }
    return m.Piles[stock].Count > cards;
  }
  const size_t arrow = step.find('>');
  const int32_t card = std::atoi(step.substr(0, arrow).c_str());
  const int target = std::atoi(step.substr(arrow + 1).c_str());
  if (SelectRun(m, card) != PickUp::Run || DropTarget(m, {target}) != target) return false;
  CarryOutDrop(m, screen, target);
  return true;
}
