/*
 * Throws a wreck's pieces apart once and then removes the wreck, and separately steers a mesh away
 * from the player. CarWreck does its work in Start, and its Update can only bring the removal
 * forward. MainMesh works a little each frame, scaled by the frame time.
 */
#include "world/car_wreck.h"

#include "core/player_handler.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"

namespace cc {
namespace {

constexpr float kLifetime = 0.5f;
constexpr float kPieceMass = 2;
constexpr float kUpwardsModifier = 1;

constexpr float kSwerveRate = 8;
constexpr float kSwerveSideways = 2;
constexpr float kSwerveLift = 0.2f;
constexpr float kSwerveRoll = 15;

}  // namespace

// Only the wreck's own pieces are thrown: the player's car is inside the radius too, and would be left weighing 2 kg.
void CarWreck::Start() {
  const vec3 center = object()->position();
  for (const Ref<Rigidbody>& piece : object()->getAllInChildren<Rigidbody>()) {
    if (glm::distance(piece->object()->position(), center) > radius) continue;
    piece->mass = kPieceMass;
    piece->drag = 0;
    // Added to the constraints that the piece already has. With its height frozen, the piece flies
    // outwards but does not rise or fall.
    piece->constraints |= freeze::kPositionY;
    piece->addExplosionForce(power, center, radius, kUpwardsModifier);
  }
  if (blast) blast->setPosition(center);
  destroy(object(), kLifetime);
}

void CarWreck::Update() {
  const auto meshes = object()->getAllInChildren<MeshRenderer>();
  // Ends the wreck before its half second is up once no mesh is visible, which also holds when it
  // has no meshes.
  if (std::ranges::none_of(meshes, [](const auto& mesh) { return mesh->isVisible(); })) destroy(object());
}

void MainMesh::Update() {
  if (!QJ_PlayerHandler::instance) return;
  const float side = object()->position().x > QJ_PlayerHandler::instance->object()->position().x ? 1 : -1;
  // The share of the swerve done in this frame: 8 * 0.02 = 0.16 for a frame of 0.02 s, which moves
  // the object 0.32 sideways. The clamp stops a long frame from overshooting.
  const float fraction = clamp01(kSwerveRate * Time::deltaTime());
  object()->translate(vec3(side * kSwerveSideways, kSwerveLift, 0) * fraction);
  const vec3 angles = object()->eulerAngles();
  object()->setRotation(slerp(object()->rotation(), fromEuler({angles.x, angles.y, side * kSwerveRoll}), fraction));
}

}  // namespace cc
