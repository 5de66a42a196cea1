// How hard a winnable deal is, and the kinds of deal the player may ask for.
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The level a winnable deal is rated at.
enum class DealLevel { Easy, Medium, Hard };
constexpr int kDealLevels = 3;

// What New Game and the game entries deal: any number (as always), or only numbers proven
// winnable.
enum class DealKind { Any, Winnable };

// The level asked for with winnable deals: any level, or one.
enum class Difficulty { Any, Easy, Medium, Hard };

// The level a difficulty asks for; none for Difficulty::Any.
constexpr std::optional<DealLevel> LevelOf(Difficulty d) {
  switch (d) {
    case Difficulty::Easy:
      return DealLevel::Easy;
    case Difficulty::Medium:
      return DealLevel::Medium;
    case Difficulty::Hard:
      return DealLevel::Hard;
    case Difficulty::Any:
      break;
  }
  return std::nullopt;
}

// The words the files and the settings keep: "easy", "medium", "hard".
constexpr std::array<std::string_view, kDealLevels> kDealLevelWords = {"easy", "medium", "hard"};

inline std::string_view WordOf(DealLevel level) { return kDealLevelWords[static_cast<int>(level)]; }
