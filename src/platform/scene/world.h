/*
 * Owns the object trees through roots, while its other lists hold Refs that test false once their
 * target is gone. The caller sets the order of a frame: runStarts() has to come before the update
 * phases, since run() passes over components that have not started. Destruction is put off, with
 * doom() queueing and destroyDoomed() carrying it out.
 */
#pragma once

#include "platform/scene/scheduler.h"

namespace cc {

// The live objects and the life cycle of their components. The engine drives it; game code never names it.
class World {
 public:
  explicit World(uint64_t seed);
  ~World();
  static World& current();

  Clock clock;
  // Keeps a reference to clock, which is therefore declared before it.
  Scheduler scheduler{clock};
  uint64_t randomState;
  int objectCount = 0;
  bool unloading = false;
  std::vector<std::unique_ptr<Object>> roots;

  Ref<Object> create(std::string name, Ref<Object> parent);
  void adopt(Component& component, Object& object);
  void assemble(const std::function<void()>& build);
  // Wakes, enables or disables the components to match their objects.
  void refresh(std::vector<Ref<Component>> components);
  void noteTagged(Ref<Object> object);
  Ref<Object> findWithTag(std::string_view tag) const;
  // Marks the root because unload() decides by roots, so the whole tree around the object stays.
  void keepAcrossLoads(Object& object) { object.root()->survivesLoads_ = true; }

  void runStarts();
  void runFixedUpdates() { run(fixedUpdates_); }
  void runUpdates() { run(updates_); }
  void runLateUpdates() { run(lateUpdates_); }
  void notifyAll(const std::function<void(Component&)>& call);

  // The delay counts in scaled time, so a timeScale of 0 holds it back; with a delay of 0 the
  // object goes at the next destroyDoomed().
  void doom(Ref<Object> object, float delay);
  void doom(Ref<Component> component);
  void destroyDoomed();
  enum class Unload { Scene, Everything };
  void unload(Unload what);

 private:
  struct PhaseList {
    Component::Phase phase;
    void (Component::*call)();
    std::vector<Ref<Component>> components;
    bool sorted = true;
  };

  struct Doomed {
    Ref<Object> object;
    double time;
  };

  static void sortByOrder(std::vector<Ref<Component>>& components);
  void refreshOne(Component& component);
  void enlist(Component& component);
  void run(PhaseList& list);
  void destroyNow(const std::vector<Ref<Object>>& objects);
  void destroyNow(Component& component);
  static void sayFarewell(Component& component);

  uint64_t lastSerial_ = 0;
  // The depth of nested assemble() calls; components wake at once only while it is 0.
  int assembling_ = 0;
  std::vector<Ref<Component>> unwoken_;
  std::vector<Ref<Component>> unstarted_;
  PhaseList fixedUpdates_{Component::kFixedUpdate, &Component::FixedUpdate};
  PhaseList updates_{Component::kUpdate, &Component::Update};
  PhaseList lateUpdates_{Component::kLateUpdate, &Component::LateUpdate};
  std::vector<Ref<Object>> tagged_;
  std::vector<Doomed> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace cc
