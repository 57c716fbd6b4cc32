/*
 * Keeps the lists of enabled listeners and reverb zones that the mixer reads at the end of a
 * frame. Volume and pause live in the mixer, so they outlast any one listener.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/mixer.h"

namespace cc {

void AudioListener::setVolume(float volume) { engine().system<Mixer>().listenerVolume_ = clamp01(volume); }

float AudioListener::volume() { return engine().system<Mixer>().listenerVolume_; }

void AudioListener::setPaused(bool paused) { engine().system<Mixer>().listenerPaused_ = paused; }

bool AudioListener::paused() { return engine().system<Mixer>().listenerPaused_; }

// The mixer hears through the last one in this list.
void AudioListener::OnEnable() { LiveList<AudioListener>::join(this); }

void AudioListener::OnDisable() { LiveList<AudioListener>::leave(this); }

void ReverbZone::OnEnable() { LiveList<ReverbZone>::join(this); }

void ReverbZone::OnDisable() { LiveList<ReverbZone>::leave(this); }

}  // namespace cc
