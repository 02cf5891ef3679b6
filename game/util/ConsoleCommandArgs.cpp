#include "game/util/ConsoleCommandArgs.h"

#include <stdexcept>

#include "game/util/NumberText.h"

namespace game {

namespace {

void ReadWord(ConsoleParam& p, const std::string& word) {
    // A word with blanks around it cannot occur (blanks split), so the lenient number readers are exact here.
    if (auto i = text::ParseInt(word)) {
        p.kind = ConsoleParamKind::Int;
        p.intValue = *i;
    } else if (auto f = text::ParseFloat(word)) {
        p.kind = ConsoleParamKind::Float;
        p.floatValue = *f;
    } else if (!word.empty()) {
        p.kind = ConsoleParamKind::String;
        p.text = word;
    }
}

}  // namespace

// The chain is built and freed in loops, so a line of any length cannot exhaust the stack.
ConsoleParam::ConsoleParam(const std::string& argumentText) {
    if (argumentText.empty()) return;
    ConsoleParam* p = this;
    size_t start = 0;
    for (;;) {
        size_t space = argumentText.find(' ', start);
        ReadWord(*p,
                 argumentText.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos || space + 1 == argumentText.size()) {
            if (space != std::string::npos) p->next = std::make_unique<ConsoleParam>(std::string());
            return;
        }
        start = space + 1;
        p->next = std::make_unique<ConsoleParam>(std::string());
        p = p->next.get();
    }
}

ConsoleParam::~ConsoleParam() {
    std::unique_ptr<ConsoleParam> rest = std::move(next);
    while (rest)
        rest = std::move(rest->next);
}

ConsoleCommandArgs::ConsoleCommandArgs(const std::string& argumentText) : first(argumentText) {
    for (const ConsoleParam* p = &first; p && !p->IsNone(); p = p->Next())
        ++count;
}

const ConsoleParam& ConsoleCommandArgs::GetArg(int index) const {
    if (index < 0 || index >= count) throw std::out_of_range("Index out of range.");
    const ConsoleParam* p = &first;
    for (int i = 0; i < index; ++i)
        p = p->Next();
    return *p;
}

}  // namespace game
