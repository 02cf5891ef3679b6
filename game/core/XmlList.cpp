/*
 * Writes and reads XML list files as plain ASCII text and reads typed attributes with fallbacks.
 * For writing, a caller starts a document with NewList, fills elements through the Put functions
 * and hands it to Save, which passes the text through ToAscii before it reaches the disk. For
 * reading, LoadList fills the document and Record parses its attributes. Both directions go
 * through the same text helpers for numbers and booleans.
 */
#include "game/core/XmlList.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/core/NumberText.h"

namespace game::xml {

// The declaration has to be the first child, and because it is there pugixml adds none of its own
// on saving. It promises us-ascii, which Save keeps by escaping.
pugi::xml_node NewList(pugi::xml_document& doc, const char* rootName) {
    doc.reset();
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "us-ascii";
    return doc.append_child(rootName);
}

// Turns each character above 0x7F into a decimal reference: the bytes C3 A9 give (3 << 6) | 0x29 =
// 233, so "&#233;". XML allows such references in text and attribute values but not in names, so
// element and attribute names must be ASCII already.
std::string ToAscii(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += char(c);
            ++i;
            continue;
        }
        int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        uint32_t code = length == 4 ? c & 0x07u : length == 3 ? c & 0x0Fu : c & 0x1Fu;
        // Checked before the loop, so a sequence cut off by the end of the string is not read past
        // it.
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            valid = (cc & 0xC0) == 0x80;
            code = (code << 6) | (cc & 0x3Fu);
        }
        if (!valid || code > 0x10FFFF) {  // a stray byte: the replacement character
            code = 0xFFFD;
            // Skipping one byte only lets decoding pick up again at the very next one.
            length = 1;
        }
        out += "&#" + std::to_string(code) + ";";
        i += size_t(length);
    }
    return out;
}

bool Save(const pugi::xml_document& doc, const std::string& path) {
    std::ostringstream stream;
    doc.save(stream, "  ", pugi::format_indent, pugi::encoding_utf8);
    // The write is tried only once the directory call has succeeded; either failure is logged and
    // returns false.
    if (!engine::Files::CreateDirectories(std::filesystem::path(path).parent_path()) ||
        !engine::Files::WriteAtomic(path, ToAscii(stream.str()))) {
        engine::Log::Error("Cannot write the list file " + path);
        return false;
    }
    return true;
}

// False means the file could not be read, which leaves doc empty, or its root element is itself a
// record instead of a list around records. A malformed file or an empty document can still return
// true, so callers must cope with missing elements. A null recordName accepts any root.
bool LoadList(pugi::xml_document& doc, const std::string& path, const char* recordName,
              const std::string& missingWarning) {
    doc.reset();
    auto bytes = engine::Files::ReadAllText(path);
    if (!bytes) {
        engine::Log::Warning(missingWarning);
        return false;
    }
    pugi::xml_parse_result result = doc.load_buffer(bytes->data(), bytes->size());
    if (!result) {
        engine::Log::Warning("The list file " + path + " is malformed (" + result.description() +
                             " at byte " + std::to_string(result.offset) + "); keeping what was read before");
        // A start tag cut off at the fault is the last element made: it is not part of what was read.
        if (result.status == pugi::status_bad_attribute || result.status == pugi::status_bad_start_element) {
            pugi::xml_node last = doc;
            // Follows the last children down to the deepest open element: in a list cut off inside
            // its second record's tag, that record goes and the first stays.
            while (last.last_child().type() == pugi::node_element)
                last = last.last_child();
            if (last != doc) last.parent().remove_child(last);
        }
    }
    if (!recordName) return true;
    pugi::xml_node first = doc.first_child();
    while (first && first.type() != pugi::node_element)
        first = first.next_sibling();
    return !(first && std::string_view(first.name()) == recordName);
}

void Record::Warn(const char* name, const std::string& fallback) const {
    engine::Log::Warning(where_ + " has no valid \"" + name + "\" (\"" + node_.attribute(name).value() +
                         "\"), using " + fallback);
}

// pugixml returns "" for a missing attribute, so a missing and an unreadable value take the same
// path. Float and Bool work alike.
int32_t Record::Int(const char* name, int32_t fallback) const {
    if (auto v = text::ParseInt(node_.attribute(name).value())) return *v;
    Warn(name, text::FormatInt(fallback));
    return fallback;
}

float Record::Float(const char* name, float fallback) const {
    if (auto v = text::ParseFloat(node_.attribute(name).value())) return *v;
    Warn(name, text::FormatFloat(fallback));
    return fallback;
}

bool Record::Bool(const char* name, bool fallback) const {
    if (auto v = text::ParseBool(node_.attribute(name).value())) return *v;
    Warn(name, text::FormatBool(fallback));
    return fallback;
}

// Appends without looking for an attribute of that name, so each name should be put once per
// element.
void PutText(pugi::xml_node& e, const char* name, const std::string& value) {
    e.append_attribute(name) = value.c_str();
}
void PutInt(pugi::xml_node& e, const char* name, int32_t value) {
    PutText(e, name, text::FormatInt(value));
}
void PutFloat(pugi::xml_node& e, const char* name, float value) {
    PutText(e, name, text::FormatFloat(value));
}
void PutBool(pugi::xml_node& e, const char* name, bool value) {
    PutText(e, name, text::FormatBool(value));
}

}  // namespace game::xml
