/*
 * Reads, writes and lists the saved state by key. A value's type is named when it is set and
 * carried by the variant when it is read back.
 */
#include "platform/store/saved_state.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

SavedState& savedState() { return engine().system<SavedState>(); }

Json toJson(const SavedValue& value) {
  if (const float* number = std::get_if<float>(&value)) return decimal(*number);
  return std::visit([](const auto& held) { return Json(held); }, value);
}

void get(Call call) {
  const auto entry = savedState().entries().find(call.arguments.word());
  // An absent KEY answers with an empty Json instead of failing.
  call.answer["value"] = entry == savedState().entries().end() ? Json() : toJson(entry->second);
}

void set(Call call) {
  // In the order of the words passed to choice, whose index is compared with these.
  enum Kind { kInt, kFloat, kString };
  const int kind = call.arguments.choice({"int", "float", "string"});
  const std::string name = call.arguments.word();
  if (kind == kString) return savedState().put(name, call.arguments.text());
  // Typing "set int best score 5" takes "best" as the KEY and leaves two words, which lands here.
  if (call.arguments.remaining() > 1) throw Failure("a KEY with blanks is written in double quotes");
  if (kind == kInt) return savedState().put(name, call.arguments.integer());
  savedState().put(name, call.arguments.number());
}

void dump(Call call) {
  Json& entries = call.answer["entries"] = Json::object();
  for (const auto& [name, value] : savedState().entries()) entries[name] = toJson(value);
}

}  // namespace

Commands saveCommands() { return {{"get KEY", get}, {"set int|float|string KEY VALUE...", set}, {"dump", dump}}; }

}  // namespace cc::playtest
