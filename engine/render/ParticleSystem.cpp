/*
 * Runs particle systems as a clock, three state flags and a list of particle ages. Play, Stop and
 * Pause only change flags and the clock, plus the ages when clearing; Simulate, called from
 * Update, does the ageing, emission and the final switch to stopped.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace engine {

// Each Range belongs to the Field just before it.
void ParticleSystem::MainModule::Reflect(FieldList<MainModule>& f) {
    f.Field("duration", &MainModule::duration)
        .Range(0, kMaxSeconds)
        .Field("loop", &MainModule::loop)
        .Field("startLifetime", &MainModule::startLifetime)
        .Range(0, kMaxSeconds)
        .Field("startSpeed", &MainModule::startSpeed)
        .Field("startSize", &MainModule::startSize)
        .Field("startColor", &MainModule::startColor)
        .Field("simulationSpeed", &MainModule::simulationSpeed)
        .Range(0, kMaxSimulationSpeed)
        .Field("playOnAwake", &MainModule::playOnAwake)
        .Field("maxParticles", &MainModule::maxParticles)
        .Range(0, kMaxParticles);
}

void ParticleSystem::EmissionModule::Reflect(FieldList<EmissionModule>& f) {
    f.Field("enabled", &EmissionModule::enabled)
        .Field("rateOverTime", &EmissionModule::rateOverTime)
        .Range(0, kMaxParticles);
}

template <class F>
void ParticleSystem::Each(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) {
        // The clock restarts from 0 only when the system was stopped or stopping and not paused.
        // Play on a running system changes nothing.
        if (!p.playing_ || p.stopping_) p.time_ = p.paused_ ? p.time_ : 0.f;
        p.playing_ = true;
        p.paused_ = false;
        p.stopping_ = false;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    Each(withChildren, [behavior](ParticleSystem& p) {
        p.stopping_ = true;
        p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.ages_.clear();
        // With particles left, playing_ stays true so they can age out; Simulate clears it after
        // the last one. The clearing above must come first for an immediate stop.
        if (p.ages_.empty()) p.playing_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) { p.ages_.clear(); });
}

// Works whether or not the system plays; what exceeds maxParticles is dropped.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && int(ages_.size()) < main.maxParticles; ++i)
        ages_.push_back(0.f);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return (p.playing_ && !p.stopping_) || !p.ages_.empty(); };
    if (!withChildren) return alive(*this);
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0.f) return;
    for (float& a : ages_)
        a += dt;
    // Expired particles go before emission, so their places are free in the same step.
    std::erase_if(ages_, [&](float a) { return a >= main.startLifetime; });
    if (playing_ && !stopping_) {
        time_ += dt;
        // A system that does not loop emits nothing in the step that reaches its duration.
        if (time_ >= main.duration && !main.loop) {
            stopping_ = true;
        } else {
            // Keeps the overshoot: with a duration of 5, a time of 5.2 becomes 0.2. The test for a
            // positive duration avoids fmod by zero, which gives NaN.
            if (main.loop && main.duration > 0.f && time_ >= main.duration)
                time_ = std::fmod(time_, main.duration);
            if (emission.enabled && emission.rateOverTime > 0.f) {
                // Only what fits is owed: a full system does not gather particles for later.
                const double room = std::max(main.maxParticles - int(ages_.size()), 0);
                emitDebt_ =
                    static_cast<float>(std::min(emitDebt_ + double(emission.rateOverTime) * dt, room + 1));
                // The fraction is carried over. At 10 a second and dt 0.25, 2.5 are owed: 2 are
                // emitted and 0.5 stays, so the next step emits 3.
                const int n = static_cast<int>(std::min(double(emitDebt_), room));
                emitDebt_ -= float(n);
                Emit(n);
            }
        }
    }
    if (stopping_ && ages_.empty()) playing_ = false;
}

void ParticleSystem::Start() {
    // Starts this system only, and leaves one alone that code has already started.
    if (main.playOnAwake && !playing_) Play(false);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime * main.simulationSpeed);
}

REGISTER_COMPONENT(ParticleSystem,
                   .Field("main", &ParticleSystem::main).Field("emission", &ParticleSystem::emission));

}  // namespace engine
