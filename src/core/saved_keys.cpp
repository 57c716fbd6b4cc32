/*
 * Builds a family member's key: saved::RaceWin(2) is stored as Race2Win.
 */
#include "core/saved_keys.h"

namespace cc {

saved::Int saved::Numbered::operator()(int number) const { return Int(fmt::format(fmt::runtime(pattern), number)); }

}  // namespace cc
