#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> p90Parts() {
    // clang-format off
    return partsOf("p90", {
        offered(microDot, "module_upper_b01"),
        offered(weaponLight, "module_lower_b01"),
        offered(lightModule, "module_lower_b02", "Light module TN", Colour::tan),
        {.id = "muzzle01", .name = "Suppressor", .kp = 80, .accuracy = 0.2,
         .en = "A slim suppressor for the small, fast round.\nIt hushes the report and hides the flash.",
         .ja = "小口径高速弾に合わせたスリムなサプレッサー。\n発射音を抑え、発射炎を隠す。"},
        {.id = "reciever_lower01", .name = "Shell TN", .colour = Colour::tan, .kp = 50, .stable = 0.2,
         .en = "The moulded shell and thumbhole grip in desert tan.",
         .ja = "サムホールグリップを含む外殻をタンカラーで成形。"},
        {.id = "stock03", .name = "Rubber butt pad", .kp = 25, .stable = 0.4,
         .en = "A thick rubber pad in place of the spacers.\nIt soaks up the kick, but its length is fixed.",
         .ja = "スペーサーの代わりに付ける厚いラバーパッド。\n反動を和らげるが、長さは変えられない。"},
        {.id = "pack01", .name = "Desert set", .colour = Colour::tan, .isNew = true,
         .members = {"reciever_lower01", "module_lower_b02"},
         .en = "Shell and light in matching desert tan.",
         .ja = "外殻とライトをタンカラーで揃えるセット。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
