#include "catalogue/infos.h"

namespace kestan2::infos {

const std::vector<InfoRecord>& getInfos() {
    static const std::vector<InfoRecord> table = {
        {23, "2013/4/5", "The ACR has joined the rifles.\n", "ライフルに ACR を追加しました。"},
        {22, "2013/3/22", "Online matches are open at the range.\n", "オンライン対戦が始まりました。"},
        {21, "2013/3/8", "Shoot well at the range to unlock guns.\n",
         "レンジの成績で銃がアンロックされます。"},
        {20, "2013/2/22", "The shooting range is open.\n", "シューティングレンジがオープンしました。"},
        {19, "2013/2/8", "Added the SCAR-L.\n", "SCAR-L を追加しました。"},
        {18, "2013/1/25", "Play every day for a daily bonus.\n", "デイリーボーナスが始まりました。"},
        {17, "2013/1/11", "Added the HK416.\n", "HK416 を追加しました。"},
        {16, "2012/12/28", "Keep five set-ups per gun in custom memory.\n",
         "カスタムを銃ごとに5つ保存できます。"},
        {15, "2012/12/21", "Added 40mm grenade launchers.\n", "グレネードランチャーを追加しました。"},
        {14, "2012/12/14", "Rail modules can now be moved.\n",
         "レール上のパーツを動かせるようになりました。"},
        {13, "2012/12/07", "Added the M16A4.\n", "M16A4 を追加しました。"},
        {12, "2012/11/22", "The first rifle is here: the M4A1.\n", "初のライフル、M4A1 を追加しました。"},
        {11, "2012/11/09", "Compare guns with the SPEC button.\n", "SPEC ボタンで銃の性能を確認できます。"},
        {10, "2012/11/02", "Added the Desert Eagle and the Derringer.\n",
         "デザートイーグルとデリンジャーを追加しました。"},
        {9, "2012/10/19", "Unlimited ammunition is in the shop.\n", "ショップに無制限の弾薬を追加しました。"},
        {8, "2012/10/12", "Added the USP and the PPK.\n", "USP と PPK を追加しました。"},
        {7, "2012/10/05", "Earn PP by playing and spend it on parts.\n",
         "遊んで貯めた PP でパーツを購入できます。"},
        {6, "2012/09/21", "Added the Five-seveN and the Hi-Power.\n",
         "Five-seveN とハイパワーを追加しました。"},
        {5, "2012/09/14", "Suppressors are in the shop.\n", "ショップにサプレッサーを追加しました。"},
        {4, "2012/09/07", "Added the G17, the G18C and the G26.\n", "G17、G18C、G26 を追加しました。"},
        {3, "2012/08/31", "The help guide points at the next step.\n", "ヘルプが次の操作を案内します。"},
        {2, "2012/08/22", "Added the M93R and the Px4 Storm.\n", "M93R と Px4 Storm を追加しました。"},
        {1, "2012/08/15", "Welcome to KESTAN2!\n", "KESTAN2 へようこそ！"},
    };
    return table;
}

const InfoRecord& getNewInfo() {
    return getInfos().front();
}

}  // namespace kestan2::infos
