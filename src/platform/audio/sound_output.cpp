/*
 * Plays the mixer's voices through a fixed set of OpenAL sources, on a device or into memory. Each
 * call of sound() matches voices to channels by id: known voices are adjusted, new ones take a
 * free channel, and missing ones fade out before their channel is used again. Clips are loaded
 * into buffers when first heard and kept until the output is destroyed. The OpenAL calls need the
 * context that Context::open() makes current, so it exists before the constructor runs and
 * outlasts the destructor's body.
 */
#include "platform/audio/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/wav.h"
#include "platform/base/log.h"

namespace cc {
namespace {

// A voice that is cut off clicks, so its gain is taken away first, for longer than the device takes to notice.
constexpr int kFadingFrames = 3;
// Room for the voices that are fading out.
constexpr size_t kChannelCount = SoundOutput::kMostVoices * 2;
// OpenAL shares a mono sound between the speakers; this brings it back to the level of a stereo one.
constexpr float kMonoGain = 1.5f;
// Sources sit one unit ahead, so full pan puts a sound 0.7 to the side, about 35 degrees off
// centre.
constexpr float kPanWidth = 0.7f;
// The limiter holds the mix at full scale; what is kept in memory stays just under it.
constexpr float kHeadroom = 0.95f;

// Settings for the reverb effect; a gain of 0 takes the effect out of its slot.
struct Room {
  float gain, decaySeconds, brightness;
};

// By ReverbZone::Preset.
constexpr Room kRooms[] = {{0, 1, 1}, {0.1f, 1.2f, 0.6f}, {0.3f, 2.6f, 0.8f}, {0.2f, 1.6f, 0.7f}};

// The filter is a second-order shelf about a fixed frequency: the deeper it cuts, the higher its corner lies.
float shelfGainFor(float cornerHz) {
  constexpr float kShelfHz = 250;
  // A corner of 500 Hz leaves a quarter of the low gain, 1000 Hz a sixteenth; at 250 Hz or below
  // nothing is cut.
  return clamp01(std::pow(kShelfHz / cornerHz, 2.f));
}

// Holds back what the sound libraries print while they look for a device: the player needs only the outcome.
class QuietErrors {
 public:
  // The duplicate keeps the real stderr open so that the destructor can put it back.
  QuietErrors() : kept_(dup(STDERR_FILENO)) {
    const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nothing < 0) return;
    dup2(nothing, STDERR_FILENO);
    close(nothing);
  }
  // A copy would restore and close the same descriptor a second time.
  QuietErrors(const QuietErrors&) = delete;
  ~QuietErrors() {
    if (kept_ < 0) return;
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }

 private:
  int kept_;
};

}  // namespace

struct SoundOutput::Context {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  ~Context() {
    // OpenAL wants a context released before it is destroyed, and destroyed before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  static std::unique_ptr<SoundOutput> open(ALCdevice* device, std::vector<ALCint> attributes) {
    // The caller's attributes come first because the final 0 ends the list.
    attributes.insert(attributes.end(),
                      {ALC_FREQUENCY, kSampleRate, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    auto opened = std::make_unique<Context>();
    // From here the device has an owner, so a failure below closes it too.
    opened->device = device;
    if (device) opened->context = alcCreateContext(device, attributes.data());
    if (!opened->context || !alcMakeContextCurrent(opened->context)) return nullptr;
    return std::make_unique<SoundOutput>(std::move(opened));
  }
};

std::unique_ptr<SoundOutput> SoundOutput::toDevice() {
  std::unique_ptr<SoundOutput> output;
  {
    // The inner block ends before the log line, so stderr is back by then.
    const QuietErrors quiet;
    output = Context::open(alcOpenDevice(nullptr), {});
  }
  if (!output) logging::info("There is no sound device, so the game is silent.");
  return output;
}

std::unique_ptr<SoundOutput> SoundOutput::toMemory() {
  // A loopback device mixes only when render() asks; its float stereo format must match the
  // samples passed there.
  auto output = Context::open(alcLoopbackOpenDeviceSOFT(nullptr),
                              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  if (!output) throw FatalError("cannot mix sound to memory");
  return output;
}

SoundOutput::SoundOutput(std::unique_ptr<Context> context) : context_(std::move(context)), channels_(kChannelCount) {
  // The mixer has already worked distance into the gain, so OpenAL must not do it again.
  alDistanceModel(AL_NONE);
  for (Channel& channel : channels_) {
    alGenSources(1, &channel.source);
    // The default maximum of 1 would cut off the raised gain of mono sounds.
    alSourcef(channel.source, AL_MAX_GAIN, kMonoGain);
    // Stereo clips go straight to the speakers and are not placed by the source's position.
    alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  // One filter serves all channels, since a source takes a copy of its settings when it is
  // attached.
  alGenFilters(1, &filter_);
  alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
  alGenEffects(1, &reverbEffect_);
  alEffecti(reverbEffect_, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
  alGenAuxiliaryEffectSlots(1, &reverbSlot_);
}

SoundOutput::~SoundOutput() {
  // Sources go first: OpenAL refuses to delete a buffer or an effect slot that a source still
  // uses.
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alDeleteAuxiliaryEffectSlots(1, &reverbSlot_);
  alDeleteEffects(1, &reverbEffect_);
  alDeleteFilters(1, &filter_);
}

void SoundOutput::setReverb(ReverbZone::Preset preset) {
  // The slot starts out empty, which agrees with the initial Off.
  if (std::exchange(reverb_, preset) == preset) return;
  const Room& room = kRooms[size_t(preset)];
  alEffectf(reverbEffect_, AL_REVERB_GAIN, room.gain);
  alEffectf(reverbEffect_, AL_REVERB_DECAY_TIME, room.decaySeconds);
  alEffectf(reverbEffect_, AL_REVERB_GAINHF, room.brightness);
  // The slot copies the effect's settings at this call, so it must follow them.
  alAuxiliaryEffectSloti(reverbSlot_, AL_EFFECTSLOT_EFFECT, room.gain > 0 ? ALint(reverbEffect_) : AL_EFFECT_NULL);
}

void SoundOutput::sound(const std::vector<Voice>& voices) {
  for (Channel& channel : channels_) {
    // Free channels land here too, as no voice has id 0; that is how their fade counts down.
    if (std::ranges::find(voices, channel.voiceId, &Voice::id) == voices.end()) fadeOut(channel);
  }
  const auto isFree = [](const Channel& channel) { return channel.voiceId == 0 && channel.fadingFrames == 0; };
  for (const Voice& voice : voices) {
    // A voice that returns during its own fade has lost its channel and starts on another. If none
    // is free it stays silent and tries again next frame.
    if (const auto own = std::ranges::find(channels_, voice.id, &Channel::voiceId); own != channels_.end()) {
      adjust(*own, voice);
    } else if (const auto free = std::ranges::find_if(channels_, isFree); free != channels_.end()) {
      start(*free, voice);
    }
  }
}

void SoundOutput::render(std::span<float> samples) {
  // The count is in stereo frames: 1470 samples are 735.
  alcRenderSamplesSOFT(context_->device, samples.data(), ALCsizei(samples.size() / kChannels));
  for (float& sample : samples) sample *= kHeadroom;
}

unsigned SoundOutput::bufferOf(const AudioClip& clip) {
  unsigned& buffer = buffers_[clip.name()];
  // OpenAL never hands out buffer name 0, so the map's default of 0 means not loaded yet.
  if (buffer == 0) {
    const std::vector<int16_t> samples = readWavSamples(clip.path());
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(std::span(samples).size_bytes()), kSampleRate);
  }
  return buffer;
}

void SoundOutput::fadeOut(Channel& channel) {
  // The first call silences the voice and sets the count to 3; the next three take it to 2, 1 and
  // 0, and the last stops the source, which frees the channel.
  if (std::exchange(channel.voiceId, 0) != 0) {
    channel.fadingFrames = kFadingFrames;
    alSourcef(channel.source, AL_GAIN, 0);
  } else if (channel.fadingFrames > 0 && --channel.fadingFrames == 0) {
    alSourceStop(channel.source);
  }
}

void SoundOutput::start(Channel& channel, const Voice& voice) {
  channel.voiceId = voice.id;
  // A source accepts a new buffer only when it is not playing, which a free channel guarantees.
  // The offset below refers to this buffer, so it is set afterwards.
  alSourcei(channel.source, AL_BUFFER, ALint(bufferOf(voice.clip)));
  // Only spatial voices feed the reverb; music and interface sounds stay dry.
  alSource3i(channel.source, AL_AUXILIARY_SEND_FILTER, voice.spatial ? ALint(reverbSlot_) : AL_EFFECTSLOT_NULL, 0,
             AL_FILTER_NULL);
  alSourcef(channel.source, AL_SEC_OFFSET, voice.cursor);
  adjust(channel, voice);
  alSourcePlay(channel.source);
}

// Runs every frame for a voice that goes on. The cursor is left out: OpenAL keeps its own time
// after the start, and setting it again would make the sound jump.
void SoundOutput::adjust(const Channel& channel, const Voice& voice) {
  const bool filtered = voice.highPassHz > 0;
  if (filtered) alFilterf(filter_, AL_HIGHPASS_GAINLF, shelfGainFor(voice.highPassHz));
  alSourcei(channel.source, AL_DIRECT_FILTER, filtered ? ALint(filter_) : AL_FILTER_NULL);
  alSourcef(channel.source, AL_GAIN, voice.gain * (voice.clip.channels() == 1 ? kMonoGain : 1));
  alSourcef(channel.source, AL_PITCH, voice.pitch);
  alSource3f(channel.source, AL_POSITION, voice.pan * kPanWidth, 0, -1);
  alSourcei(channel.source, AL_LOOPING, voice.loop);
}

}  // namespace cc
