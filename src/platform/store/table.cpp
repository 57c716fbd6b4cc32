/*
 * Reads typed values out of a parsed TOML document and stops with an error that names the place
 * when one is missing or of the wrong kind. Small converters turn a node into an optional value,
 * and the list converters are built from them. Node::read() looks up a key, runs a converter and
 * turns an empty result into the error. Table::parse() makes the root node, and child() makes
 * nodes for inner tables, which share the document and lengthen the location shown in messages.
 */
#include "platform/store/table.h"

#include <toml++/toml.h>

#include <charconv>

#include "platform/base/assets.h"
#include "platform/base/error.h"

namespace cc {
namespace {

std::optional<float> asNumber(const toml::node& node) {
  // is_number() lets whole numbers through, so 2 reads as 2.0, but no texts or flags. TOML can
  // also spell inf and nan, which the next line turns away.
  const auto value = node.is_number() ? node.value<double>() : std::nullopt;
  return value && std::isfinite(*value) ? std::optional(float(*value)) : std::nullopt;
}

// The check comes first because value<int>() alone would also convert a float such as 2.0.
std::optional<int> asInteger(const toml::node& node) { return node.is_integer() ? node.value<int>() : std::nullopt; }
std::optional<bool> asFlag(const toml::node& node) { return node.value_exact<bool>(); }
std::optional<std::string> asText(const toml::node& node) { return node.value_exact<std::string>(); }

std::optional<Color> asColor(const toml::node& node) {
  // A node that is no text becomes "", which passes the scan below and fails both length checks.
  const std::string text = asText(node).value_or("");
  uint32_t hex = 0;
  const char* end = text.data() + text.size();
  // The scan has to reach the end: "FFC62G" stops at the G, and a leading "#" stops it at once.
  // More than eight digits can get past this line but not past the lengths.
  if (std::from_chars(text.data(), end, hex, 16).ptr != end) return std::nullopt;
  if (text.size() == 6) return rgb(hex);
  // The last two digits are the alpha: "FFC62980" splits into FFC629 and 0x80, which is 128 / 255
  // or about 0.5.
  if (text.size() == 8) return rgb(hex >> 8, float(hex & 255) / 255);
  return std::nullopt;
}

template <class T, std::optional<T> (*read)(const toml::node&)>
std::optional<std::vector<T>> asList(const toml::node& node) {
  if (!node.is_array()) return std::nullopt;
  std::vector<T> list;
  for (const toml::node& item : *node.as_array()) {
    const auto value = read(item);
    // One bad item spoils the whole list, whereas an empty array is a valid, empty list.
    if (!value) return std::nullopt;
    list.push_back(*value);
  }
  return list;
}

template <int N>
std::optional<glm::vec<N, float>> asVector(const toml::node& node) {
  const auto list = asList<float, asNumber>(node);
  if (!list || list->size() != N) return std::nullopt;
  glm::vec<N, float> vector{};
  for (int i = 0; i < N; ++i) vector[i] = (*list)[i];
  return vector;
}

std::optional<const toml::table*> asTable(const toml::node& node) {
  return node.is_table() ? std::optional(node.as_table()) : std::nullopt;
}

}  // namespace

struct Table::Node {
  // `table` points into the document, so each node shares ownership of it. An inner Table can
  // therefore outlive the one it came from.
  std::shared_ptr<const toml::table> document;
  const toml::table* table;
  std::string location;  // "cars.toml: car[2]."

  [[noreturn]] void fail(std::string_view key, std::string_view expected) const {
    throw FatalError(fmt::format("{}{}: expected {}", location, key, expected));
  }

  template <class Read>
  auto read(std::string_view key, Read convert, std::string_view expected) const {
    const toml::node* node = table->get(key);
    // A missing key and a value of the wrong kind both come out empty and share one message.
    auto value = node ? convert(*node) : std::nullopt;
    if (!value) fail(key, expected);
    return std::move(*value);
  }

  Table child(const toml::table* inner, std::string_view name) const {
    // A bad "mass" in this child would read "cars.toml: car[2].mass: expected a number".
    return Table(std::make_shared<Node>(Node{document, inner, fmt::format("{}{}.", location, name)}));
  }
};

Table Table::load(std::string_view assetName) { return parse(readAsset(assetName), assetName); }

Table Table::parse(std::string_view text, std::string_view fileName) {
  try {
    const auto document = std::make_shared<const toml::table>(toml::parse(text));
    return Table(std::make_shared<Node>(Node{document, document.get(), fmt::format("{}: ", fileName)}));
  } catch (const toml::parse_error& error) {
    throw FatalError(fmt::format("{}: line {}: {}", fileName, error.source().begin.line, error.description()));
  }
}

// True for a value of the wrong kind as well, so the overloads with a fallback replace only an
// absent key and still fail on a wrong value.
bool Table::has(std::string_view key) const { return node_->table->contains(key); }
float Table::number(std::string_view key) const { return node_->read(key, asNumber, "a number"); }
int Table::integer(std::string_view key) const { return node_->read(key, asInteger, "a whole number"); }
bool Table::flag(std::string_view key) const { return node_->read(key, asFlag, "true or false"); }
std::string Table::text(std::string_view key) const { return node_->read(key, asText, "a text"); }
Color Table::color(std::string_view key) const { return node_->read(key, asColor, "a colour such as \"FFC629\""); }
vec3 Table::point(std::string_view key) const { return node_->read(key, asVector<3>, "three numbers"); }
Table Table::table(std::string_view key) const { return node_->child(node_->read(key, asTable, "a table"), key); }

int Table::choice(std::string_view key, std::initializer_list<std::string_view> names) const {
  const auto found = std::find(names.begin(), names.end(), text(key));
  if (found == names.end()) node_->fail(key, fmt::format("one of {}", fmt::join(names, ", ")));
  // The caller's order gives the result its meaning: among "low", "mid" and "high", the text "mid"
  // gives 1.
  return int(found - names.begin());
}

std::vector<float> Table::numbers(std::string_view key) const {
  return node_->read(key, asList<float, asNumber>, "a list of numbers");
}

std::vector<int> Table::integers(std::string_view key) const {
  return node_->read(key, asList<int, asInteger>, "a list of whole numbers");
}

std::vector<std::string> Table::texts(std::string_view key) const {
  return node_->read(key, asList<std::string, asText>, "a list of texts");
}

std::vector<Color> Table::colors(std::string_view key) const {
  return node_->read(key, asList<Color, asColor>, "a list of colours");
}

std::vector<vec2> Table::pairs(std::string_view key) const {
  return node_->read(key, asList<vec2, asVector<2>>, "a list of pairs of numbers");
}

std::vector<Table> Table::tables(std::string_view key) const {
  std::vector<Table> list;
  for (const toml::table* inner : node_->read(key, asList<const toml::table*, asTable>, "a list of tables")) {
    // The size before the push is this table's index, so the third one is named with [2].
    list.push_back(node_->child(inner, fmt::format("{}[{}]", key, list.size())));
  }
  return list;
}

void Table::expect(bool holds, std::string_view key, std::string_view expected) const {
  if (!holds) node_->fail(key, expected);
}

}  // namespace cc
