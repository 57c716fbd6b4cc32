/*
 * Assembles the scenery of a world and keeps it moving with the camera. worldJobs lists the slow
 * work, whose cached results assembleWorld can then pick up by the same names. Whatever depends on
 * the camera's place on the road is a Follower, and the tile pool's travelled hook calls them all
 * in turn. Followers and jobs keep references to the route, so the routes must outlive both.
 */
#include "content/models/world.h"

#include "content/models/balloon_model.h"
#include "content/models/effects/parts.h"
#include "content/models/race_gantries.h"
#include "content/models/race_track.h"
#include "content/models/scenery/railway.h"
#include "content/models/scenery/sky.h"
#include "content/models/scenery/terrain.h"
#include "content/models/scenery/tile_view.h"
#include "content/models/scenery/weather.h"
#include "platform/base/content_cache.h"
#include "platform/physics/rigidbody.h"
#include "world/road_pooling.h"
#include "world/scenery_motion.h"

namespace cc {
namespace {

using namespace scenery;

constexpr int kTilesEachWay = 5;  // 240 m or more, by when the scenery has faded out
constexpr float kWidestBend = 0.0007f;
constexpr float kBendWavelength = 2300;
constexpr float kTrackBend = -0.0002f;
constexpr float kTunnelDaylight = 0.3f;

// Told each frame how far along the road the camera is.
using Follower = std::function<void(float z)>;

// The array is indexed by the enum's value, so its order must match WorldKind, and a new kind
// needs its route at the same position.
const Route& routeOf(WorldKind kind) {
  static constexpr std::array kRoutes{coastRoute, countrysideRoute, nightCityRoute, snowRoute, raceTrackRoute};
  return kRoutes[size_t(kind)]();
}

TexturePtr skyOf(const Route& route) {
  // The route's name is the key, so two routes of one name would share a sky. The climate is
  // copied into the lambda for later repaints.
  return cached(route.name + "/sky",
                [&] { return repaintable([climate = route.climate] { return paintSky(climate); }); });
}

CubeMapPtr reflectionsOf(const Route& route) {
  return cached(route.name + "/reflections", [&] { return paintReflections(route.climate); });
}

void addSky(Ref<Object> root, const Route& route) {
  const auto material = std::make_shared<Material>(Material{.shader = "sky", .queue = renderQueue::kSky});
  material->set("_MainTex", skyOf(route));
  addMesh(root, "Sky", cached("scenery/sky dome", buildSkyDome), material)->followsCamera = true;
}

// The far road swings slowly from side to side, and tunnels shut the daylight out.
Follower addAtmosphere(Ref<Object> root, const Route& route, bool winding) {
  const Ref<Atmosphere> air = root->add<Atmosphere>();
  air->sunDirection = route.climate.sunDirection;
  air->haze = route.climate.haze;
  air->reflections = reflectionsOf(route);
  return [air, &route, winding](float z) {
    const Climate& climate = route.climate;
    // cover runs from 0 in the open to 1 deep in a tunnel. Half cover leaves half the sunlight but
    // 0.65 of the light from sky and ground; at night those two are not dimmed.
    const float cover = route.cover(z), daylight = climate.night ? 1 : glm::mix(1.f, kTunnelDaylight, cover);
    air->sunLight = climate.sunLight * (1 - cover);
    air->skyLight = climate.skyLight * daylight;
    air->groundLight = climate.groundLight * daylight;
    // The bend is -0.0007 at z = 0, passes zero at 575 and reaches 0.0007 at 1150. The track keeps
    // one slight bend instead.
    air->bend = winding ? -kWidestBend * std::cos(z * 2 * kPi / kBendWavelength) : kTrackBend;
  };
}

// Puts something that the camera has left far behind, or far ahead, just out of sight in front.
Follower keepMeeting(Ref<Object> object, float ahead, float lostAt) {
  return [=](float z) {
    const vec3 position = object->position();
    // The distance counts both ways. A train at 250 with the camera at 1000 is 750 away, more than
    // 700, and moves to 1400. lostAt must be larger than ahead, or the object would be moved again
    // on each call and seem fixed to the camera.
    if (std::abs(position.z - z) > lostAt) object->setPosition({position.x, position.y, z + ahead});
  };
}

Follower addTrain(Ref<Object> root, const Climate& climate) {
  const Ref<Object> train =
      addMesh(root, "Train", std::make_shared<Mesh>(buildTrain(climate)), fadingMaterial())->object();
  train->setLocalPosition(kRailTop + kForward * 230.f);
  // The world has no colliders, so nothing would hold the train up against gravity.
  train->add<Rigidbody>()->useGravity = false;
  train->add<MoveTrain>();
  return keepMeeting(train, 400, 700);
}

Follower addBalloonFlight(Ref<Object> root, const Climate& climate) {
  const Ref<Object> flight =
      addMesh(root, "Hot-air balloons", buildHotAirBalloons(climate), fadingMaterial())->object();
  flight->setLocalPosition(kForward * 260.f);
  flight->add<RoadsMovement>();
  return keepMeeting(flight, 420, 900);
}

Material roadMaterial(WorldKind kind, Markings markings) {
  // The race track gets neither lanes nor two-way markings, whatever the caller asks for.
  const bool lanes = kind != WorldKind::RaceTrack;
  Material material{.shader = "road", .queue = renderQueue::kGround};
  return material.set("_Lanes", float(lanes)).set("_TwoWay", float(lanes && markings == Markings::TwoWay));
}

Ref<QJ_RoadPooling> addTiles(Ref<Object> root, const std::string& name, const Wardrobe& wardrobe) {
  const Ref<QJ_RoadPooling> pooling = root->addChild(name)->add<QJ_RoadPooling>();
  std::vector<TileView> views;
  // Makes 11 tiles, five on each side of the middle one. Tiles and views are filled together, so a
  // slot means the same tile in both.
  for (int i = -kTilesEachWay; i <= kTilesEachWay; ++i)
    pooling->tiles.push_back(views.emplace_back(pooling->object()).root);
  pooling->tileLength = kTileLength;
  // The lambda owns its views and wardrobe, since the originals end with their scopes, and it is
  // mutable because show may change a view.
  pooling->dress = [views, wardrobe](int slot, int index, int tilesAway) mutable {
    views[slot].show(wardrobe, index, tilesAway);
  };
  return pooling;
}

WorldModel assembleWorld(WorldKind kind, Markings markings) {
  const Route& route = routeOf(kind);
  const bool track = kind == WorldKind::RaceTrack;
  const Ref<Object> root = newObject("World");
  addSky(root, route);
  std::vector<Follower> followers{addAtmosphere(root, route, !track)};
  if (kind == WorldKind::Countryside) {
    followers.push_back(addTrain(root, route.climate));
    followers.push_back(addBalloonFlight(root, route.climate));
  }
  if (kind == WorldKind::Snow) {
    // Snowfall thins out as cover grows and stops entirely in a tunnel.
    followers.push_back([snow = addSnowfall(root), &route](float z) { snow->set("_Amount", 1 - route.cover(z)); });
  }

  // The track race switches its road pool off, so the track's tiles are kept by a pool of their own.
  const Ref<QJ_RoadPooling> pooling =
      addTiles(root, track ? "Track" : "Road pooling", Wardrobe(route, roadMaterial(kind, markings)));
  pooling->travelled = [followers](float z) {
    for (const Follower& follow : followers) follow(z);
  };
  // Comes after dress and travelled are set, so that the first tiles can be dressed and the
  // followers can start from z = 0.
  pooling->gatherAround(0);
  if (!track) return {root, pooling};
  raceTrack::addMarkers(root);
  // This second pool has no tiles. It is the one handed out, so switching it off leaves the track
  // in place.
  return {root, root->addChild("Road pooling")->add<QJ_RoadPooling>()};
}

}  // namespace

LoadJobs worldJobs(WorldKind kind) {
  const Route& route = routeOf(kind);
  // The jobs drop what they get, as they run only to fill the caches.
  LoadJobs jobs{[&route] { skyOf(route); }, [&route] { atlasOf(route.climate); }, [&route] { reflectionsOf(route); },
                groundGrain, effects::puffTexture};
  // i is captured by value because the loop variable is gone by the time a job runs.
  for (size_t i = 0; i < route.stretches.size(); ++i) jobs.push_back([&route, i] { stretchArt(route, i); });
  if (kind == WorldKind::RaceTrack) jobs += raceGantryJobs();
  return jobs;
}

WorldModel buildWorld(WorldKind kind, Markings markings) {
  WorldModel world;
  assemble([&] { world = assembleWorld(kind, markings); });
  return world;
}

}  // namespace cc
