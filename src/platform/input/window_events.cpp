/*
 * Passes SDL's events on to the game through the input::inject functions. beginFrame first brings
 * SDL's text input in line with inputState(), then empties the event queue into dispatch, which
 * picks a handler by type. The handlers bring mouse and touch positions to the pixels of
 * screen::size() and drop the copies that SDL makes of one kind from the other. Devices holds what
 * is kept between frames, the accelerometer and its subsystem.
 */
#include "platform/input/window_events.h"

#include <SDL.h>

#include "platform/input/injection.h"
#include "platform/input/input_state.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"

namespace cc {
namespace {

namespace inject = input::inject;

// onFinger gives real fingers ids from 0 up, so the mouse can share their functions without being
// taken for one of them.
constexpr int kMouseFinger = -1;

// By position on the keyboard, so that W A S D lie together in every layout.
const std::map<SDL_Scancode, Key> kKeys{{SDL_SCANCODE_ESCAPE, Key::Back},  {SDL_SCANCODE_AC_BACK, Key::Back},
                                        {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                        {SDL_SCANCODE_LEFT, Key::Left},    {SDL_SCANCODE_RIGHT, Key::Right},
                                        {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},
                                        {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_LSHIFT, Key::Shift},
                                        {SDL_SCANCODE_RSHIFT, Key::Shift}, {SDL_SCANCODE_A, Key::A},
                                        {SDL_SCANCODE_B, Key::B},          {SDL_SCANCODE_C, Key::C},
                                        {SDL_SCANCODE_D, Key::D},          {SDL_SCANCODE_E, Key::E},
                                        {SDL_SCANCODE_H, Key::H},          {SDL_SCANCODE_I, Key::I},
                                        {SDL_SCANCODE_L, Key::L},          {SDL_SCANCODE_N, Key::N},
                                        {SDL_SCANCODE_P, Key::P},          {SDL_SCANCODE_Q, Key::Q},
                                        {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_W, Key::W},
                                        {SDL_SCANCODE_X, Key::X},          {SDL_SCANCODE_Z, Key::Z}};

// The mouse reports in window points, which a dense display fills with several pixels each.
vec2 mousePixels(Uint32 windowId, ivec2 point) {
  // Starts as the screen's own size, so that an event whose window is gone keeps its point
  // unscaled. In a window of 800x600 points on a screen of 1600x1200 pixels, (400, 300) becomes
  // (800, 600).
  ivec2 points = screen::size();
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &points.x, &points.y);
  return vec2(point) * vec2(screen::size()) / vec2(glm::max(points, 1));
}

void onMouseButton(const SDL_MouseButtonEvent& event) {
  // SDL also makes mouse events out of touches. onFinger already reports those, so taking them
  // here would press twice.
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  if (event.state == SDL_PRESSED) {
    inject::fingerDown(kMouseFinger, mousePixels(event.windowID, {event.x, event.y}));
  } else {
    inject::fingerUp(kMouseFinger);
  }
}

void onMouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID) return;
  const vec2 position = mousePixels(event.windowID, {event.x, event.y});
  inject::hover(position);
  inject::fingerMove(kMouseFinger, position);
}

void onFinger(const SDL_TouchFingerEvent& event) {
  // The reverse case: touches that SDL makes out of the mouse. Trackpads are dropped as well,
  // since their positions are not places on the screen.
  if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL's id has 64 bits. The mask keeps the low 31, so the result fits an int and is never
  // negative.
  const int finger = int(event.fingerId & INT32_MAX);
  const vec2 position = vec2(event.x, event.y) * vec2(screen::size());
  if (event.type == SDL_FINGERDOWN) inject::fingerDown(finger, position);
  if (event.type == SDL_FINGERMOTION) inject::fingerMove(finger, position);
  if (event.type == SDL_FINGERUP) inject::fingerUp(finger);
}

void onKey(const SDL_KeyboardEvent& event) {
  const SDL_Scancode code = event.keysym.scancode;
  const bool down = event.state == SDL_PRESSED;
  // Backspace brings no SDL_TEXTINPUT event, so it is passed on as text here. It stands before the
  // test for repeats so that holding the key goes on deleting.
  if (down && code == SDL_SCANCODE_BACKSPACE) inject::text("\b");
  if (event.repeat) return;
  if (down && code == SDL_SCANCODE_F11) engine().system<Renderer>().toggleFullscreen();
  if (const auto key = kKeys.find(code); key != kKeys.end()) (down ? inject::keyDown : inject::keyUp)(key->second);
}

// The sensor's axes are those of the upright device and report the push against gravity.
void onSensor(const SDL_SensorEvent& event) {
  // Turning the device half round in its plane reverses x and y but not z. The push is also
  // negated, so that the result points along gravity: at rest and not flipped, 9.80665 on the
  // first axis gives (0, -1, 0).
  const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1 : 1;
  inject::acceleration(vec3(side * event.data[1], -side * event.data[0], -event.data[2]) / SDL_STANDARD_GRAVITY);
}

void onWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) inject::focus(true);
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) inject::focus(false);
  if (event.event == SDL_WINDOWEVENT_LEAVE) inject::hover(vec2(-1));
}

void dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return engine().requestQuit();
    case SDL_WINDOWEVENT: return onWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
    case SDL_MOUSEMOTION: return onMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: return inject::wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return onFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return onKey(event.key);
    case SDL_TEXTINPUT: return inject::text(event.text.text);
    case SDL_SENSORUPDATE: return onSensor(event.sensor);
  }
}

}  // namespace

struct WindowEvents::Devices {
  // Initialized before the constructor's body runs, and remembered so that the destructor quits
  // only a subsystem that did start.
  const bool hasSensors = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  SDL_Sensor* accelerometer = nullptr;

  Devices() {
    for (int i = 0; hasSensors && !accelerometer && i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer = SDL_SensorOpen(i);
    }
  }

  ~Devices() {
    if (accelerometer) SDL_SensorClose(accelerometer);
    if (hasSensors) SDL_QuitSubSystem(SDL_INIT_SENSOR);
  }
};

WindowEvents::WindowEvents() : devices_(std::make_unique<Devices>()) { inputState(); }
// Defined here because unique_ptr needs the complete Devices to delete it, and the header only
// declares that type.
WindowEvents::~WindowEvents() = default;

void WindowEvents::beginFrame(float) {
  // On a phone this raises and lowers the keyboard.
  const bool editing = inputState().editingText;
  if (editing != bool(SDL_IsTextInputActive())) (editing ? SDL_StartTextInput : SDL_StopTextInput)();
  for (SDL_Event event; SDL_PollEvent(&event);) dispatch(event);
}

}  // namespace cc
