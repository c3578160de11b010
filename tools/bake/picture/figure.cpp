#include "bake/picture/figure.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "bake/digest.h"
#include "bake/picture/xml.h"

namespace kestan2::bake {
namespace {

// Raise this when a change to the baker alters its pictures.
constexpr int revision = 2;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void fail(GError* error) {
    const std::string message = error ? error->message : "cannot render";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Handle load(const std::string& svg) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    if (!handle) fail(error);
    return handle;
}

// A document that shows one region. The inner element keeps percentages relative to the whole view.
std::string documentOf(const Figure& figure, const Box& region) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(viewBox="{} {} {} {}"><svg width="{}" height="{}" overflow="visible">{}</svg></svg>)",
        region.x, region.y, region.width, region.height, figure.view.width, figure.view.height,
        figure.markup);
}

double widthOf(const std::string& id, RsvgHandle* handle) {
    GError* error = nullptr;
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    if (!rsvg_handle_get_geometry_for_element(handle, ("#" + id).c_str(), &ink, &logical, &error)) {
        fail(error);
    }
    return logical.width;
}

std::string withLetteringFitted(const std::string& svg) {
    if (svg.find("data-fit") == std::string::npos) return svg;
    const xml::Document document = xml::parse(svg, "lettering");
    xmlNode* root = xmlDocGetRootElement(document.get());
    std::vector<xmlNode*> texts;
    for (xmlNode* element : xml::treeOf(root)) {
        const Attributes attributes = xml::attributesOf(element);
        if (!attributes.contains("data-fit")) continue;
        if (!attributes.contains("id")) xml::setAttribute(element, "id", fmt::format("fit-{}", texts.size()));
        texts.push_back(element);
    }
    const Handle unfitted = load(xml::markupOf(root));
    for (xmlNode* text : texts) {
        const Attributes attributes = xml::attributesOf(text);
        const auto number = [&](const char* name) { return std::atof(valueOf(attributes, name).c_str()); };
        const double width = widthOf(valueOf(attributes, "id"), unfitted.get());
        if (width <= number("data-fit")) continue;
        const double scale = number("data-fit") / width;
        xml::setAttribute(text, "transform",
                          fmt::format("{} translate({} {}) scale({})", valueOf(attributes, "transform"),
                                      number("x") * (1 - scale), number("y") * (1 - scale), scale));
    }
    return xml::markupOf(root);
}

// Fills the image with the region.
Image renderRegion(const Figure& figure, const Box& region, const Box& pixels) {
    if (figure.view.empty()) throw std::runtime_error("the drawing needs a viewBox of whole numbers");
    Image image(pixels);
    const Pen pen(cairo_create(image.surface()), cairo_destroy);
    const Handle handle = load(withLetteringFitted(documentOf(figure, region)));
    const RsvgRectangle viewport{0, 0, double(pixels.width), double(pixels.height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) fail(error);
    return image;
}

// Every filter and mask costs as much as the surface is large, so a coarse sketch first finds the ink.
Box regionOfInk(const Figure& figure) {
    constexpr int unitsPerPixel = 4;
    // Room for ink too faint to show in the sketch, and for shapes that are blurred in from outside.
    constexpr int margin = 12;
    const Box& view = figure.view;
    const Box pixels{0, 0, view.width / unitsPerPixel + 1, view.height / unitsPerPixel + 1};
    const Box sketched{view.x, view.y, pixels.width * unitsPerPixel, pixels.height * unitsPerPixel};
    const Box ink = renderRegion(figure, sketched, pixels).ink();
    if (ink.empty()) return {};
    const int left = std::max(ink.x * unitsPerPixel - margin, 0);
    const int top = std::max(ink.y * unitsPerPixel - margin, 0);
    const int right = std::min((ink.x + ink.width) * unitsPerPixel + margin, view.width);
    const int bottom = std::min((ink.y + ink.height) * unitsPerPixel + margin, view.height);
    return {view.x + left, view.y + top, right - left, bottom - top};
}

}  // namespace

std::string Figure::fingerprint() const {
    return fmt::format("{} {} {} {} {} {};", revision, view.x, view.y, view.width, view.height,
                       digest(markup));
}

Image Figure::render(int scale) const {
    return renderRegion(*this, view, {0, 0, view.width * scale, view.height * scale});
}

Image Figure::renderBox(const Box& region, int scale) const {
    return renderRegion(*this, region,
                        {region.x * scale, region.y * scale, region.width * scale, region.height * scale});
}

Image Figure::renderInk(int scale) const {
    const Box region = regionOfInk(*this);
    if (region.empty()) return Image(Box{});
    const Image image = renderRegion(
        *this, region, {region.x * scale, region.y * scale, region.width * scale, region.height * scale});
    return image.cropped(image.ink());
}

}  // namespace kestan2::bake
