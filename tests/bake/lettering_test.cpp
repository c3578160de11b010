#include <gmock/gmock.h>

#include <map>
#include <regex>

#include "bake/files.h"
#include "bake/picture/xml.h"

// What the drawings letter.
namespace kestan2::bake {
namespace {

namespace fs = std::filesystem;
using Ids = std::map<std::string, xmlNode*, std::less<>>;

// Whether the element's own transform turns what it draws over left for right.
bool mirrors(const xmlNode* element) {
    static const std::regex flip(R"(scale\(\s*-|matrix\(\s*-)");
    return std::regex_search(valueOf(xml::attributesOf(element), "transform"), flip);
}

// The first lettering that the element draws, itself or through what it uses, leaving out what within it is
// turned over again, which is looked at on its own.
std::string letteringOf(const xmlNode* element, const Ids& ids, int depth = 0) {
    if (xml::nameOf(element) == "text") {
        xmlChar* content = xmlNodeGetContent(element);
        std::string text = reinterpret_cast<const char*>(content);
        xmlFree(content);
        return text;
    }
    if (xml::nameOf(element) == "use") {
        const std::string href = valueOf(xml::attributesOf(element), "href");
        const auto used = href.starts_with('#') ? ids.find(std::string_view(href).substr(1)) : ids.end();
        return used == ids.end() || depth > 16 ? "" : letteringOf(used->second, ids, depth + 1);
    }
    for (const xmlNode* child : xml::childrenOf(element)) {
        if (mirrors(child)) continue;
        if (std::string found = letteringOf(child, ids, depth); !found.empty()) return found;
    }
    return "";
}

// A part shared between drawings faces left, and the drawing of a gun that faces right turns it over. Its
// lettering would then read backwards, as on a light that reads "ml 006", so such a gun draws the version of
// the part that letters it the right way round.
TEST(Lettering, IsNeverTurnedOverWithThePartThatBearsIt) {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(KESTAN2_SOURCES) / "art/guns")) {
        if (entry.path().extension() != ".svg") continue;
        const xml::Document document = xml::parse(readFile(entry.path()), entry.path());
        const std::vector<xmlNode*> elements = xml::treeOf(xmlDocGetRootElement(document.get()));
        Ids ids;
        for (xmlNode* element : elements) {
            if (std::string id = valueOf(xml::attributesOf(element), "id"); !id.empty()) ids[id] = element;
        }
        for (const xmlNode* element : elements) {
            if (!mirrors(element)) continue;
            const Attributes attributes = xml::attributesOf(element);
            EXPECT_EQ(letteringOf(element, ids), "")
                << entry.path().filename().string() << ": "
                << valueOf(attributes, "id").append(valueOf(attributes, "href"))
                << " turns over its lettering";
        }
    }
}

}  // namespace
}  // namespace kestan2::bake
