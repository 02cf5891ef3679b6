/*
 * Scans a level description for its four sections, in a fixed order, once the event hub is ready,
 * and counts the pass. Start arranges the wait, OnDataReady unsubscribes and runs a single pass,
 * and GenerateLevel splits the text into lines and moves a cursor past one section after another.
 */
#include "game/core/ProceduralLevelCreator.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/util/ReadyChain.h"

namespace game {

REGISTER_COMPONENT(ProceduralLevelCreator,
                   .Field("levelDescription", &ProceduralLevelCreator::levelDescription));
REGISTER_COMPONENT(ProceduralLevelCreatorLoader, );

namespace {

// The views point into the caller's text, which must outlive them. A trailing newline yields a
// final empty line, and empty text yields one empty line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The line after the "[END]" that closes the section opened by `header` at or after `from`; `from` when the
// section is missing or not closed.
size_t PastSection(const std::vector<std::string_view>& lines, size_t from, std::string_view header) {
    size_t i = from;
    while (i < lines.size() && !lines[i].starts_with(header))
        ++i;
    if (i == lines.size()) return from;
    while (i < lines.size() && !lines[i].starts_with("[END]"))
        ++i;
    // With "[FLOORS]", "x", "[END]" and from 0, the closing line is at 2 and the result is 3,
    // which may equal lines.size().
    return i == lines.size() ? from : i + 1;
}

}  // namespace

void ProceduralLevelCreator::Start() {
    StartWhenReady(*this, bool(GameDataManager::Ins),
                   GameEventManager::Ins && GameEventManager::Ins->isReady(), GameEventManager::OnReady,
                   &ProceduralLevelCreator::OnDataReady);
}

void ProceduralLevelCreator::OnDataReady() {
    GameEventManager::OnReady.Remove(this, &ProceduralLevelCreator::OnDataReady);
    GenerateLevel(0);
}

void ProceduralLevelCreator::GenerateLevel(int) {
    static const std::string kNoDescription;
    const std::string& text = levelDescription ? levelDescription->text : kNoDescription;
    const std::vector<std::string_view> lines = Lines(text);
    size_t at = 0;
    // Each search starts where the previous section ended, so a section placed ahead of its turn
    // is not found and leaves the cursor where it was.
    for (std::string_view header : {"[FLOORS]", "[WALLS]", "[SPAWNERS]", "[TRAPS]"})
        at = PastSection(lines, at, header);
    ++generatedLevels;
}

}  // namespace game
