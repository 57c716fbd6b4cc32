#pragma once

#include "content/models/vehicle/body_design.h"
#include "platform/render/painter.h"

namespace cc {

// On a sheet, colour also tells the body's shader what a spot is made of: dark blue is glass, near white is a lamp,
// and a red or an amber without any blue is a brake lamp or a signal. Other colours stay below E0.
namespace sheetColor {
inline const Color kBlack = rgb(0x0C0C0C);
inline const Color kTrim = rgb(0x1E1E1E);
inline const Color kSeam = rgb(0, 0.65f);
inline const Color kChrome = rgb(0xB4B4B4);
inline const Color kDarkGlass = rgb(0x0A1422);
inline const Color kLightGlass = rgb(0x1C3450);
inline const Color kInterior = rgb(0x03070E, 0.55f);
}  // namespace sheetColor

// Adds an open line with rounded bends to the path.
Painter& roundedLine(Painter& painter, const std::vector<vec2>& points, float round);

// Draws marks in metres with y up; `place` turns their points into metres.
void drawMarks(Painter& painter, const std::vector<Mark>& marks, const std::function<vec2(vec2)>& place);
// The same on both sides of x = 0. A shape that starts there joins its mirror image.
void drawMirroredMarks(Painter& painter, const std::vector<Mark>& marks, const std::function<vec2(vec2)>& place);

}  // namespace cc
