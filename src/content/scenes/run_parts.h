/*
 * Declares builders that fill a RunScene with its camera, widgets and panels; layers and handlers
 * come first, as the builders attach to them.
 */
#pragma once

#include "content/scenes/run_scene.h"

// The parts that every run has.
namespace cc {

void addFollowCamera(RunScene& scene);
void addHud(RunScene& scene);
void addTachometer(RunScene& scene);
void addDrivingControls(RunScene& scene);
void addCountdown(RunScene& scene);
void addPickUpPanels(RunScene& scene);
void addGoalToast(RunScene& scene);
void addFireWheelPanel(RunScene& scene);
void addHelicopterWarnings(RunScene& scene);
void addCrashBanner(RunScene& scene);
void addReviveOffer(RunScene& scene);
void addPauseMenu(RunScene& scene);
void addNextLevelPanel(RunScene& scene);
void addRacePanels(RunScene& scene);
// Called by addTrackRace, after its check for track mode.
void addStartPanel(RunScene& scene);

}  // namespace cc
