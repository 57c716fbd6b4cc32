/*
 * Applies the saved looks as soon as the model awakes, and passes the jammer checks on to the
 * player handler's state.
 */
#include "world/car_modifier_mini.h"

#include "core/player_handler.h"
#include "garage/saved_looks.h"

namespace cc {

void CarModifiermini::Awake() { dressAsSaved(looks, garageIndex); }

void CarModifiermini::CheckPoliceCarsJammer() { Jammer->setActive(QJ_PlayerHandler::instance->HeliJammerCrash); }

void CarModifiermini::checkPoliceCarsChild() { QJ_PlayerHandler::instance->CheckPoliceChild(); }

}  // namespace cc
