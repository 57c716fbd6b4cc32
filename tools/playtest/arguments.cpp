/*
 * Splits a line into words once, in the constructor, and then hands them out in order. The typed
 * readers all take their word through word(), so a missing argument fails in the same way for
 * each, and parse turns the word into a number.
 */
#include "playtest/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace cc::playtest {
namespace {

template <class Number>
Number parse(const std::string& word, std::string_view expected) {
  Number value{};
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word has to be used up, so 12x is refused, and so is 2.5 as a whole number.
  // from_chars also reads inf and nan, which isfinite turns away.
  if (error != std::errc() || stop != end || !std::isfinite(double(value))) {
    throw Failure(fmt::format("{} is not {}", word, expected));
  }
  return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  std::istringstream letters{std::string(line)};
  // A # counts only where a word starts, so a#b stays one word.
  while (letters >> std::ws && !letters.eof() && letters.peek() != '#') {
    if (!(letters >> std::quoted(words_.emplace_back()))) throw Failure("a quotation is not closed");
  }
}

std::string Arguments::word() {
  if (remaining() == 0) throw Failure("an argument is missing");
  return words_[next_++];
}

std::string Arguments::text() {
  // Needs at least one word. Blanks between words shrink to one, while those inside quotes are
  // kept.
  std::string joined = word();
  while (remaining() > 0) joined += ' ' + word();
  return joined;
}

int Arguments::choice(std::initializer_list<std::string_view> names) {
  const std::string name = word();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw Failure(fmt::format("{} is none of: {}", name, fmt::join(names, ", ")));
  return int(found - names.begin());
}

int Arguments::integer() { return parse<int>(word(), "a whole number"); }
float Arguments::number() { return parse<float>(word(), "a number"); }

float Arguments::seconds() {
  const float value = number();
  if (value < 0) throw Failure("a time cannot be negative");
  return value;
}

}  // namespace cc::playtest
