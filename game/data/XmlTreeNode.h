#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::data {

// An XML element: tag, attributes in insertion order, one text and child elements. It writes itself with
// the text right after the opening tag, where the parser reads it, and never self-closing. Texts are
// written as held (no entities): a text holding '<', an attribute value holding '<', '>' or both quotes, and
// a tag or attribute name that is empty or holds white space, '<', '>', '/', '=' or a quote raise a
// DataError when written.
class XmlTreeNode {
  public:
    explicit XmlTreeNode(std::string tag) : tag(std::move(tag)) {}

    // Takes the child, sets its parent and returns it.
    XmlTreeNode& AddChild(std::unique_ptr<XmlTreeNode> child);
    // Replaces the value of a present name in its place, else appends.
    void SetAttribute(const std::string& name, std::string value);
    const std::string* FindAttribute(const std::string& name) const;
    // The first child with that tag, or null.
    XmlTreeNode* FindChild(const std::string& tag) const;
    // Indented: each level two more blanks, each element on its own line.
    std::string Serialize(bool indent, int depth = 0) const;

    XmlTreeNode* parent = nullptr;  // not owned
    std::string tag;
    std::vector<std::unique_ptr<XmlTreeNode>> children;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;

  private:
    void WriteTo(std::string& out, bool indent, int depth) const;
};

}  // namespace game::data
