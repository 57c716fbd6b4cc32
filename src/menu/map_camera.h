#pragma once

#include "platform/scene/event.h"

namespace cc {

class Camera;

// The camera over the menu's map: one finger pans it within ±radius on x and y, two fingers zoom, a tap on a place
// glides it there, and the two viewpoints glide it back to an overview.
class Move : public Component {
 public:
  using ClickAction = Event<int>;
  static inline ClickAction OnClicked;  // the place that was glided to

  static constexpr float kEnvironmentsRadius = 1000;
  static constexpr float kModesRadius = 3500;
  static constexpr float kViewpointSeconds = 1;
  static constexpr float kSelectSeconds = 0.35f;

  float dragDistance = 5;  // pixels before a touch pans
  float sensitivity = 1;   // units per pixel
  float speed = 4;         // of the glide, per second
  float zoomSpeed = 1;     // degrees per pixel per second
  float radius = kEnvironmentsRadius;
  Ref<Object> modesCamPos;
  Ref<Object> envCamPos;
  Ref<Object> envSelection;            // the environment panel; while it shows, taps only aim
  std::vector<Ref<Object>> envPoints;  // where a tap on each environment glides to

  void GoToEnviormentSelection();
  void GoToModesSelection();
  void OnSetIndex(int ind) { index = ind; }
  void OnSelectZoomIn(Ref<Object> point);
  void OffZooming();
  // Glides to an environment that is owned; one that is not stays for its unlock button.
  void SelectedEnv(int envNo);

  float fieldOfView() const;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { IsSelect = false; }
  void Update() override;
  void glideTo(Ref<Object> viewpoint, float newRadius);
  void touchControl();
  void pinch();
  void pan();
  void moveToTarget();
  bool environmentPanelShows() const { return envSelection && envSelection->activeInHierarchy(); }

  vec3 fp{0}, lp{0}, target{0};
  Ref<Camera> _camera;
  float _defaultFieldOfView = 0;
  float _minimumFieldOfView = 50;
  bool isZooming = false;
  bool IsSelect = false;
  bool zoomOut = false;
  Ref<Object> targetPoint;
  int index = 0;
};

}  // namespace cc
