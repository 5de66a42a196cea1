/*
 * Starts a fresh model from the encoded bytes and moves it over m, so no field outside them
 * carries over from the old table.
 */
#include "soak/state_reload.h"

#include <memory>
#include <string>

#include "games/new_game.h"
#include "model/screen.h"
#include "state/state_file.h"

void ReloadThroughStateFile(Model& m) {
  const std::string bytes = EncodeState(m);
  auto restarted = std::make_unique<Model>();
  SilentScreen screen;
  FormShow(*restarted, screen, [&bytes](Model& t) { return DecodeState(bytes, t); });
  m = std::move(*restarted);
}
