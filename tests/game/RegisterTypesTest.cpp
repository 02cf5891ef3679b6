/*
 * Compares the REGISTER_COMPONENT lines found in the sources with the types the registry knows,
 * then tests the registry's rules on base types and repeated registration. The registry is shared
 * by the whole process, so a test that changes an entry has to restore it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/RegisterTypes.h"
#include "engine/core/Registry.h"
#include "engine/ui/UIWidget.h"

using namespace engine;

namespace {

// Every type whose .cpp declares a registration, found in the sources of a folder.
std::vector<std::string> DeclaredTypes(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    // The bracket must follow the macro name directly, so REGISTER_COMPONENT_AT_STARTUP does not
    // match.
    const std::regex declared(R"(REGISTER_COMPONENT\((\w+))");
    for (auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        if (e.path().extension() != ".cpp") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), declared), end; it != end; ++it)
            out.push_back((*it)[1].str() + " (" + e.path().filename().string() + ")");
    }
    return out;
}

}  // namespace

// The test main runs the engine's and the game's lists; a type left out of its list is not registered.
TEST(RegisterTypes, EveryDeclaredTypeIsInItsLayersList) {
    const std::filesystem::path root = NIGHTWARD_SOURCE_ROOT;
    std::vector<std::string> missing;
    int declared = 0;
    for (const char* layer : {"engine", "game"})
        for (auto& t : DeclaredTypes(root / layer)) {
            ++declared;
            // Each entry reads like "UILabel (UILabel.cpp)"; the part before the first space is
            // the type name to look up.
            if (!Registry::Find(t.substr(0, t.find(' ')))) missing.push_back(t);
        }
    // Guards against a scan that finds next to nothing, for which the list of missing types would
    // be empty and the test would pass.
    EXPECT_GT(declared, 60);
    EXPECT_TRUE(missing.empty()) << "not in engine/RegisterTypes.cpp or game/RegisterTypes.cpp: "
                                 << ::testing::PrintToString(missing);
    // A program's own types register at start-up; a list registration there would never run.
    for (const char* programs : {"tests", "bench"})
        EXPECT_TRUE(DeclaredTypes(root / programs).empty())
            << programs << ": use REGISTER_COMPONENT_AT_STARTUP for "
            << ::testing::PrintToString(DeclaredTypes(root / programs));
}

TEST(RegisterTypes, BaseFieldsComeFirstAndABaseMustBeRegisteredFirst) {
    const ComponentType* label = Registry::Find("UILabel");
    const ComponentType* widget = Registry::Find("UIWidget");
    ASSERT_TRUE(label && widget);
    // Also keeps the loop below within the label's fields, since it indexes them by the widget's
    // count.
    ASSERT_GT(label->fields.fields().size(), widget->fields.fields().size());
    for (size_t i = 0; i < widget->fields.fields().size(); ++i)
        EXPECT_EQ(label->fields.fields()[i].name, widget->fields.fields()[i].name);

    // Unlisted is never registered, so naming it as a base has to throw.
    struct Unlisted : UIWidget {};
    struct Derived : Unlisted {};
    EXPECT_THROW(Registry::Register<Derived>("Derived").Base<Unlisted>(), std::logic_error);
}

TEST(RegisterTypes, RegisteringAgainReplacesTheEntry) {
    const ComponentType* before = Registry::Find("UILabel");
    // Taken now, because before points at the very entry that the next registration rewrites.
    size_t fields = before->fields.fields().size();
    Registry::Register<UILabel>("UILabel").Base<UIWidget>().Field("text", &UILabel::text);
    const ComponentType* after = Registry::Find("UILabel");
    // The entry is replaced in place: a pointer obtained earlier stays valid and shows the new
    // fields.
    EXPECT_EQ(after, before);
    EXPECT_EQ(after->fields.fields().size(), Registry::Find("UIWidget")->fields.fields().size() + 1);
    EXPECT_LT(after->fields.fields().size(), fields);
    // Puts the full field list back, which later tests in this process rely on.
    engine::RegisterTypes();
    EXPECT_EQ(Registry::Find("UILabel")->fields.fields().size(), fields);
}
