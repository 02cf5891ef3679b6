/*
 * Picks the quote character by what the text holds, since nothing is escaped and the parser ends a
 * string at the first matching quote.
 */
#include "game/data/JsonStringValue.h"

#include "engine/core/Log.h"
#include "game/data/DataError.h"

namespace game::data {

void JsonStringValue::WriteQuoted(const std::string& text, std::string& out) {
    const bool doubleQuote = text.find('"') != std::string::npos;
    if (doubleQuote && text.find('\'') != std::string::npos)
        throw DataError("a JSON text cannot hold both quote characters: " + engine::Log::Excerpt(text));
    // The text it's becomes "it's", and say "no" becomes 'say "no"'.
    const char quote = doubleQuote ? '\'' : '"';
    out += quote;
    out += text;
    out += quote;
}

void JsonStringValue::WriteTo(std::string& out) const {
    if (value)
        WriteQuoted(*value, out);
    else
        out += "\"\"";
}

}  // namespace game::data
