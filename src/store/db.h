#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/guns.h"
#include "catalogue/pricing.h"
#include "engine/calendar.h"
#include "store/rows.h"
#include "store/stock.h"
#include "store/token_vault.h"

namespace kestan2 {

class Connection;

// The store cannot be opened or is damaged. The message is one line and names the file.
class StoreError : public std::runtime_error {
public:
    enum class Cause {
        damaged,
        // Another program has the file locked, and has kept it so for longer than the store waits.
        inUse,
        // The file or its directory cannot be written.
        readOnly,
        full,
        // What stands there, or beside it where SQLite keeps its own files, is a link, a folder or no plain
        // file.
        link,
        folder,
        notAFile,
        other,
    };

    explicit StoreError(const std::string& message, Cause cause = Cause::other,
                        std::filesystem::path file = {}, std::string reason = {})
        : std::runtime_error(message), cause_(cause), file_(std::move(file)), reason_(std::move(reason)) {}

    Cause cause() const { return cause_; }
    // The store, or the file beside it that is at fault.
    const std::filesystem::path& file() const { return file_; }
    // What went wrong, without the file.
    const std::string& reason() const { return reason_; }

private:
    Cause cause_;
    std::filesystem::path file_;
    std::string reason_;
};

struct DbOptions {
    Language deviceLanguage = Language::en;  // The language setting of a first start.
    bool main_get_new_updata = false;        // Forget which expansions have been downloaded.
    // Asked before each write: whether this copy still has the store to itself. Once it says no, the store
    // writes nothing more, not even as it closes, and every write fails. None where nothing else can write.
    std::function<bool()> holdsSaves;
};

// The one owner of all that outlives a run: "kestan2.db" in the documents directory.
//
// Each operation is atomic, and on the disk when it returns. One that fails is logged and changes nothing; a
// lookup that fails finds nothing. A caller that must know wraps its work in `transaction`.
class Db {
public:
    // Creates whatever tables and first rows are missing. Throws StoreError, leaving the directory as it was:
    // a store that another program holds is waited for a few seconds first. The calendar must outlive the
    // store.
    Db(const std::filesystem::path& documents, const Calendar& calendar, const DbOptions& options = {});
    ~Db();

    static std::filesystem::path fileIn(const std::filesystem::path& documents) {
        return documents / "kestan2.db";
    }

    // Keeps all that `work` writes and gives true, or, if any statement fails, none of it. A nested
    // transaction is part of the outermost one: it fails with it, and makes it fail.
    [[nodiscard]] bool transaction(const std::function<void()>& work);
    void close();

    // The local time as purchases are dated: "2013/04/05 09:03:07".
    std::string dateText() const;

    // Purchases and gifts. Lists are newest first, but that of `getItemId` is oldest first.
    std::vector<BuyHistoryRow> getItem() const;
    std::vector<BuyHistoryRow> getItemAmmo() const;
    std::vector<BuyHistoryRow> getItemNotAmmo(std::string_view gunId) const;
    // The filters are the ids of the parts window's buttons, such as "cst_ct_grip" and "cst_cr_all".
    std::vector<BuyHistoryRow> getItemNotAmmoSort(std::string_view gunId, std::string_view categoryFilter,
                                                  std::string_view colourFilter) const;
    std::vector<BuyHistoryRow> getItemId(std::string_view itemId) const;
    bool isOwned(std::string_view itemId) const;
    // `isOwned` for the catalogue's price rules.
    IsOwned ownership() const;
    void addHistory(std::string_view gunId, std::string_view itemId, bool ammo, std::string_view date);

    std::optional<int> getItemLevel(std::string_view itemId) const;
    void setItemLevel(std::string_view gunId, std::string_view itemId, int level);

    // Ammunition. The list is that of the ammunition panel.
    std::vector<AmmoRow> getAmmo() const;
    // Rounds, or `unlimitedStock`; 0 for an unknown ammunition.
    int getStockAmmo(std::string_view itemId) const;
    // Rounds, or `heldUnlimitedStock`.
    int getHeldAmmo(std::string_view itemId) const;
    // Leaves an unlimited ammunition alone, so a held count can always be stored back.
    void setAmmo(std::string_view itemId, int count);
    void useAmmo(std::string_view itemId);
    void addAmmo(std::string_view itemId, int count);

    // Fitted parts. Fitting replaces the category's part, and puts the new one in its default place.
    void addCustom(std::string_view gunId, std::string_view category, std::string_view itemId);
    void removeCustom(std::string_view gunId, std::string_view category);
    void removeCustomAll(std::string_view gunId);
    std::vector<CustomRow> selectCustom(std::string_view gunId) const;
    // The item ids of `selectCustom`, as `specRatings` takes them.
    std::vector<std::string> fittedItemIds(std::string_view gunId) const;
    void updateCustomPosition(std::string_view gunId, std::string_view category, double cx, double cy);

    // Memory slots, 1 to 5.
    std::set<int> getCustomeMemoryAll(std::string_view gunId) const;
    std::map<std::string, EquippedPart> getCustomeMemory(std::string_view gunId, int slot) const;
    void resetCustomeMemory(std::string_view gunId, int slot);
    void saveCustomeMemory(std::string_view gunId, int slot, std::string_view category,
                           std::string_view itemId);

    // Settings. The old ones are those of a store from before the music setting.
    std::optional<ConfigRow> getConfigOld() const;
    ConfigRow getConfig() const;
    // Stores the pair, despite its name.
    void getConfigTwitterToken(std::string_view token, std::string_view tokenSecret);
    void setConfigInfoId(int infoId);
    void setConfigStartingCount();
    void setConfigRepaire(RepairFlag flag);
    void setConfigSmoke(bool on);
    void setConfigVibrate(bool on);
    void setConfigSound(bool on);
    void setConfigBgm(bool on);
    void setConfigLang(Language lang);

    // Balances: a point is a KP, a play point a PP.
    BalanceRow getPoint() const;
    BalanceRow getPlayPoint() const;
    void setPoint(int balance);
    void setPlayPoint(int balance);
    void addPoint(int amount);
    void addPlayPoint(int amount);

    // Daily awards; an empty gun id stands for no gun. `getPlayPointDate` is true while today's is unpaid.
    bool getPlayPointDate(std::string_view gunId, AwardOccasion timing) const;
    void addPlayPointDate(std::string_view gunId, AwardOccasion timing);
    // How many days in a row have had an award, or 0 while today has had none.
    int getPlayPointDaily() const;

    // Login days. Both `getPlayDateCount` and `getPlayDate` count them.
    std::optional<PlayDateRow> getPlayDateNow() const;
    bool hasPlayDate(const DateRecord& date) const;
    int getPlayDateCount() const;
    int getPlayDate() const;
    // Records today, once.
    DateRecord addPlayDate();
    void setPlayDate(int y, int m, int d);

    void setUnlockGun(std::string_view gunId);
    bool selectUnlockGun(std::string_view gunId) const;
    // Locked in the catalogue, and not unlocked since.
    bool isLocked(const GunRecord& gun) const;

    std::optional<ProfileRow> getProfile() const;
    void setProfile(std::string_view nickname, std::string_view sex, std::string_view nationality);
    void deleteProfile();

    IssueRow getIssue() const;
    void setIssue(MatchOutcome kind);
    void setAllIssue(int win, int lose, int dis, int draw);

    std::optional<InviteRow> getInvite() const;
    void setInvite(std::string_view inviteKey);

    bool getTutorial() const;
    void doneTutorial();

    // Downloaded expansions.
    bool getUpdater(int version) const;
    void doneUpdater(int version);
    std::optional<int> getNowUpdater() const;

    // Install rewards of promoted products that this store has paid. Paying one records it in the same
    // transaction as the points, so that it is paid once, whatever the reward API heard of it.
    bool getInstallReward(std::string_view productId) const;
    void setInstallReward(std::string_view productId);

    // Whether the device identifier has been stored.
    bool getUdid() const;
    void setUdid(std::string_view deviceId);

private:
    void initial(Language deviceLanguage);
    void initialAmmo();
    void initialConfig(Language deviceLanguage);
    void initialBalance(std::string_view table);
    void unlimitedAmmo();
    void initialIssue();

    std::int64_t now() const { return calendar_.secondsSinceEpoch(); }

    const Calendar& calendar_;
    TokenVault vault_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace kestan2
