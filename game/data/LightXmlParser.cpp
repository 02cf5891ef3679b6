/*
 * Builds an element tree in one loop over tags, without recursion. SkipProlog runs first and
 * consumes the root's '<'; Parse then takes a tag at a time with ReadTag, hands opening tags to
 * OpenElement and collects the text between tags with ReadText. current_ is the innermost open
 * element and openElements_ holds its ancestors, as plain pointers into the tree that root owns. A
 * syntax error throws MalformedXml, which Parse turns into a null result.
 */
#include "game/data/LightXmlParser.h"

#include "engine/core/Log.h"

namespace game::data {

namespace {

// Ends a parse that cannot go on; its message has been logged.
struct MalformedXml {};

[[noreturn]] void FailXml(const std::string& message) {
    engine::Log::Error(message);
    throw MalformedXml{};
}

[[noreturn]] void UnexpectedEnd() {
    FailXml("Unexpected end of the XML text.");
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::unique_ptr<XmlTreeNode> LightXmlParser::Parse(TextCharReader& reader) {
    reader_ = &reader;
    openElements_.clear();
    current_ = nullptr;
    std::unique_ptr<XmlTreeNode> root;
    try {
        if (!SkipProlog()) return nullptr;
        for (bool first = true;; first = false) {
            reader.SkipWhitespace();
            if (reader.AtEnd()) UnexpectedEnd();
            if (!first && reader.Peek() != '<') {
                if (!current_) FailXml("Expected '<' but got '" + std::to_string(reader.Peek()) + "'.");
                // Pieces are joined without a separator: <a>x<b/>y</a> gives a the text xy.
                current_->text += ReadText();  // a text after a child element
                continue;
            }
            // SkipProlog took the first '<', so only the first ReadTag has to put it back. The
            // string must outlive tag, which is a view into it.
            const std::string read = ReadTag(!first);
            const std::string_view tag = TextCharReader::Trim(read);
            if (StartsWith(tag, "<!") || StartsWith(tag, "<?")) continue;  // a comment or instruction
            if (StartsWith(tag, "</")) {
                // Cuts off "</" and ">": for </b> that leaves one byte from position 2.
                const std::string name(tag.substr(2, tag.size() - 3));
                if (!current_) FailXml("Got close tag '" + name + "' without open tag.");
                if (name != current_->tag)
                    FailXml("Expected close tag for '" + current_->tag + "' but got '" + name + "'.");
                // No ancestors left means the root itself has closed; what follows it is not read.
                if (openElements_.empty()) return root;
                current_ = openElements_.back();
                openElements_.pop_back();
                continue;
            }
            // Must start false: for a tag with attributes, OpenElement only ever sets it to true.
            bool selfClosing = false;
            std::unique_ptr<XmlTreeNode> element = OpenElement(tag, selfClosing);
            if (!selfClosing) element->text = ReadText();
            // Taken before the move, which leaves element empty.
            XmlTreeNode* added = element.get();
            if (current_)
                current_->AddChild(std::move(element));
            else
                root = std::move(element);
            // A self-closing element has no content, so current_ stays on its parent; as the root
            // it is the whole document.
            if (selfClosing) {
                if (!current_) return root;
                continue;
            }
            if (current_) {
                if (int(openElements_.size()) >= kMaxDepth)
                    FailXml("XML elements nested deeper than " + std::to_string(kMaxDepth) + ".");
                openElements_.push_back(current_);
            }
            current_ = added;
        }
    } catch (const MalformedXml&) {
        return nullptr;
    }
}

bool LightXmlParser::SkipProlog() {
    for (;;) {
        reader_->SkipWhitespace();
        // On success this '<' stays consumed, with the cursor on the byte after it.
        const int c = reader_->Read();
        if (c < 0) return false;
        if (c != '<') FailXml("Expected '<' but got '" + std::to_string(c) + "'.");
        if (reader_->Peek() != '?' && reader_->Peek() != '!') {
            if (reader_->AtEnd()) UnexpectedEnd();
            return true;
        }
        SkipDeclaration();
    }
}

void LightXmlParser::SkipDeclaration() {
    reader_->Read();
    // Starts at 1 for the '<' that SkipProlog read; <!DOCTYPE a [<!ELEMENT b ANY>]> goes 1, 2, 1,
    // 0.
    for (int depth = 1; depth > 0;) {
        const int c = reader_->Read();
        if (c < 0) UnexpectedEnd();
        if (c == '<' && ++depth > kMaxDepth)
            FailXml("XML declaration nested deeper than " + std::to_string(kMaxDepth) + ".");
        if (c == '>') --depth;
    }
}

std::string LightXmlParser::ReadTag(bool lessThanInText) {
    reader_->SkipWhitespace();
    const std::string_view rest = reader_->Rest();
    const size_t end = rest.find('>');
    if (end == std::string_view::npos) UnexpectedEnd();
    std::string tag = lessThanInText ? "" : "<";
    tag += rest.substr(0, end + 1);
    reader_->Advance(end + 1);
    return tag;
}

std::string LightXmlParser::ReadText() {
    const std::string_view rest = reader_->Rest();
    // Without a further '<' the whole rest is taken, and Parse then reports the unexpected end.
    const size_t end = std::min(rest.find('<'), rest.size());
    std::string text(TextCharReader::Trim(rest.substr(0, end)));
    reader_->Advance(end);
    return text;
}

std::unique_ptr<XmlTreeNode> LightXmlParser::OpenElement(std::string_view tag, bool& selfClosing) {
    if (tag.find('"') == std::string_view::npos && tag.find('\'') == std::string_view::npos) {
        selfClosing = tag.size() >= 3 && tag.substr(tag.size() - 2) == "/>";
        // For <a/> the size is 4 and nameEnd is 2, leaving one byte, a, from position 1.
        const size_t nameEnd = tag.size() - (selfClosing ? 2 : 1);
        return std::make_unique<XmlTreeNode>(std::string(TextCharReader::Trim(tag.substr(1, nameEnd - 1))));
    }
    const size_t blank = TextCharReader::FindWhitespace(tag);
    const std::string name(
        TextCharReader::Trim(tag.substr(1, blank == std::string_view::npos ? 0 : blank - 1)));
    if (blank == std::string_view::npos)
        FailXml("Invalid attribute for tag '" + std::string(tag.substr(1)) + "'.");
    auto element = std::make_unique<XmlTreeNode>(name);
    std::string_view rest = tag.substr(blank);
    while (!rest.empty()) {
        rest = TextCharReader::Trim(rest);
        if (rest == "/>") {
            selfClosing = true;
            break;
        }
        if (rest == ">") break;
        const size_t eq = rest.find('=');
        // Becomes 0 when there is no '=' or nothing after it; the opening quote must follow the
        // '=' directly.
        const char quote = eq == std::string_view::npos || eq + 1 >= rest.size() ? 0 : rest[eq + 1];
        const size_t close =
            quote == '"' || quote == '\'' ? rest.find(quote, eq + 2) : std::string_view::npos;
        if (eq == 0 || close == std::string_view::npos) FailXml("Invalid attribute for tag '" + name + "'.");
        // In b="1"/> eq is 1 and close is 4, so the name is b, the value is the one byte at 3, and
        // /> remains for the next pass.
        element->SetAttribute(std::string(rest.substr(0, eq)),
                              std::string(rest.substr(eq + 2, close - eq - 2)));
        rest = rest.substr(close + 1);
    }
    return element;
}

}  // namespace game::data
