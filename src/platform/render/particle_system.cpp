/*
 * Simulates particles on the CPU and draws them as sprites. LateUpdate moves the living ones,
 * removes the expired and then emits new ones, and draw reads the result without changing it.
 * Positions are relative to the object, unless `worldSpace` makes them absolute; then new
 * particles can also inherit the velocity of the object's root.
 */
#include "platform/render/particle_system.h"

#include "platform/render/sprite_batch.h"

namespace cc {
namespace {

constexpr float kTeleportSpeed = 250;  // metres per second; anything faster was put there

vec2 onCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

void ParticleSystem::play() {
  // Calling play on a running system does not burst again, unless a one-shot has passed its
  // duration and is only waiting for its last particles.
  burstDue_ = burstDue_ || !playing_ || (!looping && elapsed_ >= duration);
  playing_ = true;
  elapsed_ = 0;
}

void ParticleSystem::stop() { playing_ = burstDue_ = false; }

bool ParticleSystem::isPlaying() const { return playing_; }

void ParticleSystem::OnEnable() {
  // Varies the seed so that systems enabled in the same frame do not all draw the same numbers.
  chance_ += uint32_t(Time::frameCount() * 7919 + LiveList<ParticleSystem>::items.size() * 104729);
  LiveList<ParticleSystem>::join(this);
  if (playOnEnable) play();
}

void ParticleSystem::OnDisable() {
  LiveList<ParticleSystem>::leave(this);
  stop();
  particles_.clear();
  // Without this, the next enable would measure a jump from the old place as speed.
  carrierPosition_.reset();
}

void ParticleSystem::LateUpdate() {
  const float seconds = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Also protects the division by `seconds` in trackCarrier, which must run before emission uses
  // the velocity.
  if (seconds <= 0) return;
  if (worldSpace) trackCarrier(seconds);
  for (Particle& particle : particles_) advance(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!playing_) return;

  emitDue(seconds);
  elapsed_ += seconds;
  // A one-shot counts as playing until its last particle is gone, so the object is not destroyed
  // under visible ones.
  if (looping || elapsed_ < duration || !particles_.empty()) return;
  playing_ = false;
  if (destroysObjectWhenDone) destroy(object());
}

void ParticleSystem::trackCarrier(float seconds) {
  const dvec3 now = object()->root()->precisePosition();
  const vec3 velocity = vec3(now - carrierPosition_.value_or(now)) / seconds;
  // A jump keeps the last believable velocity but still updates the position. At 60 frames a
  // second the limit is about 4.2 metres per frame.
  if (length(velocity) < kTeleportSpeed) carrierVelocity_ = velocity;
  carrierPosition_ = now;
}

void ParticleSystem::emitDue(float seconds) {
  // The burst is used up even while `emitting` is off.
  const int burstCount = std::exchange(burstDue_, false) ? burst : 0;
  if (!emitting) return;
  for (int i = 0; i < burstCount; ++i) emit(0);

  // A one-shot pays only for the time left: with 0.05 s to go, a 0.1 s frame adds 0.05 s of
  // particles. Fractions carry over to the next frame.
  owed_ += rate * (looping ? seconds : std::clamp(duration - elapsed_, 0.f, seconds));
  // Each is born at its own moment within the frame, or a fast car would leave a row of clumps.
  while (owed_ >= 1) {
    owed_ -= 1;
    // At a rate of 100 with 2.5 owed, the two particles are born 0.015 s and 0.005 s ago.
    emit(std::min(owed_ / rate, seconds));
  }
}

void ParticleSystem::emit(float secondsAgo) {
  if (particleCount() >= maxParticles) return;
  const vec2 around = onCircle(pick({0, 2 * kPi}));
  // Picking the cosine evenly, not the angle, spreads directions evenly over the cone instead of
  // crowding its axis.
  const float forward = pick({std::cos(glm::radians(spreadDegrees)), 1});
  const vec3 direction(around * std::sqrt(1 - forward * forward), forward);
  const Range side{-0.5f, 0.5f};

  Particle particle{};
  particle.position = box * vec3{pick(side), pick(side), pick(side)} + vec3(around * ringRadius, 0);
  particle.velocity = direction * pick(startSpeed) + drift;
  // `startColors` must not be empty. The modulo covers a pick that rounds up to the upper end.
  particle.color = startColors[size_t(pick({0, float(startColors.size())})) % startColors.size()];
  particle.size = pick(startSize) * sizeScale;
  particle.spin = glm::radians(pick(spin));
  particle.angle = particle.spin == 0 ? 0 : pick({0, 2 * kPi});
  particle.lifetime = pick(lifetime);
  if (worldSpace) {
    const quat rotation = object()->rotation();
    // Moves the birthplace back to where the carrier was at that moment; the advance below then
    // catches the particle up.
    const vec3 offset = rotation * vec3(particle.position) - carrierVelocity_ * secondsAgo;
    particle.position = object()->precisePosition() + dvec3(offset);
    particle.velocity = rotation * particle.velocity + carrierVelocity_ * inheritVelocity;
  }
  advance(particle, secondsAgo);
  particles_.push_back(particle);
}

void ParticleSystem::advance(Particle& particle, float seconds) const {
  particle.age += seconds;
  particle.angle += particle.spin * seconds;
  // Dividing by the drag term slows a particle without ever reversing it, however long the frame.
  particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
  particle.position += dvec3(particle.velocity * seconds);
  if (orbitalSpeedZ == 0 || worldSpace) return;
  const quat turn = glm::angleAxis(orbitalSpeedZ * seconds, kForward);
  particle.position = turn * vec3(particle.position);
  particle.velocity = turn * particle.velocity;
}

float ParticleSystem::pick(Range range) {
  chance_ = chance_ * 747796405u + 2891336453u;
  const uint32_t mixed = ((chance_ >> ((chance_ >> 28) + 4)) ^ chance_) * 277803737u;
  // 24 bits fit a float exactly, so the fraction stays below 1.
  return glm::mix(range.least, range.most, float(mixed >> 8) / float(1 << 24));
}

void ParticleSystem::draw(SpriteBatch& batch) const {
  if (particles_.empty()) return;
  const View& view = batch.view();
  const dvec3 origin = worldSpace ? dvec3(0) : object()->precisePosition();
  const glm::dmat3 axes = worldSpace ? mat3(1) : mat3(object()->rotation());
  // The camera keeps up with what they all share, so only the rest of their motion shows as a streak.
  const vec3 bulk = worldSpace ? carrierVelocity_ + object()->rotation() * drift : drift;
  for (const Particle& particle : particles_) {
    const float life = clamp01(particle.age / particle.lifetime);
    const float half = particle.size * glm::mix(1.f, endScale, life) * 0.5f;
    Color color = particle.color * glm::mix(Color(1), endTint, life);
    if (life < fadeIn) color.a *= life / fadeIn;

    const vec3 center = view.toScene(origin + axes * particle.position);
    const vec2 turn = onCircle(particle.angle);
    vec3 right = view.axes() * vec3(turn, 0) * half;
    vec3 up = view.axes() * vec3(-turn.y, turn.x, 0) * half;
    if (flutter > 0) up *= std::cos(particle.age * flutter * 2 * kPi + particle.spin);
    if (stretchSeconds > 0) {
      const vec3 orbit = worldSpace ? vec3(0) : cross(kForward * orbitalSpeedZ, vec3(particle.position));
      const vec3 travel = vec3(axes * dvec3(particle.velocity + orbit - bulk)) * stretchSeconds * 0.5f;
      // The scene's origin is the camera, so this is perpendicular to both the motion and the line
      // of sight. It is zero when the particle rests or heads straight along that line, and the
      // plain sprite stays.
      const vec3 across = normalizedOrZero(cross(travel, center));
      if (across != vec3(0)) {
        right = across * half;
        // Adding half the size keeps a slow particle from shrinking to a sliver.
        up = travel + normalize(cross(center, across)) * half;
      }
    }
    const Color shown = glm::mix(premultiplied(color, blend), premultiplied(color, Blend::Alpha), cover);
    batch.addSprite(center, right, up, {.premultiplied = shown, .meetsGround = true});
  }
}

}  // namespace cc
