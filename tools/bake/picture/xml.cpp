#include "bake/picture/xml.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <libxml/xinclude.h>

#include <stdexcept>

namespace kestan2::bake {

std::string valueOf(const Attributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

namespace xml {
namespace {

const char* chars(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

void collect(xmlNode* element, std::vector<xmlNode*>& tree) {
    tree.push_back(element);
    for (xmlNode* child : childrenOf(element)) collect(child, tree);
}

}  // namespace

Document parse(const std::string& text, const std::filesystem::path& file) {
    std::string fault;
    // The handler belongs to the calling thread. The type of its second argument differs between releases.
    xmlSetStructuredErrorFunc(&fault, [](void* context, auto error) {
        auto& first = *static_cast<std::string*>(context);
        if (!first.empty() || error->level < XML_ERR_ERROR) return;
        first = fmt::format("{}:{}: {}", error->file ? error->file : "", error->line, error->message);
        if (first.ends_with('\n')) first.pop_back();
    });
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOXINCNODE | XML_PARSE_NOBASEFIX;
    Document document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), file.c_str(), "UTF-8", options),
        xmlFreeDoc);
    const bool whole = document && xmlXIncludeProcessFlags(document.get(), options) >= 0;
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!whole) throw std::runtime_error(fault.empty() ? file.string() + " is not XML" : fault);
    return document;
}

std::string_view nameOf(const xmlNode* element) {
    return chars(element->name);
}

Attributes attributesOf(const xmlNode* element) {
    Attributes attributes;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        if (attribute->ns || !attribute->children || !attribute->children->content) continue;
        attributes[chars(attribute->name)] = chars(attribute->children->content);
    }
    return attributes;
}

std::vector<xmlNode*> childrenOf(const xmlNode* element) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = element->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) children.push_back(child);
    }
    return children;
}

std::vector<xmlNode*> treeOf(xmlNode* element) {
    std::vector<xmlNode*> tree;
    collect(element, tree);
    return tree;
}

void setAttribute(xmlNode* element, const char* name, const std::string& value) {
    xmlSetProp(element, BAD_CAST name, BAD_CAST value.c_str());
}

void removeAttribute(xmlNode* element, const char* name) {
    xmlUnsetProp(element, BAD_CAST name);
}

std::string markupOf(xmlNode* element) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
    return chars(xmlBufferContent(buffer.get()));
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '"': result += "&quot;"; break;
        default: result += c;
        }
    }
    return result;
}

}  // namespace xml
}  // namespace kestan2::bake
