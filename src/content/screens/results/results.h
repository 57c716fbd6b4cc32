#pragma once

#include "content/kit/ui.h"
#include "content/scenes/run_scene.h"

namespace cc {

class GUI_GameOver;

// The results screen, the card reward before it, and the run's part in the daily goals.
void addResults(RunScene& scene);

// The results' own parts. The slot under the score holds the goals first, then an offer or the rating prompt.
inline const vec2 kResultsSlotSize{500, 362};
inline const vec2 kResultsSlotPlace{358, -56};

void addCardReward(RunScene& scene);
void addLevelUpPage(const Widget& body, Ref<GUI_GameOver> results);
void addShareOffer(const Widget& body, Ref<GUI_GameOver> results);
void addUpgradeOffer(const Widget& place, Ref<GUI_GameOver> results);
void addRatingPrompt(const Widget& place, Ref<GUI_GameOver> results);
void addRunGoals(RunScene& scene, const Widget& resultsBody);

}  // namespace cc
