// The spawners list file, read, written and read again.
#include "fuzz/support/ListTarget.h"
#include "game/core/SM.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::RoundTripList(data, size, &game::SM::LoadSpawnersList, &game::SM::SpawnersListText);
}
