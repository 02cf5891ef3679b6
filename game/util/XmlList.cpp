#include "game/util/XmlList.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <vector>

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

// Plain text needs no decoding: printable ASCII, tab and line breaks.
bool IsPlainByte(unsigned char c) {
    return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r';
}

constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;

uint64_t Word(std::string_view text, size_t i) {
    uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    return w;
}

// The end of the run of plain bytes from i on. Eight bytes at a time: a word with no byte below 0x20, none at
// 0x7F and none above is plain at once; only a word with a suspect byte is looked at byte by byte.
size_t PlainRun(std::string_view text, size_t i) {
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t w = Word(text, i), del = w ^ (0x7F * kOnes);
        if ((w | (w - 0x20 * kOnes) | (del - kOnes)) & kHigh) break;
    }
    while (i < text.size() && IsPlainByte(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

// The end of the run of ASCII bytes from i on.
size_t AsciiRun(std::string_view text, size_t i) {
    while (i + 8 <= text.size() && !(Word(text, i) & kHigh))
        i += 8;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

bool IsPlain(std::string_view text) {
    return PlainRun(text, 0) == text.size();
}

// XmlSafe of a text that is not plain.
std::string Replaced(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t run = PlainRun(text, i);
        out.append(text, i, run - i);
        if (run == text.size()) break;
        i = run;
        uint32_t c = NextCharacter(text, i);
        AppendUtf8(out, AllowedInXml(c) ? c : kReplacement);
    }
    return out;
}

// Collects the document's text in blocks of a fixed size, so that a long text is copied once, into a string
// of its final length, rather than into ever larger ones; remembers whether any byte lies outside ASCII.
class BlockWriter : public pugi::xml_writer {
  public:
    void write(const void* data, size_t size) override {
        auto bytes = static_cast<const char*>(data);
        unsigned char bits = 0;
        for (size_t k = 0; k < size; ++k)
            bits |= static_cast<unsigned char>(bytes[k]);
        high_ |= bits;
        while (size > 0) {
            if (blocks_.empty() || blocks_.back().size() == kBlock) {
                blocks_.emplace_back();
                blocks_.back().reserve(kBlock);
            }
            std::string& b = blocks_.back();
            size_t n = std::min(size, kBlock - b.size());
            b.append(bytes, n);
            bytes += n, size -= n;
        }
    }
    bool ascii() const { return high_ < 0x80; }
    std::string Take() {
        if (blocks_.size() == 1) return std::move(blocks_[0]);
        size_t length = 0;
        for (const std::string& b : blocks_)
            length += b.size();
        std::string text;
        text.reserve(length);
        for (const std::string& b : blocks_)
            text += b;
        return text;
    }

  private:
    static constexpr size_t kBlock = 64 * 1024;
    std::vector<std::string> blocks_;
    unsigned char high_ = 0;  // the bits of every byte written
};

// Number and flag texts are plain ASCII.
void PutPlain(pugi::xml_node& e, const char* name, const std::string& value) {
    e.append_attribute(name).set_value(value.c_str(), value.size());
}

}  // namespace

std::string XmlSafe(const std::string& text) {
    return IsPlain(text) ? text : Replaced(text);
}

std::string ToAscii(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        size_t run = AsciiRun(utf8, i);
        out.append(utf8, i, run - i);
        if (run == utf8.size()) break;
        i = run;
        uint32_t c = NextCharacter(utf8, i);
        char ref[16] = "&#";
        char* end = std::to_chars(ref + 2, ref + sizeof ref - 1, AllowedInXml(c) ? c : kReplacement).ptr;
        *end++ = ';';
        out.append(ref, end);
    }
    return out;
}

std::string Text(const pugi::xml_document& doc) {
    BlockWriter writer;
    doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string text = writer.Take();
    if (writer.ascii()) return text;
    return ToAscii(text);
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
    std::string where(where_);
    if (number_) {
        where += ' ';
        where += std::to_string(number_);
    }
    engine::Log::Warning(where + " has no valid \"" + name + "\" (\"" + Find(name).value() + "\"), using " +
                         fallback);
}

int32_t Record::Int(const char* name, int32_t fallback) const {
    if (auto v = text::ParseInt(Find(name).value())) return *v;
    Warn(name, text::FormatInt(fallback));
    return fallback;
}

float Record::Float(const char* name, float fallback) const {
    if (auto v = text::ParseFloat(Find(name).value())) return *v;
    Warn(name, text::FormatFloat(fallback));
    return fallback;
}

bool Record::Bool(const char* name, bool fallback) const {
    if (auto v = text::ParseBool(Find(name).value())) return *v;
    Warn(name, text::FormatBool(fallback));
    return fallback;
}

void PutText(pugi::xml_node& e, const char* name, const std::string& value) {
    pugi::xml_attribute a = e.append_attribute(name);
    if (IsPlain(value))
        a.set_value(value.c_str(), value.size());
    else
        a.set_value(Replaced(value).c_str());
}

void PutInt(pugi::xml_node& e, const char* name, int32_t value) {
    PutPlain(e, name, text::FormatInt(value));
}
void PutFloat(pugi::xml_node& e, const char* name, float value) {
    PutPlain(e, name, text::FormatFloat(value));
}
void PutBool(pugi::xml_node& e, const char* name, bool value) {
    PutPlain(e, name, text::FormatBool(value));
}

}  // namespace game::xml
