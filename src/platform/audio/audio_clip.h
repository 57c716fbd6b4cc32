#pragma once

#include <memory>
#include <string>

namespace cc {

// A sound file of the assets. Copies are cheap; an empty clip plays nothing.
class AudioClip {
 public:
  AudioClip() = default;
  // "horn" is sounds/horn.wav; a missing file is a FatalError.
  static AudioClip load(std::string_view name);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip&) const = default;
  const std::string& name() const;
  float length() const;  // seconds

  struct Data;
  const Data& data() const { return *data_; }

 private:
  std::shared_ptr<const Data> data_;
};

}  // namespace cc
