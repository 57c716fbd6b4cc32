#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace cc {

// A table of a designer's TOML file. A missing or wrong value is a FatalError that gives the file, the key and what
// was expected. Colours are written as "RRGGBB" or "RRGGBBAA".
class Table {
 public:
  static Table load(std::string_view assetName);
  static Table parse(std::string_view text, std::string_view fileName);

  bool has(std::string_view key) const;

  float number(std::string_view key) const;
  float number(std::string_view key, float fallback) const { return has(key) ? number(key) : fallback; }
  int integer(std::string_view key) const;
  int integer(std::string_view key, int fallback) const { return has(key) ? integer(key) : fallback; }
  bool flag(std::string_view key) const;
  bool flag(std::string_view key, bool fallback) const { return has(key) ? flag(key) : fallback; }
  std::string text(std::string_view key) const;
  Color color(std::string_view key) const;
  vec3 point(std::string_view key) const;
  // The position of the key's text among `names`.
  int choice(std::string_view key, std::initializer_list<std::string_view> names) const;
  Table table(std::string_view key) const;

  std::vector<float> numbers(std::string_view key) const;
  std::vector<int> integers(std::string_view key) const;
  std::vector<std::string> texts(std::string_view key) const;
  std::vector<Color> colors(std::string_view key) const;
  std::vector<vec2> pairs(std::string_view key) const;
  std::vector<Table> tables(std::string_view key) const;

  // For rules beyond a value's kind: expect(rows.size() == 40, "level", "40 rows").
  void expect(bool holds, std::string_view key, std::string_view expected) const;

 private:
  struct Node;
  explicit Table(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

  std::shared_ptr<const Node> node_;
};

}  // namespace cc
