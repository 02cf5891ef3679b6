/*
 * Collects what a run did and turns it into lines of text. Begin has to come before the first
 * scene load, or that scene is missing from the visited list. From then on the load handler notes
 * each scene and looks for its ranking, and Frame polls that ranking until its stars can be read.
 * Lines takes the rest from the world and the game's managers as they are at the moment of the
 * call. The handler holds plain references to this object and the world, so both must stay in
 * place until End removes it.
 */
#include "app/PlaySummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/core/EM.h"
#include "game/core/GameDataManager.h"
#include "game/core/IM.h"
#include "game/core/NM.h"
#include "game/core/SM.h"
#include "game/core/SoundManager.h"
#include "game/enemies/EnemyBehavior.h"
#include "game/enemies/ZozaziruBehavior.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStates.h"
#include "game/rendering/WaterParticleObject.h"
#include "game/ui/GameRankingSystem.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"
#include "game/util/SaveDataPreferences.h"

namespace app {

namespace {

// The error_code overload does not throw, so a save file that does not exist yet simply gives no
// time.
std::optional<std::filesystem::file_time_type> WrittenAt(const std::string& file) {
    std::error_code ec;
    auto t = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return t;
}

std::string Listed(const std::vector<std::string>& names) {
    if (names.empty()) return "none";
    std::string text;
    for (const auto& n : names)
        text += (text.empty() ? "" : ", ") + n;
    return text;
}

// Two decimals, so 3.14159 becomes "3.14"; snprintf cuts a text too long for the buffer instead of
// writing past it.
std::string Fixed(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

// A per-save counter of the running game, 0 without one.
int Counter(const char* key) {
    const game::GameDataManager* data = game::GameDataManager::Ins.get();
    // A key that is not set counts as 0 too, so a new game and no game at all read the same.
    return data && data->HasKey(key) ? data->GetInt(key) : 0;
}

}  // namespace

void PlaySummary::Begin(engine::World& world) {
    // Kept as the baseline that Lines compares with; it has no value when there is no save file
    // yet.
    saveWrittenAt_ = WrittenAt(game::SaveDataPreferences::filePath());
    loadHandler_ = world.scenes().sceneLoaded.Add(
        [this, &world](const engine::Scene& scene) { OnSceneLoaded(world, scene.name); });
}

void PlaySummary::End(engine::World& world) {
    world.scenes().sceneLoaded.Remove(loadHandler_);
}

void PlaySummary::OnSceneLoaded(engine::World& world, const std::string& name) {
    // A scene loaded twice is listed twice, since the list follows the loads and not the distinct
    // names.
    scenes_.push_back(name);
    auto rankings = world.FindObjectsOfType<game::GameRankingSystem>();
    // Only the first ranking found is followed. A scene without one clears the reference, but
    // rankingStars_ keeps the stars of an earlier scene.
    ranking_ = rankings.empty() ? nullptr : rankings.front();
}

void PlaySummary::Frame() {
    if (ranking_ && ranking_->isReady()) {
        rankingStars_ = ranking_->stars();
        // Dropping the reference makes this a single read per scene load. The stars are copied, so
        // they outlast the ranking, and a later one overwrites them.
        ranking_ = nullptr;
    }
}

std::vector<std::string> PlaySummary::Lines(engine::World& world) const {
    std::vector<std::string> lines;
    lines.push_back("scene " + world.scenes().GetActiveScene().name + ", " +
                    std::to_string(engine::Time::frameCount) + " frames, " +
                    Fixed(engine::Time::unscaledTime) + " s of game time");
    std::vector<std::string> items, solved, notes;
    // A manager may be absent, for example in a scene that has none; its list then stays empty and
    // is printed as "none".
    if (game::IM::Ins)
        for (const auto& item : game::IM::Ins->inventory)
            items.push_back(item->name + " x" + std::to_string(item->quantity));
    if (game::EM::Ins)
        for (const auto& entity : game::EM::Ins->entityList)
            if (entity->solved) solved.push_back(entity->name);
    if (game::NM::Ins)
        for (const auto& note : game::NM::Ins->noteList)
            notes.push_back(note->name);
    lines.push_back("scenes visited: " + Listed(scenes_));
    lines.push_back("inventory: " + Listed(items));
    lines.push_back("entities solved: " + Listed(solved));
    lines.push_back("notes: " + Listed(notes));
    std::vector<std::string> lights;
    for (auto* light : world.FindObjectsOfType<engine::Light>())
        if (light->enabled()) lights.push_back(light->gameObject().name);
    lines.push_back("lights on: " + Listed(lights));
    // The cameras that draw the screen, from the back to the front.
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    // Sorts a local copy, so the engine's own camera order is untouched. The stable sort keeps
    // cameras of equal depth in the order the engine gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](engine::Camera* a, engine::Camera* b) { return a->depth < b->depth; });
    std::vector<std::string> screen;
    // A camera with a target texture draws into that texture and not onto the screen, so it is
    // left out.
    for (auto* camera : cameras)
        if (camera->isActiveAndEnabled() && !camera->targetTexture)
            screen.push_back(camera->gameObject().name);
    lines.push_back("cameras on: " + Listed(screen));
    std::vector<std::string> wading;
    for (auto* wader : world.FindObjectsOfType<game::WaterParticleObject>())
        if (wader->isInWater()) wading.push_back(wader->gameObject().name);
    lines.push_back("in water: " + Listed(wading));
    std::vector<std::string> spawners;
    if (game::SM::Ins)
        for (const auto& spawn : game::SM::Ins->spawnList)
            spawners.push_back(spawn->name + (spawn->allowSpawn ? " (may spawn, " : " (used up, ") +
                               std::to_string(spawn->lives) + (spawn->lives == 1 ? " life)" : " lives)"));
    lines.push_back("spawners: " + Listed(spawners));
    auto written = WrittenAt(game::SaveDataPreferences::filePath());
    // Comparing the optionals covers a first save as well: no time before and some time now
    // differ, which gives "yes". A file that is gone at the end gives "no", as does one whose time
    // is unchanged.
    lines.push_back(std::string("saved during the run: ") +
                    (written && written != saveWrittenAt_ ? "yes" : "no"));
    lines.push_back("enemies killed: " + std::to_string(Counter(game::keys::kRankingEnemies)) +
                    ", saves: " + std::to_string(Counter(game::keys::kSavesCounter)));
    lines.push_back("ranking stars: " +
                    (rankingStars_ ? std::to_string(*rankingStars_) : std::string("none")));
    // Comes from the global preferences, unlike the two counters above, which belong to the
    // running game's data.
    const float playTime = game::GlobalDataPreferences::HasKey(game::keys::kTotalRunTime)
                               ? game::GlobalDataPreferences::GetFloat(game::keys::kTotalRunTime)
                               : 0.f;
    lines.push_back("play time: " + game::GameRankingSystem::PlayTimeText(playTime));
    // Kept for the enemy loop below, which leaves out the angle when there is no player.
    engine::SceneObject* player = world.FindWithTag("Player");
    if (player) {
        engine::Vec3 p = player->transform().position();
        lines.push_back("player at " + Fixed(p.x) + " " + Fixed(p.y) + " " + Fixed(p.z));
        auto* states = player->GetComponent<game::PlayerStates>();
        auto* health = player->GetComponent<game::PlayerHealth>();
        // Both components are read in the one line, so it is left out when either is missing.
        if (states && health)
            lines.push_back(std::string("player state ") + game::ToString(states->playerState) + ", energy " +
                            std::to_string(health->energy) + ", stamina " + std::to_string(health->stamina));
    } else {
        lines.push_back("player: none in the scene");
    }
    for (auto* enemy : world.FindObjectsOfType<game::EnemyBehavior>()) {
        const engine::Vec3 p = enemy->transform().position();
        std::string line = "enemy " + enemy->name() + ": " + game::ToString(enemy->AICurrentState) + " at " +
                           Fixed(p.x) + " " + Fixed(p.y) + " " + Fixed(p.z);
        if (player) {
            engine::Vec3 toPlayer = player->transform().position() - p;
            // Dropping the height leaves the horizontal direction: with a level facing, a player 2
            // ahead and 2 higher counts as 0 degrees off, not 45.
            toPlayer.y = 0.f;
            line += ", the player " +
                    std::to_string(static_cast<int>(
                        std::lround(engine::Angle(enemy->transform().forward(), toPlayer)))) +
                    " degrees off its facing";
        }
        lines.push_back(line);
    }
    for (auto* stalker : world.FindObjectsOfType<game::ZozaziruBehavior>()) {
        const engine::Vec3 p = stalker->transform().position();
        lines.push_back("stalker " + stalker->name() + ": " + game::ToString(stalker->AICurrentState) +
                        " at " + Fixed(p.x) + " " + Fixed(p.y) + " " + Fixed(p.z));
    }
    // Without a sound manager there is no music line at all, whereas a manager with nothing
    // playing gives "music: none".
    if (game::SoundManager* music = game::SoundManager::Ins.get()) {
        std::vector<std::string> playing;
        const auto add = [&](const char* theme, const engine::Ref<engine::AudioSource>& source) {
            // The clip is tested as well because its name is read in the next statement.
            if (source && source->isPlaying() && source->clip)
                playing.push_back(std::string(theme) + " " + source->clip->name + " at " +
                                  Fixed(source->volume));
        };
        add("ambient", music->ambientSource);
        add("combat", music->combatSource);
        add("danger", music->dangerThemeSource);
        lines.push_back("music: " + Listed(playing));
    }
    return lines;
}

}  // namespace app
