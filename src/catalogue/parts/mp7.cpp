#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> mp7Parts() {
    // clang-format off
    return partsOf("mp7", {
        offered(holographicSight, "module_upper_b01"),
        offered(microDot, "module_upper_b02"),
        offered(prismSight, "module_upper_b03"),
        offered(magnifier, "module_upper_c01"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2,
         .en = "A long suppressor for the small, fast round.\nIt hushes the report and hides the flash.",
         .ja = "小口径高速弾に合わせたロングサプレッサー。\n発射音を抑え、発射炎を隠す。"},
        {.id = "gl01", .name = "Compact launcher", .kp = 110, .stable = 0.2,
         .en = "A 40 mm launcher on a short frame under the nose.\nSlide the barrel forward to reload.",
         .ja = "銃口下に装着する小型の40mmランチャー。\n銃身を前にスライドさせて再装填する。"},
        {.id = "reciever_lower01", .name = "Frame TN", .colour = Colour::tan, .kp = 45, .stable = 0.2,
         .en = "The polymer frame and grip, moulded in desert tan.",
         .ja = "タンカラーで成形したポリマーフレームとグリップ。"},
        {.id = "stock01", .name = "Butt plate TN", .colour = Colour::tan, .kp = 25, .stable = 0.2,
         .en = "The butt plate of the sliding stock, in desert tan.\nTap it to pull the stock out or push it in.",
         .ja = "タンカラーのスライドストック用バットプレート。\nタップでストックを伸縮できる。"},
        {.id = "pack01", .name = "Desert set", .colour = Colour::tan, .isNew = true,
         .members = {"reciever_lower01", "stock01", "module_lower_b02"},
         .en = "Frame, butt plate and light in matching desert tan.",
         .ja = "フレーム、バットプレート、ライトをタンカラーで揃えるセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
