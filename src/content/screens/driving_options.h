#pragma once

#include "content/kit/widget.h"

namespace cc {

// Each adds a row of two tabs that saves its choice. Their names begin with `screen`: "pause.tilt".
Widget addSteeringOptions(Widget parent, std::string_view screen);
Widget addThrottleOptions(Widget parent, std::string_view screen);

}  // namespace cc
