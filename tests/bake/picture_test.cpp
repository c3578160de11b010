#include <gmock/gmock.h>

#include "bake/picture/gun_drawing.h"
#include "bake/picture/image_file.h"
#include "bake/picture/picture_jobs.h"
#include "bake/picture/placeholders.h"
#include "bake/workshop.h"

namespace kestan2::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string svg(const std::string& viewBox, const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude" viewBox=")" +
           viewBox + "\">" + body + "</svg>";
}

std::vector<std::string> idsOf(const Assembly& assembly) {
    std::vector<std::string> ids;
    for (const Layer* layer : assembly) ids.push_back(layer->id);
    return ids;
}

class Pictures : public Workshop {
protected:
    Pictures() {
        write("art/backdrops/thumbnail.svg", svg("0 0 28 16", ""));
        write("art/backdrops/shop.svg", svg("0 0 28 28", ""));
        write("art/finishes/red.css", ".metal { fill: #f00 !important }");
        shareBlockOfWidth("30");
        write("art/guns/p.svg", svg("-100 -50 400 200", R"(<xi:include href="shared/blocks.svg"/>
            <g id="shadow"><rect width="90" height="90"/></g>
            <g id="slide"><use href="#block" x="-20" y="7"/></g>
            <g id="p_slide01" data-slot="slide" data-finish="red" display="none"><use href="#slide"/></g>
            <g id="muzzle"/>
            <g id="trigger"><circle r="4"/></g>
            <g id="p_trigger01" data-slot="trigger" display="none"><circle r="5"/></g>
            <g id="trigger_on" display="none"><circle r="6"/></g>
            <g id="p_trigger01_on" data-slot="trigger_on" display="none"><circle r="7"/></g>
            <g id="p_pack01" data-members="p_slide01 p_trigger01"/>
            <g id="p_slide01_rail" data-slot="slide" display="none"><circle r="3"/></g>)"));
    }

    void shareBlockOfWidth(const std::string& width) const {
        write("art/guns/shared/blocks.svg", R"(<defs xmlns="http://www.w3.org/2000/svg">
            <style>.metal { fill: #00f }</style><rect id="block" class="metal" height="10" width=")" +
                                                width + "\"/></defs>");
    }

    RunReport bake(const std::string& only) const { return run(pictureJobs(sources, assets), only); }

    std::uint32_t firstPixelOf(const std::string& path) const {
        return *reinterpret_cast<std::uint32_t*>(
            cairo_image_surface_get_data(loadPng(assets / path).surface()));
    }
};

TEST_F(Pictures, LayersAreCutToTheirInkPlacedAndFinished) {
    ASSERT_THAT(bake("guns_images").errors, ElementsAre());
    EXPECT_EQ(loadPng(assets / "guns_images/p/slide.png").box(), (Box{-40, 14, 60, 20}));
    EXPECT_EQ(loadPng(assets / "guns_images/p/trigger_on.png").box(), (Box{-12, -12, 24, 24}));
    EXPECT_EQ(loadPng(assets / "guns_images/p/muzzle.png").box(), (Box{0, 0, 1, 1}));
    EXPECT_EQ(firstPixelOf("guns_images/p/slide.png"), 0xff0000ff);
    EXPECT_EQ(firstPixelOf("guns_images/p/items/p_slide01.png"), 0xffff0000);
    EXPECT_EQ(filesUnder(assets / "guns_images", ".jpg").size(), 1 + 3 * 2);
}

TEST_F(Pictures, AChangedDefinitionRedoesJustThePicturesThatShowIt) {
    bake("guns_images");
    shareBlockOfWidth("31");
    // The slide, its item, the thumbnail, and the shop pictures of the item and of the set.
    EXPECT_EQ(bake("guns_images").baked, 5);
}

TEST_F(Pictures, PortraitsLeaveOutLightingAndHiddenLooks) {
    const GunDrawing gun(sources / "art/guns/p.svg", sources / "art/finishes");
    EXPECT_THAT(idsOf(gun.wearing({})), ElementsAre("slide", "muzzle", "trigger"));
    EXPECT_THAT(idsOf(gun.wearing(gun.sets()[0].members)), ElementsAre("p_slide01", "muzzle", "p_trigger01"));
    EXPECT_THAT(idsOf(gun.alone(gun.layers()[5])), ElementsAre("p_trigger01"));
    // The slide item's look for another fitting takes its place there, and is no further piece of it.
    EXPECT_THAT(idsOf(gun.alone(gun.layers()[2])), ElementsAre("p_slide01"));
}

TEST_F(Pictures, ATableRowGivesBothLanguagesAndLongLetteringShrinks) {
    write("art/templates/label.svg", svg("0 0 {{width}} {{height}}",
                                         R"(<text x="{{width / 2}}" y="20" text-anchor="middle" font-size="20"
              data-fit="{{width - 20}}">{{label}}</text>)"));
    write("art/tables/t.json", R"([{"path": "sign{_jp}.png", "template": "label", "size": [100, 30],
        "values": {"label": {"en": "HIGH & MUCH TOO LONG", "ja": "I"}}}])");
    ASSERT_THAT(bake("sign").errors, ElementsAre());
    const Box english = loadPng(assets / "sign.png").ink();
    EXPECT_NEAR(english.x, 20, 4);
    EXPECT_NEAR(english.width, 160, 6);
    EXPECT_LT(loadPng(assets / "sign_jp.png").ink().width, 20);
}

TEST_F(Pictures, ABrokenSourceIsNamedWithItsLine) {
    write("art/pictures/torn.png.svg", "<svg>\n<g></svg>");
    EXPECT_THAT(bake("torn").errors, ElementsAre(HasSubstr("torn.png.svg:2:")));
}

TEST(Placeholders, GiveValuesDefaultsAndArithmetic) {
    const Values values{{"width", "90"}, {"label", "A<B"}};
    EXPECT_EQ(fillPlaceholders("{{label}} {{width|1}} {{cut|8}} {{(width - cut) / -4 + 2 * 0.5}}", values),
              "A&lt;B 90 8 -19.5");
    for (const char* faulty : {"{{height}}", "{{label + 1}}", "{{(width}}", "{{width 2}}", "{{width"}) {
        EXPECT_THROW(fillPlaceholders(faulty, values), std::runtime_error) << faulty;
    }
}

}  // namespace
}  // namespace kestan2::bake
