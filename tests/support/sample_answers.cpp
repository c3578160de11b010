#include "support/sample_answers.h"

namespace kestan2 {

const std::vector<SampleAnswer>& sampleAnswers() {
    static const std::vector<SampleAnswer> answers{
        {"/api/version/", "150"},
        {"/api/repair/?", R"({"point": 900, "play_point": "2500",
            "buy": [{"gun_id": "", "item_id": "45acp", "buy_date": "2013/01/02 03:04:05"},
                    {"gun_id": "g17", "item_id": "g17_slide01", "buy_date": "2013/01/02 03:04:06"},
                    {"gun_id": "m4a1", "item_id": "m4a1_module_upper_b07", "buy_date": "2013/01/03 00:00:00"}],
            "ammo": [{"item_id": "919parabellum", "stock_ammo": 21}, {"item_id": "40gl", "stock_ammo": "1"}],
            "custom": [{"gun_id": "g17", "category": "slide", "item_id": "g17_slide01"},
                       {"gun_id": "m4a1", "category": "module_upper_b", "item_id": "m4a1_module_upper_b07"}],
            "daily_bonus": [{"y": "2013", "m": "1", "d": "2"}, {"y": 2013, "m": 1, "d": 3}],
            "unlock_gun": [{"gun_id": "ppk"}], "issue": {"win": 4, "lose": 3, "dis": 2, "draw": 1}})"},
        {"/api/invite/?", R"({"error": 0, "invite_key": "12345678"})"},
        {"/api/invite/add/", R"({"error": 0})"},
        {"/api/invite/point/", R"({"error": 0, "invite_user": 1})"},
        {"/api/promotion/", R"({"error": 0})"},
        {"/api/select_udp_server/", "lobby.test:5003"},
        {"/api/reward/", R"({"code": 1})"},
        {"/api/reward/chkapprove/", R"({"dls": [{"dlName": "ferngrove", "approved": 1, "gain": 0},
                                                {"dlName": "tilecharm", "approved": "0", "gain": "0"}]})"},
    };
    return answers;
}

}  // namespace kestan2
