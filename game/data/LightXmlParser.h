#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/TextCharReader.h"
#include "game/data/XmlTreeNode.h"

namespace game::data {

// A small reader of the XML the library writes: a prolog of declarations and comments, then one root with
// elements, attributes in double quotes or apostrophes, texts, comments and processing instructions (both
// skipped). No entities, no CDATA. Texts are trimmed of white space at both ends; a text after a child
// element is added to its element's text. Errors are logged and give no tree.
class LightXmlParser {
  public:
    static constexpr int kMaxDepth = 512;  // open elements, and brackets nested in a declaration

    std::unique_ptr<XmlTreeNode> Parse(TextCharReader& reader);

  private:
    bool SkipProlog();  // false when the text cannot hold a root: logged, or nothing but white space
    void SkipDeclaration();
    std::string ReadTag(bool lessThanInText);
    std::string ReadText();
    std::unique_ptr<XmlTreeNode> OpenElement(std::string_view tag, bool& selfClosing);

    TextCharReader* reader_ = nullptr;
    std::vector<XmlTreeNode*> openElements_;
    XmlTreeNode* current_ = nullptr;
};

}  // namespace game::data
