// Reading a whole-number argument of a command-line tool.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>

// True when text is a decimal number and nothing else; then value holds it.
inline bool ParseNumber(const char* text, int32_t& value) {
  const char* end = text + std::strlen(text);
  const auto [at, error] = std::from_chars(text, end, value);
  return error == std::errc() && at == end && at != text;
}
