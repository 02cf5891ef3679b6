/*
 * Runs the music manager through starts, fights, chases, muting and level changes, and checks
 * volumes and playing clips against the clock. A helper world builds two levels whose managers
 * carry different themes. The manager of the first level survives the change and takes over what
 * the second one brings. Most tests first wait 3.5 seconds for the opening fades to finish, then
 * change a flag and check just before and just after the moment a fade should end, which pins its
 * speed from both sides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "game/GameTestWorld.h"
#include "game/core/SoundManager.h"

using game::SoundManager;

namespace {

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    // Ten minutes is longer than any test runs, so a clip never stops because it has ended. Each
    // call makes a new clip, and the tests tell clips apart by pointer, not by name.
    return engine::AudioClip::OfLength(name, 600.f);
}

// A null finished clip means that the level has no variant for a completed game, and the normal
// theme is used in its place.
struct Themes {
    std::shared_ptr<engine::AudioClip> ambient, combat, ambientFinished, combatFinished;
};

// Two levels "Level1" and "Level2", each with a sound manager carrying its own themes.
class MusicWorld : public GameTestWorld {
  public:
    Themes first{Clip("ambient 1"), Clip("combat 1"), Clip("ambient 1 finished"), nullptr};
    Themes second{Clip("ambient 2"), Clip("combat 2"), nullptr, nullptr};
    bool keepOnSecond = false;

    MusicWorld() {
        world().scenes().SetBuildList({"Level1", "Level2"});
        // The builders capture this and read the themes when a level loads, not here. A test can
        // therefore still change second or keepOnSecond until it enters Level2.
        world().scenes().RegisterBuilder("Level1", [this](engine::World& w) { Build(w, first, false); });
        world().scenes().RegisterBuilder("Level2",
                                         [this](engine::World& w) { Build(w, second, keepOnSecond); });
    }
    // The time scale is global, and one test sets it to 0. Without this reset the next world would
    // start paused.
    ~MusicWorld() { engine::Time::SetTimeScale(1.f); }

    // The returned reference stays good after Enter, because this first manager is carried over to
    // the next level.
    SoundManager& Start() {
        world().scenes().LoadScene("Level1");
        Step();
        return *SoundManager::Ins;
    }
    void Enter(const std::string& level) {
        world().scenes().LoadScene(level);
        Step();
    }

  private:
    static void Build(engine::World& w, const Themes& t, bool keep) {
        engine::SceneObject& o = w.Create("SoundManager");
        // Awake is held back until the fields are filled. Otherwise the manager would wake inside
        // AddComponent and set up its sources before it had any themes.
        w.SuspendAwake();
        auto& m = o.AddComponent<SoundManager>();
        m.ambientTheme = t.ambient;
        m.combatTheme = t.combat;
        m.ambientThemeFinished = t.ambientFinished;
        m.combatThemeFinished = t.combatFinished;
        m.keepThemeOnNextScene = keep;
        w.ResumeAwake();
    }
};

}  // namespace

TEST(SoundManager, TheFirstManagerCreatesItsSourcesAndFadesTheMasterVolumeIn) {
    MusicWorld tw;
    SoundManager& m = tw.Start();
    ASSERT_TRUE(m.ambientSource && m.combatSource && m.dangerThemeSource);
    EXPECT_EQ(m.ambientSource->gameObject().name, "ambientGO");
    EXPECT_EQ(m.combatSource->gameObject().name, "combatGO");
    EXPECT_EQ(m.ambientSource->transform().parent(), &m.transform());
    EXPECT_EQ(m.ambientSource->clip, tw.first.ambient);
    EXPECT_TRUE(tw.HasLog("Don't destroy on load added to: SoundManager"));
    EXPECT_TRUE(m.isFadingIn);
    EXPECT_LT(engine::AudioListener::volume(), 0.01f);
    // Two fades run at about 0.3 per second. The ambient theme needs 0.5 / 0.3 = 1.67 s, so it is
    // unfinished at 1.6 s and done at 1.7 s. The master volume needs 1 / 0.3 = 3.33 s, so it is
    // unfinished at 3.2 s and done at 3.35 s.
    tw.StepSeconds(1.6f);
    EXPECT_LT(m.ambientVolume, 0.5f);
    tw.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(m.ambientVolume, 0.5f);
    EXPECT_FLOAT_EQ(m.ambientSource->volume, 0.5f);
    EXPECT_TRUE(m.ambientSource->isPlaying());
    EXPECT_FALSE(m.combatSource->isPlaying());
    tw.StepSeconds(1.5f);
    EXPECT_LT(engine::AudioListener::volume(), 1.f);
    EXPECT_TRUE(m.isFadingIn);
    tw.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.f);
    EXPECT_FALSE(m.isFadingIn);
}

TEST(SoundManager, TheFadesFollowTheirTimesInRealTime) {
    struct Case {
        const char* what;
        std::function<void(SoundManager&)> change;
        float timeScale;
        // Both times count from the change. A theme rising to 0.5 in about half a second moves at
        // about 1 per second, while muting takes a full second for the same distance.
        float before, after;  // seconds: not yet done, done
        std::function<bool(const SoundManager&)> done;
    };
    auto near = [](float v, float target) { return std::abs(v - target) < 1e-3f; };
    // A condition joined with && counts as not done while any part of it is open, so it cannot
    // show that each part takes its time. The later fight and chase rows therefore check the
    // rising theme and the leaving one separately. The rows with a time scale of 0 or nearly 0
    // show that the fades do not follow game time.
    const Case cases[] = {
        {"a fight starts", [](SoundManager& m) { m.isInCombat = true; }, 1.f, 0.45f, 0.52f,
         [&](const SoundManager& m) {
             return near(m.combatVolume, 0.5f) && near(m.ambientVolume, 0.f) &&
                    !m.ambientSource->isPlaying() && m.combatSource->isPlaying();
         }},
        {"a chase starts", [](SoundManager& m) { m.playDangerTheme = true; }, 1.f, 0.45f, 0.52f,
         [&](const SoundManager& m) {
             return near(m.dangerVolume, 0.5f) && !m.ambientSource->isPlaying() &&
                    m.dangerThemeSource->isPlaying();
         }},
        {"the music is muted", [](SoundManager& m) { m.isMuted = true; }, 1.f, 0.95f, 1.02f,
         [&](const SoundManager& m) {
             return near(m.ambientSource->volume, 0.f) && m.ambientSource->isPlaying();
         }},
        {"the music is muted while the game is paused", [](SoundManager& m) { m.isMuted = true; }, 0.f, 0.95f,
         1.02f, [&](const SoundManager& m) { return near(m.ambientSource->volume, 0.f); }},
        {"the music is muted at the level's pause scale", [](SoundManager& m) { m.isMuted = true; }, 0.00001f,
         0.95f, 1.02f, [&](const SoundManager& m) { return near(m.ambientSource->volume, 0.f); }},
        {"a fight starts: the combat theme rises", [](SoundManager& m) { m.isInCombat = true; }, 1.f, 0.45f,
         0.52f, [&](const SoundManager& m) { return near(m.combatVolume, 0.5f); }},
        {"a fight starts: the ambient theme goes", [](SoundManager& m) { m.isInCombat = true; }, 1.f, 0.45f,
         0.52f, [&](const SoundManager& m) { return !m.ambientSource->isPlaying(); }},
        {"a chase starts: the danger theme rises", [](SoundManager& m) { m.playDangerTheme = true; }, 1.f,
         0.45f, 0.52f, [&](const SoundManager& m) { return near(m.dangerVolume, 0.5f); }},
        {"a chase starts: the ambient theme goes", [](SoundManager& m) { m.playDangerTheme = true; }, 1.f,
         0.45f, 0.52f, [&](const SoundManager& m) { return !m.ambientSource->isPlaying(); }},
        {"the music is muted during a fight",
         [](SoundManager& m) {
             // Gives the combat theme a level to fade from. At volume 0 the row would count as
             // done at once and fail its first check. The chase row below does the same for the
             // danger theme.
             m.combatVolume = 0.5f;
             m.isMuted = true;
         },
         1.f, 0.95f, 1.02f, [&](const SoundManager& m) { return near(m.combatSource->volume, 0.f); }},
        {"the music is muted during a chase",
         [](SoundManager& m) {
             m.dangerVolume = 0.5f;
             m.isMuted = true;
         },
         1.f, 0.95f, 1.02f, [&](const SoundManager& m) { return near(m.dangerThemeSource->volume, 0.f); }},
    };
    for (const Case& c : cases) {
        // Each case gets a new world, so no volume or flag carries over from the case before.
        MusicWorld tw;
        SoundManager& m = tw.Start();
        // Level1 sets no danger theme, and a source without a clip would not start in the chase
        // rows.
        m.dangerThemeSource->clip = Clip("chase");
        tw.StepSeconds(3.5f);
        ASSERT_FLOAT_EQ(m.ambientVolume, 0.5f) << c.what;
        c.change(m);
        // Changed only after the opening fades, so that every case starts from the same volumes.
        engine::Time::SetTimeScale(c.timeScale);
        tw.StepSeconds(c.before);
        EXPECT_FALSE(c.done(m)) << c.what << " after " << c.before << " s";
        // Steps only the rest of the time: after 0.45 s another 0.07 s makes 0.52 s in total.
        tw.StepSeconds(c.after - c.before);
        EXPECT_TRUE(c.done(m)) << c.what << " after " << c.after << " s";
    }
}

TEST(SoundManager, AfterAFightTheAmbientThemeComesBack) {
    MusicWorld tw;
    SoundManager& m = tw.Start();
    tw.StepSeconds(3.5f);
    m.isInCombat = true;
    // One second is enough for the half-second change to combat, so the way back starts from a
    // full combat theme and a silent ambient one.
    tw.StepSeconds(1.f);
    m.isInCombat = false;
    // Both themes return at about 0.3 per second, slower than the fight began. At 1.6 s neither is
    // finished, and at 1.7 s the ambient theme has its 0.5. The combat source has stopped by 1.75
    // s, the sum of the three waits.
    tw.StepSeconds(1.6f);
    EXPECT_LT(m.ambientVolume, 0.5f);
    EXPECT_TRUE(m.combatSource->isPlaying());
    tw.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(m.ambientVolume, 0.5f);
    EXPECT_TRUE(m.ambientSource->isPlaying());
    tw.StepSeconds(0.05f);
    EXPECT_FALSE(m.combatSource->isPlaying());
    EXPECT_FLOAT_EQ(m.combatSource->volume, 0.f);
}

TEST(SoundManager, TheNextLevelHandsItsThemesOver) {
    for (bool keep : {false, true}) {
        MusicWorld tw;
        // The second level gets the opposite value, so that the check further down can tell a
        // copied flag from one that kept its old value.
        tw.keepOnSecond = !keep;
        SoundManager& m = tw.Start();
        m.keepThemeOnNextScene = keep;
        tw.StepSeconds(3.5f);
        m.isInCombat = true;
        m.ambientSource->mute = m.combatSource->mute = true;  // as the game over leaves them
        tw.Enter("Level2");
        // The levels are taken after the load, so the next step shows the direction: with keep the
        // combat theme goes on rising, without it the ambient theme falls.
        const float ambient = m.ambientVolume, combat = m.combatVolume;
        tw.Step();
        EXPECT_EQ(SoundManager::Ins.get(), &m) << keep;
        // The second level's own manager must be gone once its themes are handed over, which
        // leaves the first as the single one.
        EXPECT_EQ(tw->FindObjectsOfType<SoundManager>().size(), 1u) << keep;
        EXPECT_TRUE(tw.HasLog("Unmutting SoundManager.")) << keep;
        EXPECT_FALSE(m.ambientSource->mute || m.combatSource->mute) << keep;
        EXPECT_EQ(m.keepThemeOnNextScene, !keep) << "copied from the new level";
        if (keep) {
            EXPECT_FALSE(m.isChangingScene);
            EXPECT_TRUE(m.isInCombat);
            EXPECT_GE(m.combatVolume, combat);
            EXPECT_EQ(m.ambientSource->clip, tw.first.ambient);
            EXPECT_EQ(m.ambientTheme, tw.first.ambient);
            continue;
        }
        EXPECT_TRUE(m.isChangingScene);
        EXPECT_FALSE(m.isInCombat);
        EXPECT_EQ(m.ambientTheme, tw.second.ambient);
        EXPECT_EQ(m.ambientSource->clip, tw.first.ambient) << "the new theme waits for the fade-out";
        EXPECT_LT(m.ambientVolume, ambient);
        // From just under 0.5 at 0.5 per second.
        tw.StepSeconds(0.9f);
        EXPECT_TRUE(m.isChangingScene);
        tw.StepSeconds(0.1f);
        EXPECT_FALSE(m.isChangingScene);
        EXPECT_EQ(m.ambientSource->clip, tw.second.ambient);
        EXPECT_EQ(m.combatSource->clip, tw.second.combat);
        // The new clips are set when the fade-out ends, and the ambient source plays again a step
        // later.
        tw.Step();
        EXPECT_TRUE(m.ambientSource->isPlaying());
        EXPECT_FALSE(m.combatSource->isPlaying());
    }
}

TEST(SoundManager, AFinishedGamePlaysTheAlternativeThemesWhereTheLevelHasThem) {
    MusicWorld tw;
    game::GlobalDataPreferences::SetBool("ar_finished", true);
    ASSERT_TRUE(game::GlobalDataPreferences::Flush());
    // Drops the values held in memory after they were written. The variant expected below can then
    // come only from what Flush stored.
    game::GlobalDataPreferences::DeleteAll();
    SoundManager& m = tw.Start();
    EXPECT_EQ(m.ambientSource->clip, tw.first.ambientFinished);
    EXPECT_EQ(m.combatSource->clip, tw.first.combat) << "no variant: the normal theme";
    tw.StepSeconds(0.5f);
    EXPECT_EQ(m.ambientSource->clip, tw.first.ambientFinished) << "still the variant once the music plays";
    EXPECT_TRUE(m.ambientSource->isPlaying());
    // Set before Level2 is built, so its manager gets a combat variant but no ambient one. Each
    // theme is chosen by itself, so one level can mix a variant with a normal theme.
    tw.second.combatFinished = Clip("combat 2 finished");
    tw.Enter("Level2");
    EXPECT_EQ(m.ambientTheme, tw.second.ambient);
    EXPECT_EQ(m.combatTheme, tw.second.combatFinished);
}

TEST(SoundManager, AfterAChaseTheDangerThemeFadesOutSlowly) {
    MusicWorld tw;
    SoundManager& m = tw.Start();
    m.dangerThemeSource->clip = Clip("chase");
    tw.StepSeconds(3.5f);
    m.playDangerTheme = true;
    tw.StepSeconds(1.f);
    m.playDangerTheme = false;
    // From 0.5 at about 0.3 per second the danger theme needs 1.67 s, so it is still heard at 1.6
    // s and has stopped by 1.75 s. The ambient theme is back at 0.5 by then.
    tw.StepSeconds(1.6f);
    EXPECT_GT(m.dangerVolume, 0.f);
    EXPECT_TRUE(m.dangerThemeSource->isPlaying());
    tw.StepSeconds(0.15f);
    EXPECT_FALSE(m.dangerThemeSource->isPlaying());
    EXPECT_FLOAT_EQ(m.ambientVolume, 0.5f);
}

TEST(SoundManager, AThemePlaysOnWithoutRestartingAndAMissingThemeStaysSilent) {
    MusicWorld tw;
    SoundManager& m = tw.Start();
    tw.StepSeconds(2.f);
    // A clip restarted in each frame would stay near time 0, while one started once has played for
    // almost the whole 2 seconds.
    EXPECT_GT(m.ambientSource->time(), 1.9f) << "started once, not again every frame";
    // Clears earlier messages, so that the check for the missing clip message covers only the
    // chase.
    tw.ClearLogs();
    m.playDangerTheme = true;  // this level has no danger theme
    tw.StepSeconds(1.f);
    EXPECT_FALSE(m.dangerThemeSource->isPlaying());
    EXPECT_FALSE(tw.HasLog("has no clip to play"));
    // The ambient theme gives way even though there is no danger theme to replace it, so this
    // chase is silent.
    EXPECT_FALSE(m.ambientSource->isPlaying());
}
