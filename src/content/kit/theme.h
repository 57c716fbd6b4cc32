#pragma once

#include "platform/base/math.h"

// The interface's colours and measures, in canvas units.
namespace cc::theme {

inline const Color kWhite{1};
inline const Color kNavy = rgb(0x1C2A4E);
inline const Color kInk = rgb(0x0B1226);
inline const Color kCyan = rgb(0x22D8FF);
inline const Color kBlue = rgb(0x2A7BFF);
inline const Color kGold = rgb(0xFFC629);
inline const Color kOrange = rgb(0xFF7A1A);
inline const Color kDanger = rgb(0xFF3355);
inline const Color kGreen = rgb(0x5CE87A);
inline const Color kViolet = rgb(0x9A5CFF);
inline const Color kMuted = rgb(0x9DB0D0);
inline const Color kPale = rgb(0xD5E0F5);
inline const Color kOnGold = rgb(0x2A1400);
inline const Color kDimming = rgb(0x040816, 0.74f);

inline constexpr float kSkew = 0.176f;  // sideways lean per unit of height: 10 degrees
inline constexpr float kPanelOpacity = 0.85f;

inline constexpr float kSmallText = 16;  // the least that may be used
inline constexpr float kLabelText = 20;
inline constexpr float kNumberText = 28;
inline constexpr float kHeadingText = 36;
inline constexpr float kTitleText = 48;

inline constexpr float kMargin = 32;  // from the window's edge
inline constexpr float kGap = 12;
inline constexpr float kTopBarHeight = 70;
inline constexpr float kCentreBelowTopBar = -kTopBarHeight / 2;  // of a dialog, in what the top bar leaves
inline constexpr float kWalletWidth = 190;                       // a wallet's chip
inline constexpr float kSmallestControl = 56;
inline constexpr float kDrivingButton = 120;
inline const vec2 kButtonSize{220, 64};
inline const vec2 kMainButtonSize{286, 84};
inline const vec2 kTileSize{130, 84};
inline const vec2 kDialogSize{620, 340};

// The finish of a button or a plate.
enum class Style {
  Primary,  // gold: the screen's one main button, which Enter presses
  Secondary,
  Cyan,  // also "selected"
  Danger,
  Green,
  Violet,
  Disabled,
};

}  // namespace cc::theme

namespace cc {
using theme::Style;
}
