/*
 * Reads the achievement catalogue from JSON text and keeps as much of it as it can. Parse opens
 * the text, then reads the definitions, the categories and maxCatId one after the other, each
 * behind its own error handling, so that a failure costs only the part it occurs in. Keys that are
 * absent leave the defaults of the structs in place.
 */
#include "game/ui/AchievementDefinitions.h"

#include <exception>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "game/data/JSONInStream.h"

namespace game {

namespace {

using game::data::JSONInStream;

// Reads through an optional, so if Content leaves it empty, out keeps its default.
void ReadText(JSONInStream& in, const char* key, std::string& out) {
    if (!in.Has(key)) return;
    std::optional<std::string> text;
    in.Content(key, text);
    if (text) out = *text;
}

template <class T>
void ReadValue(JSONInStream& in, const char* key, T& out) {
    if (in.Has(key)) in.Content(key, out);
}

AchievementDefinition ReadDefinition(JSONInStream& in) {
    AchievementDefinition d;
    ReadText(in, "name", d.name);
    ReadText(in, "title", d.title);
    ReadText(in, "description", d.description);
    ReadText(in, "incompleteDescription", d.incompleteDescription);
    ReadValue(in, "hidden", d.hidden);
    ReadValue(in, "type", d.type);
    ReadValue(in, "conditionBoolValue", d.conditionBoolValue);
    ReadValue(in, "conditionIntValue", d.conditionIntValue);
    ReadValue(in, "conditionFloatValue", d.conditionFloatValue);
    ReadValue(in, "progressChangeSize", d.progressChangeSize);
    ReadValue(in, "categoryId", d.categoryId);
    return d;
}

}  // namespace

AchievementDefinitions AchievementDefinitions::Parse(const std::string& text, const std::string& where) {
    AchievementDefinitions out;
    std::optional<JSONInStream> in;
    try {
        in.emplace(text);
        // Thrown to the handler right below, so a text without a current object ends the same way
        // as one that does not parse.
        if (!in->current()) throw std::runtime_error("no object");
    } catch (const std::exception& e) {
        engine::Log::Warning("The achievements of " + where + " do not read (" + e.what() + "): none loaded");
        return out;
    }
    std::set<std::string> names;
    // Catches on two levels: the inner handler drops one entry and lets the list go on, the outer
    // one gives up the rest of the list but keeps the entries already added.
    auto readList = [&](const char* key, const JSONInStream::ElementReader& read) {
        if (!in->Has(key)) return;
        try {
            in->List(key, [&](int index, JSONInStream& element) {
                try {
                    read(index, element);
                } catch (const std::exception& e) {
                    engine::Log::Warning("The " + std::string(key) + " entry " + std::to_string(index) +
                                         " of " + where + " is left out: " + e.what());
                }
            });
        } catch (const std::exception& e) {
            engine::Log::Warning("The " + std::string(key) + " of " + where + " are left out: " + e.what());
        }
    };
    readList("definitions", [&](int index, JSONInStream& element) {
        AchievementDefinition d = ReadDefinition(element);
        if (d.name.empty()) {
            engine::Log::Warning("The definitions entry " + std::to_string(index) + " of " + where +
                                 " has no name and is left out");
        } else if (!names.insert(d.name).second) {
            engine::Log::Warning("The achievement " + d.name + " of " + where +
                                 " is defined twice: the first one counts");
        } else {
            out.definitions.push_back(std::move(d));
        }
    });
    readList("categories", [&](int, JSONInStream& element) {
        AchievementCategory c;
        ReadValue(element, "id", c.id);
        ReadText(element, "name", c.name);
        // Reached only when both reads succeed, so a category that throws is left out whole.
        // Unlike definitions, categories are not checked for empty names or repeated ids.
        out.categories.push_back(std::move(c));
    });
    // Has its own handler, so a bad maxCatId does not lose the lists read above.
    try {
        ReadValue(*in, "maxCatId", out.maxCatId);
    } catch (const std::exception& e) {
        engine::Log::Warning("The maxCatId of " + where + " is left at 0: " + e.what());
    }
    return out;
}

}  // namespace game
