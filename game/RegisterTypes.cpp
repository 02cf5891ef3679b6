/*
 * Makes the game's render layers, shaders, image kernels and components known to the engine, so
 * that scene files can refer to them by name. RegisterTypes is the single entry point and works
 * from top to bottom: layers and the shader lookup, then the kernels, then the components, one
 * line each. The fuzz targets call it right after the engine's own registration, before they build
 * a world. A component that has no line in the list stays unregistered even when its own .cpp
 * declares its fields.
 */
#include "game/RegisterTypes.h"

#include "engine/core/Registry.h"
#include "engine/io/Resources.h"
#include "engine/render/Shader.h"
#include "game/rendering/GhostShadowKernels.h"
#include "game/rendering/GlareKernels.h"
#include "game/rendering/HdrKernels.h"
#include "game/rendering/ImageEffectKernels.h"
#include "game/rendering/LensKernels.h"
#include "game/rendering/RenderLayers.h"
#include "game/surfaces/RippleKernel.h"

namespace game {

namespace {

// A shader field of a scene file names a registered shader ("Hidden/Glare"); there is no file to read.
void NameShadersInSceneFiles() {
    // The static initializer runs its lambda on the first call only, so calling RegisterTypes
    // again does not add the Shader type twice. The bool carries no information; it exists to give
    // the lambda a static to initialize.
    static const bool registered = [] {
        engine::Resources::RegisterType<engine::Shader>(
            "Shader", {}, nullptr,
            [](const std::filesystem::path&, const std::string&,
               const std::string& where) -> std::shared_ptr<engine::Asset> {
                // A reference can arrive with or without this prefix. "Resources/Hidden/Glare" is
                // cut to "Hidden/Glare", while plain "Hidden/Glare" passes unchanged. The rfind
                // with position 0 matches at the start only, so the same word further inside a
                // name is left alone.
                const std::string prefix = "Resources/";
                // The path and the second argument are unnamed because the lookup goes by the last
                // argument alone. The result of TryFind is handed on as it is, so no asset is
                // created here and an unknown name is left for the caller to deal with.
                return engine::Shader::TryFind(where.rfind(prefix, 0) == 0 ? where.substr(prefix.size())
                                                                           : where);
            });
        return true;
    }();
    (void)registered;
}

}  // namespace

// Each type's fields and messages are declared with REGISTER_COMPONENT in its own .cpp; a new type adds its
// line here, after the types it names in .Base<B>().
void RegisterTypes() {
    // the game's render layers and image kernels, which scene files name
    NameRenderLayers();
    // Only this step guards itself against a second call within this file; the kernel calls below
    // are made each time RegisterTypes runs.
    NameShadersInSceneFiles();
    // The kernels come from the rendering and surfaces folders, and all of them are registered
    // before the first component line.
    GhostShadowKernels::Register();
    RippleKernel::Register();
    ImageEffectKernels::Register();
    LensKernels::Register();
    HdrKernels::Register();
    GlareKernels::Register();
    // touch
    RUN_REGISTRATION(TouchScreenControl);
    // The macro takes the bare type name, which is looked up inside namespace game. The group
    // headings only sort the list for the reader; what matters when a line is moved is its place
    // relative to the types it builds on.
    RUN_REGISTRATION(TouchScreenTap);
    // core
    RUN_REGISTRATION(GameDataManager);
    // EM, SM and NM share the "GameManager" object that BuildBootScene makes with GameDataManager.
    // The remaining store on that object, IM, has its line in the interaction group instead.
    RUN_REGISTRATION(EM);
    RUN_REGISTRATION(SM);
    RUN_REGISTRATION(NM);
    RUN_REGISTRATION(GameEventManager);
    RUN_REGISTRATION(LevelManager);
    RUN_REGISTRATION(LevelWarmup);
    RUN_REGISTRATION(SimpleConsole);
    RUN_REGISTRATION(SoundManager);
    // BuildBootSceneToMenu adds this component from C++ and sets its fields directly; the line
    // here is what lets scene files name it as well.
    RUN_REGISTRATION(LoadGameScene);
    RUN_REGISTRATION(SceneLoader);
    RUN_REGISTRATION(GameQuality);
    RUN_REGISTRATION(Cleanup);
    RUN_REGISTRATION(GameDataActivator);
    RUN_REGISTRATION(GameRequestPermission);
    RUN_REGISTRATION(DeviceSpecificDisabler);
    RUN_REGISTRATION(ProceduralLevelCreator);
    RUN_REGISTRATION(ProceduralLevelCreatorLoader);
    // interaction
    RUN_REGISTRATION(IM);
    RUN_REGISTRATION(ItemObject);
    RUN_REGISTRATION(SpawnItem);
    RUN_REGISTRATION(InteractiveSaveStation);
    RUN_REGISTRATION(InteractiveEntity);
    RUN_REGISTRATION(InteractiveInfo);
    RUN_REGISTRATION(InteractiveSwitchObjects);
    RUN_REGISTRATION(TriggerSwitchObjects);
    RUN_REGISTRATION(SwitchObjectsDate);
    RUN_REGISTRATION(NewGamePlusObjectSwitch);
    RUN_REGISTRATION(InteractiveElevatorPanel);
    RUN_REGISTRATION(InteractiveLockpad);
    RUN_REGISTRATION(InteractiveLockpadButton);
    RUN_REGISTRATION(InteractiveRiddleObject);
    RUN_REGISTRATION(InteractiveRiddleSwitch);
    RUN_REGISTRATION(InteractiveRiddle);
    RUN_REGISTRATION(InteractivePairSwap);
    RUN_REGISTRATION(InteractivePairSwapObject);
    RUN_REGISTRATION(TalkWhenNear);
    RUN_REGISTRATION(InteractionHelper);
    RUN_REGISTRATION(InteractiveMessage);
    RUN_REGISTRATION(InteractiveMessageHelper);
    RUN_REGISTRATION(InteractiveFlashlightRefill);
    RUN_REGISTRATION(InteractiveClothes);
    // player
    RUN_REGISTRATION(PlayerController);
    RUN_REGISTRATION(PlayerStates);
    RUN_REGISTRATION(PlayerWeapons);
    RUN_REGISTRATION(BulletShell);
    RUN_REGISTRATION(BoneOffsetFollow);
    RUN_REGISTRATION(PlayerSounds);
    RUN_REGISTRATION(PlayerHealth);
    RUN_REGISTRATION(PlayerAnimations);
    RUN_REGISTRATION(PlayerGun);
    RUN_REGISTRATION(PlayerMelee);
    RUN_REGISTRATION(PlayerClothes);
    RUN_REGISTRATION(OrbitCollision);
    RUN_REGISTRATION(PlayerPushBodies);
    RUN_REGISTRATION(PlayerFootStepZone);
    RUN_REGISTRATION(PlayerFootStepUnevenGround);
    RUN_REGISTRATION(FlashlightBehavior);
    RUN_REGISTRATION(ShadowMapFlashlight);
    RUN_REGISTRATION(ShadowMapFlashlightRender);
    RUN_REGISTRATION(PlayerEnemyDetector);
    RUN_REGISTRATION(ThirdPersonCameraSHO);
    RUN_REGISTRATION(SmoothFollowCollision);
    RUN_REGISTRATION(MouseLookZK);
    RUN_REGISTRATION(ThirdPersonControllerFPS);
    RUN_REGISTRATION(PlayerIK);
    RUN_REGISTRATION(PlayerLookRotations);
    RUN_REGISTRATION(PlayerLookAtTrigger);
    RUN_REGISTRATION(PlayerInteractionTransform);
    RUN_REGISTRATION(BoneIK);
    RUN_REGISTRATION(BoneLookAt);
    RUN_REGISTRATION(JiggleBone);
    // world
    RUN_REGISTRATION(PlayAudioSources);
    RUN_REGISTRATION(DoorManager);
    RUN_REGISTRATION(InteractiveDoor);
    RUN_REGISTRATION(InteractiveDoorAnimation);
    RUN_REGISTRATION(DoorOpenCloseSound);
    // ui
    RUN_REGISTRATION(DynamicHudInventory);
    RUN_REGISTRATION(DynamicHudFlashlightSwitch);
    RUN_REGISTRATION(DynamicHudStatusBars);
    RUN_REGISTRATION(DynamicHudHealthItem);
    RUN_REGISTRATION(DynamicHudInventorySprite);
    RUN_REGISTRATION(UIDragScrollViewGamepad);
    RUN_REGISTRATION(UIPanelAutoSize);
    RUN_REGISTRATION(UITableAutoSize);
    RUN_REGISTRATION(UISliderGamepad);
    RUN_REGISTRATION(AchievementTracker);
    RUN_REGISTRATION(TestButton);
    RUN_REGISTRATION(AchievementSaveAndLoadTest);
    RUN_REGISTRATION(GUITextAutoScale);
    RUN_REGISTRATION(GUITextAutoSet);
    RUN_REGISTRATION(GUITextPingPongAlpha);
    RUN_REGISTRATION(GUITextureAutoSet);
    RUN_REGISTRATION(AutoGUITexture);
    RUN_REGISTRATION(GUICameraRenderingPathSwitch);
    RUN_REGISTRATION(DynamicHudItem);
    RUN_REGISTRATION(DynamicHudManager);
    RUN_REGISTRATION(DynamicHudWeaponSwitch);
    RUN_REGISTRATION(AchievementsManager);
    RUN_REGISTRATION(AchievementsHelper);
    RUN_REGISTRATION(GameServiceBridge);
    RUN_REGISTRATION(HUDTIME);
    RUN_REGISTRATION(HUDFPS);
    RUN_REGISTRATION(ScreenStatsOverlay);
    // Also part of the boot object, although it is listed with the interface types: BuildBootScene
    // adds it disabled and gives GameDataManager a pointer to it.
    RUN_REGISTRATION(LoadingTextBehavior);
    RUN_REGISTRATION(GUITextSceneLoading);
    RUN_REGISTRATION(ScreenFadeManager);
    RUN_REGISTRATION(MessageBox);
    RUN_REGISTRATION(Typewriter);
    RUN_REGISTRATION(AccelerateTyping);
    RUN_REGISTRATION(DynamicHudOptionsButton);
    RUN_REGISTRATION(ToggleButtonPanel);
    RUN_REGISTRATION(ToggleButtonSerializer);
    RUN_REGISTRATION(DynamicHudSwitchObjects);
    RUN_REGISTRATION(DynamicHudOptionsMenu);
    RUN_REGISTRATION(DynamicHudNotesMenu);
    RUN_REGISTRATION(DynamicHudNotesMenuNote);
    RUN_REGISTRATION(DynamicHudNotesMenuNoteBack);
    RUN_REGISTRATION(GameRankingSystem);
    RUN_REGISTRATION(HudLocalization);
    RUN_REGISTRATION(LanguageChange);
    RUN_REGISTRATION(LanguageChangeButton);
    RUN_REGISTRATION(MainMenuTouchToStart);
    RUN_REGISTRATION(MainMenuNewGame);
    RUN_REGISTRATION(MainMenuContinue);
    RUN_REGISTRATION(MainMenuAchievements);
    RUN_REGISTRATION(MainMenuToggleObjects);
    RUN_REGISTRATION(MainMenuBackButtonGamepad);
    RUN_REGISTRATION(MainMenuOpenWebsite);
    // rendering
    RUN_REGISTRATION(PostEffectsManager);
    RUN_REGISTRATION(SimpleAA);
    RUN_REGISTRATION(ScreenBrightness);
    RUN_REGISTRATION(DreamEffect);
    RUN_REGISTRATION(MobileBloom);
    RUN_REGISTRATION(VignetteAberrationEffect);
    RUN_REGISTRATION(MobileHDR);
    RUN_REGISTRATION(SimpleBloom);
    // The spelling follows the type's own identifier. Changing it here alone would name a type
    // that does not exist, so a rename has to cover the class, its REGISTER_COMPONENT and this
    // line together.
    RUN_REGISTRATION(MoileHDRTesterUI);
    RUN_REGISTRATION(GlareFxCheap);
    RUN_REGISTRATION(GlareFxBlurred);
    // This name and the next begin with a small letter, unlike their neighbours; C++ names are
    // case-sensitive, so the case has to stay as it is.
    RUN_REGISTRATION(glareFxCheapMobile);
    RUN_REGISTRATION(glareFxCheapSM20);
    RUN_REGISTRATION(DirtLensChromaticAberration);
    RUN_REGISTRATION(SceneShadowsManager);
    RUN_REGISTRATION(SceneShadowsLight);
    RUN_REGISTRATION(PlanarShadowsManager);
    RUN_REGISTRATION(PlanarShadowsCaster);
    RUN_REGISTRATION(PlanarShadowsCasterChild);
    RUN_REGISTRATION(PlanarShadowsLight);
    RUN_REGISTRATION(SphericalFog);
    RUN_REGISTRATION(CreateDepthTexture);
    RUN_REGISTRATION(CreateDepthNormalsTexture);
    RUN_REGISTRATION(EnableDepthTexture);
    RUN_REGISTRATION(ClearTheStencilBuffer);
    RUN_REGISTRATION(EnableCameraOnAwake);
    RUN_REGISTRATION(SetCameraMatrix);
    RUN_REGISTRATION(GrabScreenRT);
    RUN_REGISTRATION(FakeMotionBlurHelper);
    RUN_REGISTRATION(TimedDissolve);
    RUN_REGISTRATION(FacelightQuality);
    RUN_REGISTRATION(BPCEM_Helper);
    RUN_REGISTRATION(Desaturate);
    RUN_REGISTRATION(NoiseEffectSimple);
    RUN_REGISTRATION(SimpleBlur);
    RUN_REGISTRATION(GhostShadowEffect);
    RUN_REGISTRATION(EnableShadowPostProcess);
    // From here to the next heading the group also takes in sounds, lights, movement, footsteps
    // and particles, so look here too before adding a line for a type that seems to be absent.
    RUN_REGISTRATION(AutoDestroyTimed);
    RUN_REGISTRATION(AnimatedSounds);
    RUN_REGISTRATION(FootStepsSound);
    RUN_REGISTRATION(PlayAudioClip);
    RUN_REGISTRATION(Billboard);
    RUN_REGISTRATION(CandleLight1);
    RUN_REGISTRATION(FireLight1);
    RUN_REGISTRATION(FlickeringLightIntensity);
    RUN_REGISTRATION(FlickeringObjectAlpha);
    RUN_REGISTRATION(LightIntensityAnimation);
    RUN_REGISTRATION(Lightswitch);
    RUN_REGISTRATION(DirectionalLightTarget);
    RUN_REGISTRATION(SpotLightTarget);
    RUN_REGISTRATION(AmbientEffects);
    RUN_REGISTRATION(PlayAnimation);
    RUN_REGISTRATION(PlayEffect);
    RUN_REGISTRATION(BloodFloorSpawnTimed);
    RUN_REGISTRATION(AutoDestroyOnStart);
    RUN_REGISTRATION(AutoDestroyObject);
    RUN_REGISTRATION(Spawnonkey);
    RUN_REGISTRATION(ObjectWaveMovement);
    RUN_REGISTRATION(OffsetLocalPosition);
    RUN_REGISTRATION(OffsetLocalRotation);
    RUN_REGISTRATION(RotateIt);
    RUN_REGISTRATION(LookToTarget);
    RUN_REGISTRATION(LineRendererRaySetup);
    RUN_REGISTRATION(EntityFootStepEmitter);
    RUN_REGISTRATION(EntityFootStepEmitterZone);
    RUN_REGISTRATION(WaterParticleObject);
    RUN_REGISTRATION(WaterParticleSystem);
    RUN_REGISTRATION(VelocityParticleEmission);
    // surfaces
    RUN_REGISTRATION(MirrorReflection);
    RUN_REGISTRATION(MirrorRT);
    RUN_REGISTRATION(MirrorRTSwitch);
    RUN_REGISTRATION(RippleSystem);
    // enemies
    RUN_REGISTRATION(AgentLinkMover);
    RUN_REGISTRATION(FriendBehavior);
    RUN_REGISTRATION(EnemyBehavior);
    RUN_REGISTRATION(EnemyDieBehavior);
    RUN_REGISTRATION(SpawnEnemy);
    RUN_REGISTRATION(EnemyRandomWarp);
    RUN_REGISTRATION(EnemyRandomSpeed);
    RUN_REGISTRATION(EnemyTriggerSpawn);
    RUN_REGISTRATION(EnemySpawnBehavior);
    RUN_REGISTRATION(NavmeshPosition);
    RUN_REGISTRATION(FearSystemFearZone);
    RUN_REGISTRATION(FearSystemFearObject);
    RUN_REGISTRATION(FearSystemFearTriggerEvent);
    RUN_REGISTRATION(FearSystemLightZone);
    RUN_REGISTRATION(InteractiveHideZone);
    RUN_REGISTRATION(InteractiveFreeScareObject);
    RUN_REGISTRATION(InteractiveFreeScare);
    RUN_REGISTRATION(ZozaziruBehavior);
    RUN_REGISTRATION(ZozaziruRandomWarp);
    RUN_REGISTRATION(SpawnZozaziru);
    // cutscenes
    RUN_REGISTRATION(SkipVideoTextBehavior);
    RUN_REGISTRATION(InteractiveCutVideo);
    RUN_REGISTRATION(InteractiveCutRealTime);
    RUN_REGISTRATION(AnimatedCredits);
    RUN_REGISTRATION(EndCreditsUnlockMessageCheck);
    RUN_REGISTRATION(CameraShake);
    RUN_REGISTRATION(CameraShakeNoise);
    RUN_REGISTRATION(SmoothLookFrame);
    RUN_REGISTRATION(MouseOrbit);
    RUN_REGISTRATION(AttachMeToCamera);
    RUN_REGISTRATION(CameraFpsMovingAnimation);
    RUN_REGISTRATION(CameraSwitchManager);
    RUN_REGISTRATION(AutoDisableObjects);
    RUN_REGISTRATION(TriggerCameraManager);
    RUN_REGISTRATION(TriggerCamera);
    RUN_REGISTRATION(TriggerCameraParent);
    RUN_REGISTRATION(CameraController);
    // hub
    RUN_REGISTRATION(GameEventControls);
    // data
    RUN_REGISTRATION(JSONExamples);
    // A new line at the end of the list comes after every base it could name, but a type that
    // others build on must go above the first of them.
    RUN_REGISTRATION(XMLExamples);
}

}  // namespace game
