#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <pugixml.hpp>

// The XML list files of the stores: written ASCII with numeric character references for every other
// character, read leniently (a malformed file gives what could be read before the fault).
namespace game::xml {

// A new document holding the declaration (naming the ASCII encoding) and the root element.
pugi::xml_node NewList(pugi::xml_document& doc, const char* rootName);
// The file text of the document: indented by two blanks, one element per line, ASCII only.
std::string Text(const pugi::xml_document& doc);
// Writes a list file's text; logs an error and returns false when it cannot be written.
bool WriteList(const std::string& text, const std::string& path);
// UTF-8 text with every character outside ASCII written as a numeric character reference.
std::string ToAscii(const std::string& utf8);
// UTF-8 text that an XML 1.0 file can hold: malformed or overlong sequences, surrogates, NUL and the other
// characters XML does not allow become U+FFFD.
std::string XmlSafe(const std::string& text);

// Reads a list file into doc. A parse error is logged and the part read before it is kept. False (nothing to
// read) when the file is missing, with the given warning, or when its first element is itself a record named
// recordName (such a file holds no list; null skips that test).
bool LoadList(pugi::xml_document& doc, const std::string& path, const char* recordName,
              const std::string& missingWarning);

// Every element of that name at any depth, in document order. The walk keeps no stack, so any depth is safe.
template <class F>
void ForEachElement(const pugi::xml_node& root, const char* name, F&& f) {
    pugi::xml_node n = root.first_child();
    while (n) {
        bool element = n.type() == pugi::node_element;
        if (element && std::strcmp(n.name(), name) == 0) f(n);
        if (element && n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != root && !n.next_sibling())
            n = n.parent();
        if (n == root) break;
        n = n.next_sibling();
    }
}

// Reads the attributes of one record; a missing or malformed number or flag is logged with where it stands
// (the list's name, followed by the record's number when one is given) and answered with the given default.
// The text where points to must outlive the record.
class Record {
  public:
    Record(pugi::xml_node node, std::string_view where, int number = 0)
        : node_(node), where_(where), number_(number) {}
    bool Has(const char* name) const { return Find(name); }
    std::string Text(const char* name) const { return Find(name).value(); }
    int32_t Int(const char* name, int32_t fallback) const;
    float Float(const char* name, float fallback) const;
    bool Bool(const char* name, bool fallback) const;

  private:
    // Starts after the attribute found last, so that reading in the written order finds each at once.
    pugi::xml_attribute Find(const char* name) const { return node_.attribute(name, hint_); }
    void Warn(const char* name, const std::string& fallback) const;
    pugi::xml_node node_;
    mutable pugi::xml_attribute hint_;
    std::string_view where_;
    int number_;
};

// Attribute writers in the file formats' number and flag forms.
void PutText(pugi::xml_node& e, const char* name, const std::string& value);
void PutInt(pugi::xml_node& e, const char* name, int32_t value);
void PutFloat(pugi::xml_node& e, const char* name, float value);
void PutBool(pugi::xml_node& e, const char* name, bool value);

}  // namespace game::xml
