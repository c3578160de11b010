#include "bake/picture/drawing.h"

#include <fmt/format.h>

#include <cctype>
#include <set>
#include <sstream>

namespace kestan2::bake {
namespace {

// Whatever follows a '#'. Colours are among them, and simply name nothing.
std::vector<std::string> referencesIn(const std::string& markup) {
    const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
    std::vector<std::string> names;
    for (std::size_t at = markup.find('#'); at != std::string::npos; at = markup.find('#', at)) {
        const std::size_t start = ++at;
        while (inName(markup[at])) ++at;
        names.push_back(markup.substr(start, at - start));
    }
    return names;
}

Box viewOf(const Attributes& root) {
    std::string numbers = valueOf(root, "viewBox");
    if (numbers.empty()) numbers = fmt::format("0 0 {} {}", valueOf(root, "width"), valueOf(root, "height"));
    std::istringstream stream(numbers);
    Box view;
    stream >> view.x >> view.y >> view.width >> view.height;
    return view;
}

// What the root hands down to its children, such as a font or a fill.
std::string inheritedFrom(const Attributes& root) {
    std::string attributes;
    for (const auto& [name, value] : root) {
        if (name == "viewBox" || name == "width" || name == "height") continue;
        attributes += fmt::format(R"( {}="{}")", name, xml::escaped(value));
    }
    return attributes;
}

}  // namespace

Drawing::Drawing(const std::string& text, const std::filesystem::path& file, Layout layout) {
    const xml::Document document = xml::parse(text, file);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    root_ = xml::attributesOf(root);
    for (xmlNode* child : xml::childrenOf(root)) {
        const std::string tag(xml::nameOf(child));
        if (tag == "defs" || tag == "style") {
            keepDefinitions(child);
            continue;
        }
        elements_.push_back({tag, xml::attributesOf(child), markup_.size()});
        if (layout != Layout::whole) xml::removeAttribute(child, "display");
        if (layout == Layout::sheet) xml::removeAttribute(child, "transform");
        keep(child);
    }
}

void Drawing::keepDefinitions(xmlNode* element) {
    if (xml::nameOf(element) != "defs") return keep(element);
    for (xmlNode* child : xml::childrenOf(element)) keepDefinitions(child);
}

void Drawing::keep(xmlNode* element) {
    for (const xmlNode* node : xml::treeOf(element)) {
        if (xml::nameOf(node) == "style") styles_.push_back(markup_.size());
        if (!xmlHasProp(node, BAD_CAST "id")) continue;
        holderOfId_.try_emplace(valueOf(xml::attributesOf(node), "id"), markup_.size());
    }
    markup_.push_back(xml::markupOf(element));
}

int Drawing::density() const {
    return valueOf(root_, "data-density") == "1" ? 1 : 2;
}

Figure Drawing::figure() const {
    std::vector<std::size_t> all;
    for (const Element& element : elements_) all.push_back(element.index);
    return compose(all, "");
}

Figure Drawing::figure(const Element& element, const std::string& stylesheet) const {
    return compose({element.index}, stylesheet);
}

Figure Drawing::compose(const std::vector<std::size_t>& shown, const std::string& stylesheet) const {
    std::set<std::size_t> used;
    std::vector<const std::string*> unread{&stylesheet};
    const auto use = [&](std::size_t index) {
        if (used.insert(index).second) unread.push_back(&markup_[index]);
    };
    for (const std::size_t index : styles_) use(index);
    for (const std::size_t index : shown) use(index);
    while (!unread.empty()) {
        const std::string& markup = *unread.back();
        unread.pop_back();
        for (const std::string& id : referencesIn(markup)) {
            if (const auto holder = holderOfId_.find(id); holder != holderOfId_.end()) use(holder->second);
        }
    }

    for (const std::size_t index : shown) used.erase(index);
    std::string markup = fmt::format("<g{}><defs>", inheritedFrom(root_));
    for (const std::size_t index : used) markup += markup_[index];
    markup += fmt::format("<style>{}</style></defs>", xml::escaped(stylesheet));
    for (const std::size_t index : shown) markup += markup_[index];
    return {markup + "</g>", viewOf(root_)};
}

}  // namespace kestan2::bake
