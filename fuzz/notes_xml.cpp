// The notes list file, read, written and read again.
#include "fuzz/support/ListTarget.h"
#include "game/core/NM.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::RoundTripList(data, size, &game::NM::LoadNoteStateList, &game::NM::NoteStateListText);
}
