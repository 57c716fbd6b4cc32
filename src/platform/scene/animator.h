#pragma once

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

namespace cc {

struct AnimationClip {
  struct Track {
    Curve curve;
    std::function<void(float value)> apply;
  };

  struct Cue {
    float time;
    std::function<void()> action;
  };

  float length = 1;  // seconds
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> events;  // each fires once as the clip passes its time
};

// Plays one named clip at a time while enabled.
class Animator : public Component {
 public:
  std::map<std::string, AnimationClip, std::less<>> states;
  std::string defaultState;  // played whenever the animator is enabled; may be empty
  bool unscaledTime = false;

  // Starts the state from its beginning; an unknown name is an error.
  void play(std::string_view state);
  void stop() { playing_.clear(); }
  bool isPlaying(std::string_view state) const { return playing_ == state; }

  void advance();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void pose(const AnimationClip& clip) const;

  std::string playing_;
  float time_ = 0;
  float firedUpTo_ = -1;
  unsigned timesPlayed_ = 0;
};

}  // namespace cc
