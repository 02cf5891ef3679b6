/*
 * Ties the light, flare and sky components to the registry by listing each field's name with its
 * member pointer. It holds no behaviour: defaults stand in the class definitions, and a name here
 * is what the registry is given for that field.
 */
#include "engine/render/Light.h"

#include "engine/core/Registry.h"
#include "engine/render/Material.h"

namespace engine {

REGISTER_COMPONENT(Light, .Field("type", &Light::type)
                              .Field("color", &Light::color)
                              .Field("intensity", &Light::intensity)
                              .Field("range", &Light::range)
                              .Field("spotAngle", &Light::spotAngle)
                              .Field("shadows", &Light::shadows)
                              .Field("shadowStrength", &Light::shadowStrength)
                              .Field("shadowBias", &Light::shadowBias)
                              .Field("shadowNormalBias", &Light::shadowNormalBias)
                              .Field("cookie", &Light::cookie)
                              .Field("cullingMask", &Light::cullingMask)
                              .Field("renderMode", &Light::renderMode));
REGISTER_COMPONENT(LensFlare, .Field("brightness", &LensFlare::brightness)
                                  .Field("color", &LensFlare::color)
                                  .Field("fadeSpeed", &LensFlare::fadeSpeed)
                                  .Field("flare", &LensFlare::flare));
// The empty second argument registers the type with no fields; its presence on an object is all it
// says.
REGISTER_COMPONENT(FlareLayer, );
// Light.h only forward-declares Material, so Material.h is included above to supply the full type.
REGISTER_COMPONENT(Skybox, .Field("material", &Skybox::material));

}  // namespace engine
