#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace cc::playtest {

// A command could not do what it was asked; the text is its answer's "error".
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of one line, read from left to right. A missing or malformed word is a Failure.
class Arguments {
 public:
  // Blanks part the words, double quotes join them, and a word that starts with # begins a comment.
  explicit Arguments(std::string_view line);

  size_t remaining() const { return words_.size() - next_; }

  std::string word();
  // All that remains, joined by blanks.
  std::string text();
  // The position of the next word among `names`.
  int choice(std::initializer_list<std::string_view> names);
  int integer();
  float number();
  float seconds();  // not negative

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

}  // namespace cc::playtest
