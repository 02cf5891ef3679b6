/*
 * Keeps an element tree in which a parent owns its children and each child points back at its
 * parent, and writes it as text. Serialize hands one string down through WriteTo, which appends a
 * node and then recurses into its children. Names and values are checked only there, so a tree may
 * hold something it cannot write; the exception then discards the partial text.
 */
#include "game/data/XmlTreeNode.h"

#include "engine/core/Log.h"
#include "game/data/DataError.h"
#include "game/data/TextCharReader.h"

namespace game::data {

namespace {

// A name the parser reads back whole: no white space, markup or quote in it, and not the start of a comment
// or an instruction.
void CheckName(const std::string& name) {
    if (name.empty() || name.find_first_of("<>/='\"") != std::string::npos || name[0] == '!' ||
        name[0] == '?' || TextCharReader::FindWhitespace(name) != std::string::npos)
        throw DataError("an XML name cannot be written: '" + engine::Log::Excerpt(name) + "'");
}

}  // namespace

XmlTreeNode& XmlTreeNode::AddChild(std::unique_ptr<XmlTreeNode> child) {
    child->parent = this;
    children.push_back(std::move(child));
    // The vector holds pointers, so this reference stays valid when more children are added. The
    // cursor of XMLOutStream relies on that.
    return *children.back();
}

void XmlTreeNode::SetAttribute(const std::string& name, std::string value) {
    for (auto& [n, v] : attributes)
        if (n == name) {
            v = std::move(value);
            return;
        }
    attributes.emplace_back(name, std::move(value));
}

const std::string* XmlTreeNode::FindAttribute(const std::string& name) const {
    // The result points into the vector, so appending another attribute can invalidate it.
    for (const auto& [n, v] : attributes)
        if (n == name) return &v;
    return nullptr;
}

XmlTreeNode* XmlTreeNode::FindChild(const std::string& childTag) const {
    for (const auto& c : children)
        if (c->tag == childTag) return c.get();
    return nullptr;
}

std::string XmlTreeNode::Serialize(bool indent, int depth) const {
    std::string out;
    WriteTo(out, indent, depth);
    return out;
}

void XmlTreeNode::WriteTo(std::string& out, bool indent, int depth) const {
    CheckName(tag);
    const size_t prefix = indent ? size_t(std::max(depth, 0)) : 0;
    out.append(prefix, ' ');
    out += '<';
    out += tag;
    for (const auto& [name, value] : attributes) {
        CheckName(name);
        const bool doubleQuote = value.find('"') != std::string::npos;
        if (value.find_first_of("<>") != std::string::npos ||
            (doubleQuote && value.find('\'') != std::string::npos))
            throw DataError("the value of attribute " + name +
                            " cannot be written: " + engine::Log::Excerpt(value));
        // A value with a double quote in it is wrapped in single quotes; one with both kinds has
        // been rejected above, as neither would enclose it.
        const char quote = doubleQuote ? '\'' : '"';
        out += ' ';
        out += name;
        out += '=';
        out += quote;
        out += value;
        out += quote;
    }
    out += '>';
    // Only '<' would end the text early, so '>' is let through here, unlike in attribute values.
    if (text.find('<') != std::string::npos)
        throw DataError("the text of " + tag + " cannot be written: " + engine::Log::Excerpt(text));
    out += text;
    for (const auto& child : children) {
        if (indent) out += '\n';
        // depth counts blanks, not levels: the root starts at 0, its children at 2, theirs at 4.
        child->WriteTo(out, indent, depth + 2);
    }
    // An element without children gets this line break too: a with the text 5 becomes <a>5, then
    // </a> on the next line.
    if (indent) {
        out += '\n';
        out.append(prefix, ' ');
    }
    out += "</";
    out += tag;
    out += '>';
}

}  // namespace game::data
