#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "bake/picture/figure.h"
#include "bake/picture/xml.h"

namespace kestan2::bake {

// An SVG file taken apart, so that any of its top-level elements can be had alone with just the definitions
// that it uses. Such a figure is quick to render, and unchanged by edits to the rest of the file.
class Drawing {
public:
    struct Element {
        std::string tag;
        Attributes attributes;
        // Its place among all the markup that the drawing keeps.
        std::size_t index;
    };

    enum class Layout {
        // The elements make one picture.
        whole,
        // Each is a picture of its own, so `display` only says what a viewer of the file is shown.
        layers,
        // As layers, and `transform` only places each on the sheet.
        sheet,
    };

    // Throws std::runtime_error. `file` is where the text came from.
    Drawing(const std::string& text, const std::filesystem::path& file, Layout layout);

    // The top-level elements, without definitions and styles.
    const std::vector<Element>& elements() const { return elements_; }
    // Pixels to a content unit.
    int density() const;

    Figure figure() const;
    Figure figure(const Element& element, const std::string& stylesheet = "") const;

private:
    void keep(xmlNode* element);
    void keepDefinitions(xmlNode* element);
    Figure compose(const std::vector<std::size_t>& shown, const std::string& stylesheet) const;

    Attributes root_;
    std::vector<std::string> markup_;
    std::vector<Element> elements_;
    std::vector<std::size_t> styles_;
    std::unordered_map<std::string, std::size_t> holderOfId_;
};

}  // namespace kestan2::bake
