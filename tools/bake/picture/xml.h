#pragma once

#include <libxml/tree.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kestan2::bake {

using Attributes = std::map<std::string, std::string, std::less<>>;

// The attribute's value, or "" if there is none.
std::string valueOf(const Attributes& attributes, std::string_view name);

namespace xml {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Parses the text and takes in what it includes, which is looked for beside `file`. Throws
// std::runtime_error with the place of the first fault.
Document parse(const std::string& text, const std::filesystem::path& file);

std::string_view nameOf(const xmlNode* element);
Attributes attributesOf(const xmlNode* element);
std::vector<xmlNode*> childrenOf(const xmlNode* element);
// The element itself and every element within it.
std::vector<xmlNode*> treeOf(xmlNode* element);

void setAttribute(xmlNode* element, const char* name, const std::string& value);
void removeAttribute(xmlNode* element, const char* name);

std::string markupOf(xmlNode* element);
std::string escaped(std::string_view text);

}  // namespace xml
}  // namespace kestan2::bake
