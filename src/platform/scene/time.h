#pragma once

#include <cstdint>

// The engine's clock, in seconds.
namespace cc::Time {

// The scaled length of this frame; the fixed step while a physics step runs.
float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
float timeSinceSceneLoad();
uint64_t frameCount();

float timeScale();
void setTimeScale(float scale);
float fixedStep();
void setFixedStep(float seconds);
int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);

}  // namespace cc::Time
