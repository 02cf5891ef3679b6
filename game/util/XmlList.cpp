#include "game/util/XmlList.h"

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/util/NumberText.h"

namespace game::xml {

pugi::xml_node NewList(pugi::xml_document& doc, const char* rootName) {
    doc.reset();
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "us-ascii";
    return doc.append_child(rootName);
}

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// The next character of UTF-8 text; a malformed, overlong or surrogate sequence gives U+FFFD and consumes
// its longest valid beginning (at least one byte).
uint32_t NextCharacter(const std::string& s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int length;
    uint32_t code;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2, code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3, code = c & 0x0Fu;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4, code = c & 0x07u;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        ++i;
        return kReplacement;
    }
    size_t k = i + 1;
    for (int n = 1; n < length; ++n, ++k) {
        if (k >= s.size()) {
            i = k;
            return kReplacement;
        }
        unsigned char cc = byte(k);
        bool ok = n == 1 ? (cc >= low && cc <= high) : (cc & 0xC0) == 0x80;
        if (!ok) {
            i = k;
            return kReplacement;
        }
        code = (code << 6) | (cc & 0x3Fu);
    }
    i = k;
    return code;
}

bool AllowedInXml(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string XmlSafe(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        uint32_t c = NextCharacter(text, i);
        AppendUtf8(out, AllowedInXml(c) ? c : kReplacement);
    }
    return out;
}

std::string ToAscii(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        uint32_t c = NextCharacter(utf8, i);
        if (c < 0x80)
            out += char(c);
        else
            out += "&#" + std::to_string(AllowedInXml(c) ? c : kReplacement) + ";";
    }
    return out;
}

std::string Text(const pugi::xml_document& doc) {
    std::ostringstream stream;
    doc.save(stream, "  ", pugi::format_indent, pugi::encoding_utf8);
    return ToAscii(stream.str());
}

bool WriteList(const std::string& text, const std::string& path) {
    if (!engine::Files::CreateDirectories(std::filesystem::path(path).parent_path()) ||
        !engine::Files::WriteAtomic(path, text)) {
        engine::Log::Error("Cannot write the list file " + path);
        return false;
    }
    return true;
}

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

void PutText(pugi::xml_node& e, const char* name, const std::string& value) {
    e.append_attribute(name) = XmlSafe(value).c_str();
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
