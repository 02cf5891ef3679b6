/*
 * Registers the recording component at startup with its "ApplyDamage" message bound to its
 * handler.
 */
#include "game/player/WeaponsScene.h"

REGISTER_COMPONENT_AT_STARTUP(DamageReceiver, .Message("ApplyDamage", &DamageReceiver::ApplyDamage));
