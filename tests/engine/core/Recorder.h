/*
 * Gives tests a component that logs its engine hooks as "id.hook" lines, so the order of hooks can
 * be compared as plain strings. The journal belongs to the test and may serve several recorders;
 * it must outlive them, since OnDestroy writes to it too.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

// A component that writes every hook it receives into a shared journal.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    bool Has(const std::string& s) const {
        for (auto& l : lines)
            if (l == s) return true;
        return false;
    }
    // Gives the first match, or -1 when the line was never added; a repeated hook such as Update
    // is found at its earliest entry.
    int IndexOf(const std::string& s) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == s) return static_cast<int>(i);
        return -1;
    }
};

class Recorder : public engine::Component {
  public:
    Journal* journal = nullptr;
    std::string id = "r";
    void Rec(const std::string& hook) {
        if (journal) journal->Add(id + "." + hook);
    }
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void FixedUpdate() override { Rec("FixedUpdate"); }
    void Update() override { Rec("Update"); }
    void LateUpdate() override { Rec("LateUpdate"); }
    void OnGUI() override { Rec("OnGUI"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
};

// Creates an inactive object, adds a recorder wired to the journal, then activates it.
inline Recorder& AddRecorder(engine::World& w, Journal& j, const std::string& id,
                             const std::string& name = "obj") {
    // Awake and OnEnable could otherwise run inside AddComponent, while journal is still null and
    // id still "r", and their lines would be lost.
    w.SuspendAwake();
    auto& o = w.Create(name);
    auto& r = o.AddComponent<Recorder>();
    r.journal = &j;
    r.id = id;
    w.ResumeAwake();
    return r;
}
