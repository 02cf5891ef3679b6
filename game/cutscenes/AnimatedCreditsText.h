#pragma once
#include <memory>
#include <string>

#include "engine/core/Fields.h"
#include "engine/texture/Texture.h"
#include "engine/ui/TextMetric.h"
#include "game/core/LocalizedTextFileObject.h"

namespace game {

// One page of the end credits: its text (literal, else the localized file), how it is set and moved, how long
// it stays and the picture shown with it.
struct AnimatedCreditsText {
    std::string textString;
    LocalizedTextFileObject textFileLocalized;
    std::string textFont;
    engine::TextAnchor textAnchor = engine::TextAnchor::MiddleCenter;
    int fontSizeRelativeScale = 30;  // font size = screen height / this
    bool isEndingText = false;
    bool scrollText = false;
    float scrollSpeed = 10.f;  // the text rises by frame time / this screen heights a frame
    float displayTime = 3.f;
    float textStartOffsetX = 0.5f;
    float textStartOffsetY = 0.5f;
    std::shared_ptr<engine::Texture> texture;
    float sizeScale = 0.5f;
    float textureStartOffsetX = 0.5f;
    float textureStartOffsetY = 0.5f;

    static void Reflect(engine::FieldList<AnimatedCreditsText>& f) {
        f.Field("textString", &AnimatedCreditsText::textString)
            .Field("textFileLocalized", &AnimatedCreditsText::textFileLocalized)
            .Field("textFont", &AnimatedCreditsText::textFont)
            .Field("textAnchor", &AnimatedCreditsText::textAnchor)
            .Field("fontSizeRelativeScale", &AnimatedCreditsText::fontSizeRelativeScale)
            .Field("isEndingText", &AnimatedCreditsText::isEndingText)
            .Field("scrollText", &AnimatedCreditsText::scrollText)
            .Field("scrollSpeed", &AnimatedCreditsText::scrollSpeed)
            .Field("displayTime", &AnimatedCreditsText::displayTime)
            .Field("textStartOffsetX", &AnimatedCreditsText::textStartOffsetX)
            .Field("textStartOffsetY", &AnimatedCreditsText::textStartOffsetY)
            .Field("texture", &AnimatedCreditsText::texture)
            .Field("sizeScale", &AnimatedCreditsText::sizeScale)
            .Field("textureStartOffsetX", &AnimatedCreditsText::textureStartOffsetX)
            .Field("textureStartOffsetY", &AnimatedCreditsText::textureStartOffsetY);
    }
};

}  // namespace game
