#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/math/Math.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// A particle system as state: particles are counted and aged on scaled time, not drawn.
class ParticleSystem : public Component {
  public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor{1, 1, 1, 1};
        float simulationSpeed = 1.f;
        bool playOnAwake = true;
        int maxParticles = 1000;
        static void Reflect(FieldList<MainModule>& f);
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;
        static void Reflect(FieldList<EmissionModule>& f);
    };

    // The largest values a scene may set: seconds of a duration or lifetime, a speed-up, particles alive
    // (and emitted a second).
    static constexpr double kMaxSeconds = 1e6;
    static constexpr double kMaxSimulationSpeed = 100;
    static constexpr int kMaxParticles = 100000;

    MainModule main;
    EmissionModule emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Advances by dt seconds (already scaled by the caller).
    void Simulate(float dt);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && !stopping_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && ages_.empty(); }
    int particleCount() const { return int(ages_.size()); }
    float time() const { return time_; }
    // Playing or with live particles (in the children too). IsAlive() without an argument stays the
    // object's liveness.
    using Object::IsAlive;
    bool IsAlive(bool withChildren) const;

    void Start() override;
    void Update() override;

  private:
    template <class F>
    void Each(bool withChildren, F&& f);
    std::vector<float> ages_;
    float time_ = 0.f;
    float emitDebt_ = 0.f;
    bool playing_ = false;
    bool paused_ = false;
    bool stopping_ = false;
};

}  // namespace engine
