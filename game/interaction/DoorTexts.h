#pragma once
#include <string>

#include "game/core/LocalizedTextObject.h"

namespace game {

// The built-in messages of a door, in the seven game languages; a scene may replace each.
struct DoorTexts {
    static LocalizedTextObject Broken();
    static LocalizedTextObject Jammed();
    static LocalizedTextObject Blocked();
    static LocalizedTextObject ElectronicLock();
    static LocalizedTextObject ElectronicUnlocked();
    static LocalizedTextObject NotFound();
    static LocalizedTextObject CanGo();
    static LocalizedTextObject SuddenlyLocked();
    static LocalizedTextObject NowOpenWeird();
    static LocalizedTextObject BadlyHurt();
    static LocalizedTextObject FeelBetter();
    static LocalizedTextObject Sacrifice();
    static LocalizedTextObject OpenNow();
    static LocalizedTextObject NeedKey();
    static LocalizedTextObject UnlockThisSide();
    static LocalizedTextObject OtherSide();
    // The text shown when the key opens the door, by game language index (German for any other index),
    // with "[item]" still in it.
    static const std::string& Key(int languageIndex);
};

}  // namespace game
