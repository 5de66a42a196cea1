// Whether the difficulty levels mean something: winnable deals of every entry are rated easy,
// medium or hard, and then a fixed simple player that never saw the rating (the soak's random
// player, mostly making the fitting move that takes the game furthest, so foundation moves
// first) plays each rated deal a number of times. Its win share per level should fall from easy
// to hard wherever it wins at least 5 % of the winnable deals.
//
//   bench_deal_levels [--deals N] [--games G] [--entry NAME] [--time-limit MS]
//
// N numbers per entry are searched (winnable ones rated), each winnable deal played G times.
// --thirds sorts the deals into levels by the thirds of their own scores instead of the game's
// bounds, and prints those thirds: how the bounds that deals/deal_rating.cpp keeps were set.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "deals/deal_rating.h"
#include "deals/vetted_deals.h"
#include "games/new_game.h"
#include "games/won.h"
#include "soak/random_player.h"

namespace {

struct Options {
  int deals = 60;
  int games = 12;
  int timeLimitMs = 2000;
  std::string entry;  // empty: every entry
  bool thirds = false;
};

constexpr int kMaxGestures = 1500;

GestureMix SimplePlayer() {
  GestureMix mix;
  auto set = [&mix](Gesture g, int share) { mix.share[static_cast<int>(g)] = share; };
  set(Gesture::FittingDrag, 700);
  set(Gesture::StockClick, 200);
  set(Gesture::EmptyStock, 60);
  set(Gesture::Deal, 40);
  return mix;
}

bool SimplePlayerWins(const Model& table, uint64_t seed) {
  Model m = table;
  SilentScreen screen;
  RandomPlayer player(seed, nullptr, SimplePlayer());
  std::vector<Action> log;
  for (int g = 0; g < kMaxGestures; ++g) {
    if (GameIsWon(m)) return true;
    log.clear();
    player.PlayGesture(m, screen, log);
  }
  return GameIsWon(m);
}

double Third(std::vector<double> v, double at) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(at * static_cast<double>(v.size())))];
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool more = i + 1 < argc;
    if (a == "--deals" && more) {
      o.deals = std::atoi(argv[++i]);
    } else if (a == "--games" && more) {
      o.games = std::atoi(argv[++i]);
    } else if (a == "--time-limit" && more) {
      o.timeLimitMs = std::atoi(argv[++i]);
    } else if (a == "--entry" && more) {
      o.entry = argv[++i];
    } else if (a == "--thirds") {
      o.thirds = true;
    } else {
      return false;
    }
  }
  return o.deals > 0 && o.games > 0 && o.timeLimitMs > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fputs(
        "usage: bench_deal_levels [--deals N] [--games G] [--entry NAME] [--time-limit MS]"
        " [--thirds]\n",
        stderr);
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  std::printf("%-14s %6s %9s %5s %5s %5s %7s %7s %7s %7s %s\n", "entry", "deals", "winnable",
              "easy", "med", "hard", "all %", "easy %", "med %", "hard %", "ordered");
  bool allOrdered = true;
  for (int entry = 0; entry < kGameEntryCount; ++entry) {
    const GameEntry& game = kGameEntries[static_cast<size_t>(entry)];
    if (!o.entry.empty() && o.entry != game.Name) continue;
    SolverLimits limits;
    limits.timeLimitMs = o.timeLimitMs;
    limits.maxNodes = 0;
    limits.threads = 1;
    struct Rated {
      double score;
      int wins;
    };
    std::vector<Rated> deals;
    for (int i = 0; i < o.deals; ++i) {
      // Spread over the range, the same numbers every run.
      const int32_t number = 1 + static_cast<int32_t>((int64_t{i} * 7919 + 31) % 99998);
      const Model table = FreshDeal(game.Kind, game.Variant, number);
      const DealVerdict v = VetDeal(entry, number, limits);
      if (!v.level) continue;
      int wins = 0;
      for (int g = 0; g < o.games; ++g) {
        wins += SimplePlayerWins(table, SeedOf(game.Name) + uint64_t(number) * 97 + g) ? 1 : 0;
      }
      deals.push_back({v.score, wins});
    }
    std::vector<double> scores;
    for (const Rated& d : deals) scores.push_back(d.score);
    const double easyBound = Third(scores, 2.0 / 3);
    const double mediumBound = Third(scores, 1.0 / 3);
    // The levels as the game rates them, or (--thirds) by the thirds of these scores.
    auto levelOf = [&](double score) {
      if (!o.thirds) return static_cast<int>(LevelOfScore(entry, score));
      return score >= easyBound ? 0 : (score >= mediumBound ? 1 : 2);
    };
    std::array<int, kDealLevels> rated{};
    std::array<int, kDealLevels> wins{};
    for (const Rated& d : deals) {
      rated[levelOf(d.score)] += 1;
      wins[levelOf(d.score)] += d.wins;
    }
    const int winnable = static_cast<int>(deals.size());
    auto share = [&](int w, int n) { return n == 0 ? 0.0 : 100.0 * w / (n * o.games); };
    const int allWins = wins[0] + wins[1] + wins[2];
    const double all = share(allWins, winnable);
    const double easy = share(wins[0], rated[0]);
    const double medium = share(wins[1], rated[1]);
    const double hard = share(wins[2], rated[2]);
    const bool ordered = easy > medium && medium > hard;
    const bool counts = all >= 5;
    if (counts && !ordered) allOrdered = false;
    std::printf("%-14s %6d %9d %5d %5d %5d %7.1f %7.1f %7.1f %7.1f %s\n", game.PlainName, o.deals,
                winnable, rated[0], rated[1], rated[2], all, easy, medium, hard,
                counts ? (ordered ? "yes" : "NO") : "(under 5 %)");
    if (o.thirds) std::printf("  thirds: {%.3f, %.3f}\n", easyBound, mediumBound);
    std::fflush(stdout);
  }
  const double minutes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 60;
  std::printf("levels ordered wherever the player wins 5 %% or more: %s (%.1f min)\n",
              allOrdered ? "yes" : "NO", minutes);
  return allOrdered ? 0 : 1;
}
