#pragma once

namespace cc {

// The analytics events of the saved level or drag race. Other runs send none.
void reportLevelStart();
void reportLevelEnd();  // whether it was won or lost

}  // namespace cc
