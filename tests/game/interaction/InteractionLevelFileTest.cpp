/*
 * Loads a level written as JSON through SceneFile and checks it in two stages. The fields and
 * references of the built components are compared before the world is stepped, and then the player
 * walks into the door trigger to see the components work through those references.
 */
#include <gtest/gtest.h>

#include "engine/io/JsonFields.h"
#include "engine/io/SceneFile.h"
#include "game/interaction/InteractionHelper.h"
#include "game/interaction/InteractiveClothes.h"
#include "game/interaction/InteractiveFlashlightRefill.h"
#include "game/interaction/InteractiveMessage.h"
#include "game/interaction/InteractiveMessageHelper.h"
#include "game/interaction/PointScene.h"
#include "game/interaction/TalkWhenNear.h"

using namespace engine;
using namespace game;

// A corridor as a level file lays it out: a trigger at its door launches the voice of a speaker further in,
// whose end fires a one-shot creak; a talking patient, a battery box and a wardrobe stand beside.
TEST(InteractionLevelFile, ThePointsReadTheirFieldsAndPlayTogether) {
    PointScene s;
    // Enumerations are given as numbers and references as paths from the root object. The door
    // trigger names "Corridor/doctor_voice" before that object appears, so references can only be
    // resolved once the objects exist.
    const auto file = Json::parse(R"({"objects": [
      {"name": "Corridor", "children": [
        {"name": "door_trigger", "transform": {"position": [10, 0, 0]}, "components": [
          {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
          {"type": "InteractiveMessageHelper", "launchMode": 0, "messageAction": 2, "actionDelay": 0.5,
           "targetMessage": "Corridor/doctor_voice", "difficulties": [1],
           "timedSounds": [{"playDelay": 1, "soundPosition": "Corridor/speaker"}]}]},
        {"name": "speaker", "transform": {"position": [14, 0, 0]}},
        {"name": "doctor_voice", "transform": {"position": [12, 0, 0]}, "components": [
          {"type": "AudioSource", "playOnAwake": false},
          {"type": "InteractiveMessage", "launchMode": 4, "interactionHelper": "Corridor/creak",
           "subtitles": [
             {"textMessageLocalized": {"englishText": {"textToDisplay": "Who is there?"}},
              "m_textDelay": 0.5, "m_textDuration": 2, "isSerialized": true}]}]},
        {"name": "creak", "transform": {"position": [40, 0, 0]}, "components": [
          {"type": "InteractionHelper", "launchMode": 0, "launchDelay": 0.2}]},
        {"name": "patient", "transform": {"position": [0, 0, 30]}, "components": [
          {"type": "Typewriter", "firstText": "Go away."},
          {"type": "TalkWhenNear", "hideDelay": 2, "hintRoot": "Corridor/patient/hints"}],
         "children": [{"name": "hints", "children": [{"name": "exclamation"}]}]},
        {"name": "battery_box", "transform": {"position": [-10, 0, 0]}, "components": [
          {"type": "InteractiveFlashlightRefill", "rechargeAmount": 30, "refillObject": "Corridor/battery_box"}]},
        {"name": "wardrobe", "transform": {"position": [-20, 0, 0]}, "components": [
          {"type": "InteractiveClothes", "clothes": 1, "interactionAnimation": 2}]}
      ]}]})");
    // Drops what building the scene itself logged, so the loop below judges only the messages from
    // loading the file.
    s.ClearLogs();
    auto roots = SceneFile::Build(s.world(), file, "corridor");
    ASSERT_EQ(roots.size(), 1u);
    for (const auto& line : s.logs())
        EXPECT_NE(line.type, LogType::Error) << line.text;
    auto* helper = s->Find("Corridor/door_trigger")->GetComponent<InteractiveMessageHelper>();
    auto* voice = s->Find("Corridor/doctor_voice")->GetComponent<InteractiveMessage>();
    auto* creak = s->Find("Corridor/creak")->GetComponent<InteractionHelper>();
    auto* talk = s->Find("Corridor/patient")->GetComponent<TalkWhenNear>();
    auto* refill = s->Find("Corridor/battery_box")->GetComponent<InteractiveFlashlightRefill>();
    auto* wardrobe = s->Find("Corridor/wardrobe")->GetComponent<InteractiveClothes>();
    // Stops the test here if a component is missing, because the checks below dereference these
    // pointers.
    ASSERT_TRUE(helper && voice && creak && talk && refill && wardrobe);

    EXPECT_EQ(helper->messageAction, InteractiveMessageHelper::MessageAction::LaunchIfNotPlaying);
    EXPECT_EQ(helper->targetMessage.get(), voice);
    ASSERT_EQ(helper->timedSounds.size(), 1u);
    EXPECT_EQ(helper->timedSounds[0].soundPosition.get(), &s->Find("Corridor/speaker")->transform());
    EXPECT_EQ(voice->launchMode, InteractiveMessage::LaunchMode::OnDemand);
    EXPECT_EQ(voice->subtitleRange, 100.f) << "0 in the file becomes 100";
    EXPECT_EQ(voice->interactionHelper.get(), creak);
    // The file gives no entity name, so it is taken from the object's own name.
    EXPECT_EQ(voice->entityName, "doctor_voice");
    EXPECT_EQ(talk->hintRoot.get(), &s->Find("Corridor/patient/hints")->transform());
    EXPECT_EQ(refill->rechargeAmount, 30);
    EXPECT_EQ(refill->rechargedText.LocalizedText(), "Flashlight recharged.") << "the built-in texts stay";
    EXPECT_EQ(wardrobe->clothes, ZavuClothes::Alternate);
    EXPECT_EQ(wardrobe->interactionAnimation, InteractionAnimation::Floor);
    // The first steps come after the field checks, since components may change themselves or
    // switch off once they start.
    s.Step(3);
    EXPECT_FALSE(wardrobe->gameObject().activeSelf()) << "a wardrobe without its sounds switches itself off";

    // Moves the player elsewhere first, so that the next move is a fresh entry into the trigger.
    s.MovePlayer({0, 0, -10});
    s.MovePlayer({10, 0, 0});
    // The helper waits 0.5 s and the subtitle another 0.5 s, so the text appears about 1.0 s after
    // entering, inside this wait of 1.2 s.
    s.StepSeconds(1.2f);
    EXPECT_TRUE(voice->isPlaying);
    EXPECT_EQ(s.subtitle->text, "Who is there?");
    // Brings the total to 3.7 s. The subtitle's 2 s run out at about 3.0 s, and the creak's own
    // delay of 0.2 s takes the chain to about 3.2 s.
    s.StepSeconds(2.5f);
    EXPECT_TRUE(creak->isActive) << "the voice's end fired the one-shot";
    EXPECT_TRUE(s.entities->GetEntitySolvedByName("creak"));
    // The door's helper is solved by launching the voice, independently of the creak at the end of
    // the chain.
    EXPECT_TRUE(s.entities->GetEntitySolvedByName("door_trigger"));
}
