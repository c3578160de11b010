#include "platform/native_module.h"

#include <optional>
#include <set>

#include "platform/expansion_copy.h"

namespace kestan2 {
namespace {

using platform::ExpansionCopy;

struct Message {
    const char* en;
    const char* ja;
};

struct Job {
    ExpansionCopy::Pass pass;
    const char* eventType;
    Message working;
    Message failed;
};

constexpr Job downloading{ExpansionCopy::Pass::copy,
                          "DOWNLOAD",
                          {"Downloading the gun images", "銃の画像をダウンロードしています"},
                          {"Download failed. Check the free space and start again.",
                           "失敗しました。空き容量を確認して再起動して下さい"}};
constexpr Job verifying{
    ExpansionCopy::Pass::verify,
    "VERIFY",
    {"Verifying the download", "データを検証しています"},
    {"The download is damaged. Please start again.", "データが壊れています。再起動して下さい"}};

class DesktopModule final : public NativeModule {
public:
    DesktopModule(Audio& audio, std::filesystem::path resources, bool japanese)
        : audio_(audio), resources_(std::move(resources)), japanese_(japanese) {}

    void init(Scope scope, std::function<void(const DownloadEvent&)> listener) override {
        scope_ = std::move(scope);
        listener_ = scope_.guard(std::move(listener));
    }

    // The resources hold one expansion, that of this build, and it is measured rather than taken on trust.
    void download(int, bool, long long, const std::filesystem::path& directory) override {
        directory_ = directory;
        begin(downloading);
    }

    void startEventSound() override { pool_.emplace(); }

    ClipRef newEventSound(const std::filesystem::path& file) override {
        return pool_ ? *pool_->insert(audio_.loadSound(file)).first : nullptr;
    }

    void playEventSound(const ClipRef& handle) override {
        if (pool_ && pool_->contains(handle)) audio_.play(handle, {});
    }

    void releaseEventSound() override { pool_.reset(); }

private:
    void begin(const Job& job) {
        tellState(job.eventType, job.working);
        tellProgress(job, 0);
        work_.cancel();
        work_ = scope_.eachFrame([this, &job, copy = ExpansionCopy(job.pass, resources_, directory_)](
                                     Millis) mutable { advance(job, copy); });
    }

    void advance(const Job& job, ExpansionCopy& copy) {
        if (!copy.doSlice()) {
            work_.cancel();
            return tellState("FAILED", job.failed);
        }
        tellProgress(job, copy.percent());
        if (!copy.finished()) return;
        work_.cancel();
        if (&job == &downloading) begin(verifying);
    }

    void tellState(const char* state, const Message& message) const {
        listener_({.name = "expansion",
                   .eventName = "STATE_CHANGED",
                   .eventType = state,
                   .eventMessage = japanese_ ? message.ja : message.en});
    }

    void tellProgress(const Job& job, double percent) const {
        listener_({.name = "expansion", .eventType = job.eventType, .percent = percent});
    }

    Audio& audio_;
    std::filesystem::path resources_;
    bool japanese_;
    Scope scope_;
    std::function<void(const DownloadEvent&)> listener_ = [](const DownloadEvent&) {};
    std::filesystem::path directory_;
    Step work_;
    std::optional<std::set<ClipRef>> pool_;
};

}  // namespace

std::unique_ptr<NativeModule> openNativeModule(Audio& audio, std::filesystem::path resources,
                                               const Device& device) {
    return std::make_unique<DesktopModule>(audio, std::move(resources), device.language == "ja");
}

}  // namespace kestan2
