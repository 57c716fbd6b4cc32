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
  int channels() const;
  // The samples stay in this file until something is there to hear them.
  std::string path() const;

 private:
  struct Data;
  const Data& data() const;

  std::shared_ptr<const Data> data_;
};

}  // namespace cc
