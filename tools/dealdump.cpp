// dealdump KIND VARIANT NUMBER: deals one game on a fresh table and prints it (see README).
#include <cstdio>
#include <string>

#include "games/deal_dump.h"
#include "games/game_entries.h"
#include "games/generator.h"
#include "games/new_game.h"
#include "tool_arguments.h"

namespace {

int Usage() {
  std::fputs(
      "usage: dealdump KIND VARIANT NUMBER\n"
      "  NUMBER 1..99999, or 0 to let the program pick one; KIND VARIANT one of:\n",
      stderr);
  PrintDealPairs(stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int32_t kind = 0;
  int32_t variant = 0;
  int32_t number = 0;
  if (argc != 4 || !ParseDeal(argv + 1, kind, variant, number)) return Usage();

  const std::string text = DealDumpText(FreshDeal(kind, variant, number));
  std::fwrite(text.data(), 1, text.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
