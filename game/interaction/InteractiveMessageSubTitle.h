#pragma once
#include "engine/core/Fields.h"
#include "game/core/LocalizedTextObject.h"

namespace game {

// One subtitle: shown m_textDelay seconds after the previous one ended (or the start), for m_textDuration.
struct InteractiveMessageSubTitle {
    LocalizedTextObject textMessageLocalized;
    float m_textDelay = 1.f;
    float m_textDuration = 3.f;
    bool isSerialized = false;

    // After reading: negative times become 0.
    void ClampTimes() {
        if (m_textDelay < 0.f) m_textDelay = 0.f;
        if (m_textDuration < 0.f) m_textDuration = 0.f;
    }

    // A record not yet written is written with 1 s and 3 s, and marked as written.
    static void Reflect(engine::FieldList<InteractiveMessageSubTitle>& f) {
        f.Field("textMessageLocalized", &InteractiveMessageSubTitle::textMessageLocalized)
            .FieldWrittenAs(
                "m_textDelay", &InteractiveMessageSubTitle::m_textDelay,
                [](const InteractiveMessageSubTitle& s) { return s.isSerialized ? s.m_textDelay : 1.f; })
            .FieldWrittenAs(
                "m_textDuration", &InteractiveMessageSubTitle::m_textDuration,
                [](const InteractiveMessageSubTitle& s) { return s.isSerialized ? s.m_textDuration : 3.f; })
            .FieldWrittenAs("isSerialized", &InteractiveMessageSubTitle::isSerialized,
                            [](const InteractiveMessageSubTitle&) { return true; });
    }
};

}  // namespace game
