#pragma once

#include "content/kit/widget.h"

namespace cc {

// The purse of an outrun win: the gold that the race paid and a bonus of silver, counted out into the wallet.
Widget addRacePurse(Widget parent);

}  // namespace cc
