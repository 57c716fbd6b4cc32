/*
 * Finds a clip's source through the scene object that bears the clip's name, and creates one under
 * that name when there is none.
 */
#include "menu/animation/shared_sound.h"

#include "platform/render/camera.h"

namespace cc {

Ref<AudioSource> sharedSound(const AudioClip& clip, bool loop) {
  const Ref<Object> existing = findObject(clip.name());
  Ref<AudioSource> source = existing ? existing->get<AudioSource>() : nullptr;
  if (!source) {
    const Ref<Camera> camera = Camera::main();
    // `loop` counts only here; a source that already exists keeps its own setting.
    source = newAudioSource(camera ? camera->object() : nullptr, {.name = clip.name(), .clip = clip, .loop = loop});
  }
  source->ignoreListenerPause = source->ignoreListenerVolume = true;
  return source;
}

}  // namespace cc
