#pragma once

#include "platform/scene/component.h"

namespace cc {

// A button that stands for one value of a saved driving option, and is highlighted while that value is chosen.
class ControlOption : public Component {
 public:
  Ref<Object> highlight;

  virtual void OnClick() = 0;
  void OnChangeOnBtn();

 protected:
  void refreshAll();

 private:
  void OnEnable() override { OnChangeOnBtn(); }
  virtual bool check() = 0;  // whether it is the chosen one
};

// Steering by buttons or by tilt.
class QJ_Controller_Type : public ControlOption {
 public:
  enum class Type { keypad, accelerometer };

  Type controllerType = Type::keypad;

  void OnClick() override;

 private:
  bool check() override;
};

// The automatic throttle or the pedal.
class QJ_Controller_Acc : public ControlOption {
 public:
  enum class Type { automatic, manual };

  Type controllerAcc = Type::automatic;

  void OnClick() override;

 private:
  bool check() override;
};

}  // namespace cc
