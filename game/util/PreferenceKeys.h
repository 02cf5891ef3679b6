/*
 * Gives callers constants for the texts under which values are stored in the preference tables.
 * The text goes into the file with the value, so changing one leaves the value of an existing file
 * under the old key, and the new key reads as missing. The texts hold no colon, semicolon,
 * backslash or line break, so they appear in the file exactly as spelt here. The constants are
 * plain const char*, so the compiler cannot notice when one key is used in place of another.
 */
#pragma once

// The names of the preference keys, each spelt here once. Keys made from data (an entity's counter, a
// weapon's clip, an achievement of the catalogue, the run button's object name) are built where they are
// used.
namespace game::keys {

// Per-save: the player's place.
inline constexpr const char* kCurrentDoorName = "currentDoorName";
inline constexpr const char* kPlayerRoomName = "playerRoomName";
inline constexpr const char* kRoomToLoadName = "roomToLoadName";
inline constexpr const char* kSetCameraPosRot = "setCameraPosRot";
// A table value is an int, a float, a bool or a string, so a vector takes three keys, one per
// axis. Write the three together: a missing axis reads as 0 from the getter without a default,
// which gives a wrong place rather than an error.
inline constexpr const char* kPlayerPositionX = "playerPositionX";
inline constexpr const char* kPlayerPositionY = "playerPositionY";
inline constexpr const char* kPlayerPositionZ = "playerPositionZ";
inline constexpr const char* kPlayerDirectionX = "playerDirectionX";
inline constexpr const char* kPlayerDirectionY = "playerDirectionY";
inline constexpr const char* kPlayerDirectionZ = "playerDirectionZ";
// These differ from the six keys above only by "Cam" in the text.
inline constexpr const char* kPlayerCamPositionX = "playerCamPositionX";
inline constexpr const char* kPlayerCamPositionY = "playerCamPositionY";
inline constexpr const char* kPlayerCamPositionZ = "playerCamPositionZ";
inline constexpr const char* kPlayerCamDirectionX = "playerCamDirectionX";
inline constexpr const char* kPlayerCamDirectionY = "playerCamDirectionY";
inline constexpr const char* kPlayerCamDirectionZ = "playerCamDirectionZ";

// Per-save: the player's body and outfit.
inline constexpr const char* kPlayerEnergy = "PlayerEnergy";
// A missing key and a stored 0 look the same to the getter without a default; use HasKey where the
// difference matters.
inline constexpr const char* kPlayerStamina = "PlayerStamina";
inline constexpr const char* kPlayerFear = "PlayerFear";
inline constexpr const char* kPlayerInvincibilityDuration = "PlayerInvincibilityDuration";
inline constexpr const char* kPlayerAdrenalineDuration = "PlayerAdrenalineDuration";
// The text of this key and the next begins with a prefix that the constant's name lacks, so search
// a file for the text and not for the name.
inline constexpr const char* kCurrentCloth = "ZavuCurrentCloth";
inline constexpr const char* kOldCloth = "ZavuOldCloth";

// Per-save: weapons and the flashlight.
inline constexpr const char* kMountedWeapon = "mountedWeapon";
inline constexpr const char* kFlashlightOn = "FlashlightOn";
inline constexpr const char* kFlashlightPower = "FlashlightPower";
inline constexpr const char* kFlashlightUnlimitedPower = "FlashlightUnlimitedPower";

// Per-save: the game.
inline constexpr const char* kGameDifficultyMode = "gamedifficultymode";
inline constexpr const char* kNewGamePlus = "ar_new_game_plus";
// This key and the four after it share the start "gamerankingsystem" in the file, although two of
// the constants are named as counters.
inline constexpr const char* kSavesCounter = "gamerankingsystemsaves";
inline constexpr const char* kRankingAdrenaline = "gamerankingsystemadrenaline";
inline constexpr const char* kRankingHealKits = "gamerankingsystemhealkits";
inline constexpr const char* kItemsCounter = "gamerankingsystemitems";
inline constexpr const char* kRankingEnemies = "gamerankingsystemenemies";

// Global: options.
inline constexpr const char* kGameLanguage = "GameLanguage";
inline constexpr const char* kCameraExplorationSensibility = "cameraexplorationsensibility";
inline constexpr const char* kCameraCombatSensibility = "cameracombatsensibility";
inline constexpr const char* kCameraDistanceToPlayerExplo = "cameradistancetoplayerexplo";
inline constexpr const char* kAssistedAimSystem = "assistedaimsystem";
inline constexpr const char* kCameraInvertYAxis = "camerainvertyaxis";
inline constexpr const char* kCharacterSnap = "charactersnap";
inline constexpr const char* kLeftStickAnchorSprite = "leftstickanchorsprite";
inline constexpr const char* kEnableDeveloperConsole = "enabledeveloperconsole";
inline constexpr const char* kScreenScale = "ScreenScale";
inline constexpr const char* kScreenWidth = "ScreenWidth";
inline constexpr const char* kScreenHeight = "ScreenHeight";

// Global: graphics options and the console's effect switches.
inline constexpr const char* kToggleSsaa = "togglessaa";
// GetBool without a default gives false for a switch that was never stored. One that should start
// on must be read with true as the default, which also stores it.
inline constexpr const char* kToggleNoise = "togglenoise";
inline constexpr const char* kToggleDirtyFlare = "toggledirtyflare";
inline constexpr const char* kToggleChromaticAberration = "togglechromaticaberration";
inline constexpr const char* kToggleHdr = "togglehdr";
inline constexpr const char* kToggleBloom = "togglebloom";
inline constexpr const char* kToggleLensFlare = "togglelensflare";
// The text is shorter than the constant's name ("vigne"). It is the stored form, so keep it as it
// stands.
inline constexpr const char* kToggleVignetteAberration = "togglevigneaberration";
inline constexpr const char* kMsaaLevel = "msaalevel";
// Letter case belongs to the key: this text and "gameFPS" have capitals, unlike their neighbours.
inline constexpr const char* kBloomBrightness = "bloomBrightness";
inline constexpr const char* kAmbientLight = "ambientlight";
inline constexpr const char* kGameFps = "gameFPS";
inline constexpr const char* kToggleShadows = "toggleshadows";
inline constexpr const char* kToggleDesaturate = "toggledesaturate";  // written by the console, never read

// Global: facts across games.
inline constexpr const char* kFinished = "ar_finished";
inline constexpr const char* kTotalRunTime = "totalruntime";

// Global: the on-screen read-outs' switches.
inline constexpr const char* kGameplayTimeSwitch = "togglegameplaytime";
inline constexpr const char* kScreenFpsSwitch = "togglescreenfps";
inline constexpr const char* kScreenStatsSwitch = "togglescreenstats";

// The challenges the code names: a per-save counter each, and global once completed.
inline constexpr const char* kPipeOnlyChallenge = "challenge_only_use_the_pipe";
// The same text can serve in the per-save table and in the global one without a clash, since each
// preference class has its own table. Which of the two is meant depends on the class the call goes
// through.
inline constexpr const char* kRevolverOnlyChallenge = "challenge_only_use_the_revolver";
inline constexpr const char* kNeverSaveChallenge = "challenge_never_save_the_game";
inline constexpr const char* kNoDamageChallenge = "challenge_never_take_any_damage";
// The 30 is part of the key's text; no time limit is read from it.
inline constexpr const char* kTimedChallenge = "challenge_finish_the_game_under_30_mins";

}  // namespace game::keys
