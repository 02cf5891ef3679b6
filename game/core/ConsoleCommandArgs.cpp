/*
 * Splits a command's argument text at blanks into a chain of typed parameters, each owning the
 * next, and gives access to them by index.
 */
#include "game/core/ConsoleCommandArgs.h"

#include <stdexcept>

#include "game/core/NumberText.h"

namespace game {

ConsoleParam::ConsoleParam(const std::string& argumentText) {
    if (argumentText.empty()) return;
    size_t space = argumentText.find(' ');
    std::string word = argumentText.substr(0, space);
    // The rest of the text builds the next parameter, which splits itself in the same way: "door 5
    // 2.5" becomes a string, an int and a float.
    if (space != std::string::npos) next = std::make_unique<ConsoleParam>(argumentText.substr(space + 1));
    // A word with blanks around it cannot occur (blanks split), so the lenient number readers are exact here.
    if (auto i = text::ParseInt(word)) {
        // Whole numbers are tried first, so that "5" becomes an int and not a float.
        kind = ConsoleParamKind::Int;
        intValue = *i;
    } else if (auto f = text::ParseFloat(word)) {
        kind = ConsoleParamKind::Float;
        floatValue = *f;
    } else if (!word.empty()) {
        kind = ConsoleParamKind::String;
        text = word;
    }
}

ConsoleCommandArgs::ConsoleCommandArgs(const std::string& argumentText) : first(argumentText) {
    for (const ConsoleParam* p = &first; p && !p->IsNone(); p = p->Next())
        ++count;
}

const ConsoleParam& ConsoleCommandArgs::GetArg(int index) const {
    // The bound also keeps the walk below from running past the end of the chain.
    if (index < 0 || index >= count) throw std::out_of_range("Index out of range.");
    const ConsoleParam* p = &first;
    for (int i = 0; i < index; ++i)
        p = p->Next();
    return *p;
}

}  // namespace game
