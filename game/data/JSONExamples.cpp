#include "game/data/JSONExamples.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/data/JSONInStream.h"
#include "game/data/JSONOutStream.h"

namespace game {
using data::JSONExamples;
REGISTER_COMPONENT(JSONExamples, );
}  // namespace game

namespace game::data {

void JSONExamples::Start() {
    JSONOutStream out;
    out.Content("a", 1).Content("b", 2).Begin("c").Content("d", 3).End();
    const std::string text = out.Serialize();

    int32_t a = 0, b = 0, d = 0;
    JSONInStream in(text);
    in.Content("a", a).Content("b", b).Begin("c").Content("d", d).End();

    engine::Log::Info("SERIALIZED JSON STRING: " + text);
    engine::Log::Info("JSON DESERIALIZATION of a:" + std::to_string(a) + ", b: " + std::to_string(b) +
                      ", d: " + std::to_string(d));
}

}  // namespace game::data
