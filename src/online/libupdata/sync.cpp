#include "online/libupdata/sync.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/text.h"
#include "online/libupdata/network2.h"
#include "online/wire.h"

namespace kestan2::libupdata {
namespace {

// "host URL path ranged span blockSize". The URL says again what the host and the path do.
std::optional<DownloadOrder> readDescription(std::string_view text) {
    const std::vector<std::string> fields = split(text, " ");
    if (fields.size() < 6 || fields[1].empty()) return std::nullopt;
    const DownloadOrder order{.from = {fields[0], fields[2]},
                              .blockSize = byteCount(fields[5]).value_or(0),
                              .ranged = fields[3] == "true",
                              .span = byteCount(fields[4]).value_or(0)};
    if (order.blockSize == 0 || (order.ranged && order.span == 0)) return std::nullopt;
    return order;
}

void ask(Network& network, const Scope& scope, const std::string& url,
         std::function<void(std::string_view)> onAnswer) {
    network.request({.url = url}, scope.guard([onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        response.succeeded() ? onAnswer(trimmed(response.body)) : logLine("Network error!");
    }));
}

}  // namespace

void startSession(Network& network, const Scope& scope, const std::string& updateApiBase,
                  const Update& update, const std::filesystem::path& file, const ProgressListener& listener) {
    const std::string query =
        fmt::format("?from_id={}&to_id={}&app={}", update.fromId, update.toId, wire::plain(update.app));

    const auto fetch = [=, &network](DownloadOrder order, std::string_view length) {
        order.file = file;
        order.total = byteCount(length).value_or(0);
        order.total > 0 ? download(network, scope, std::move(order), listener) : listener({.error = true});
    };
    const auto askLength = [=, &network](std::string_view description) {
        const auto order = readDescription(description);
        if (!order) return listener({.error = true});
        ask(network, scope, updateApiBase + "/api/contentLength.php" + query, std::bind_front(fetch, *order));
    };
    ask(network, scope,
        updateApiBase + "/api/getDlUrl.php" + query + "&contry=" + wire::plain(update.country), askLength);
}

}  // namespace kestan2::libupdata
