#include "platform/scene/scenes.h"
#include "playtest/commands.h"

namespace cc::playtest {
namespace {

void state(Call call) {
  Json& answer = call.answer;
  answer["scene"] = scenes::activeIndex();
  answer["time"] = decimal(float(Time::time()));
  answer["timeScale"] = decimal(Time::timeScale());
  answer["fixedStep"] = decimal(Time::fixedStep());
  answer["targetFps"] = Time::targetFrameRate();
  answer["objects"] = engine().objectCount();
  answer["clock"] = Date::toText(Date::now());
  answer["quit"] = engine().quitRequested();
}

}  // namespace

Commands stateCommands() { return {{"state", state}}; }

}  // namespace cc::playtest
