#include "catalogue/parts/long_gun_accessories.h"
#include "catalogue/parts/parts.h"

namespace kestan2::items {

std::vector<ItemRecord> augParts() {
    // clang-format off
    return partsOf("aug", {
        {.id = "reciever_upper01", .name = "Rail receiver", .kp = 60, .accuracy = 0.2, .replacesFixedOptic = true,
         .en = "A receiver with a long rail in place of the scope.\nAny sight will sit on it.",
         .ja = "スコープの代わりにロングレールを備えたレシーバー。\nどんなサイトも載せられる。"},
        offered(microDot, "module_upper_b01"),
        offered(holographicSight, "module_upper_b02"),
        offered(suppressor, "muzzle01"),
        {.id = "gl01", .name = "Launcher", .kp = 110, .stable = 0.2,
         .en = "A 40 mm launcher that clamps to the barrel in place of the foregrip.\nSlide the barrel forward to reload.",
         .ja = "フォアグリップの代わりに銃身へ装着する40mmランチャー。\n銃身を前にスライドさせて再装填する。"},
        {.id = "magazine01", .name = "Magazine SM", .kp = 25, .stable = 0.2,
         .en = "A magazine of smoked clear polymer.\nThe rounds still show through it.",
         .ja = "スモークがかった透明ポリマー製マガジン。\n残弾は外から見える。"},
        {.id = "reciever_lower01", .name = "Stock OD", .colour = Colour::olive, .kp = 45, .stable = 0.2,
         .en = "The stock in its first olive green.",
         .ja = "初期型と同じオリーブドラブのストック。"},
        {.id = "reciever_lower02", .name = "Stock TN", .colour = Colour::tan, .kp = 45, .stable = 0.2,
         .en = "The stock, moulded in desert tan.",
         .ja = "タンカラーで成形されたストック。"},
    });
    // clang-format on
}

}  // namespace kestan2::items
