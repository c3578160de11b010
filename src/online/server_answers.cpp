// The requests whose answers are read: version, restore, invitations and promotion codes.

#include <algorithm>

#include "engine/log.h"
#include "engine/text.h"
#include "online/restore.h"
#include "online/server.h"
#include "online/wire.h"

namespace kestan2 {
namespace {

// More than this is a server's mistake, and the points for them would overflow a balance.
constexpr int mostFriends = 100'000;

void logResponse(const HttpResponse& response) {
    if (response.succeeded()) logLine("RESPONSE: " + response.body);
}

// `get` has reported a request that failed; an answer that makes no sense is reported alike.
void reportNonsense(const HttpResponse& response) {
    if (response.succeeded()) logLine("Network error!");
}

std::optional<int> errorCode(const HttpResponse& response, const wire::Json& answer) {
    const auto error = wire::number(answer, "error");
    if (!error) reportNonsense(response);
    return error;
}

}  // namespace

void Server::getVersion(std::function<void(const Version&)> onAnswer) {
    get("/api/version/", {}, [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
        if (!response.succeeded()) return;
        const std::string_view text = trimmed(response.body);
        const auto number = wire::decimal(text);
        onAnswer(number ? Version{*number, std::string(text)} : Version{});
    });
}

void Server::getRepair(std::function<void(RestoreOutcome)> onDone) {
    get("/api/repair/", {}, [this, onDone = std::move(onDone)](const HttpResponse& response) {
        logResponse(response);
        const RestoreOutcome outcome = restore(db_, response);
        if (outcome == RestoreOutcome::noAnswer || outcome == RestoreOutcome::unreadable) {
            reportNonsense(response);
        }
        onDone(outcome);
    });
}

void Server::invite(std::function<void(const InviteAnswer&)> onDone) {
    get("/api/invite/", {}, [this, onDone = std::move(onDone)](const HttpResponse& response) {
        const wire::Json answer = wire::decode(response);
        const auto error = errorCode(response, answer);
        if (!error) return onDone({});
        if (*error != 0) {
            logLine("error!");
            return onDone({.refused = true});
        }
        const std::string key = wire::text(answer, "invite_key");
        key.empty() ? reportNonsense(response) : db_.setInvite(key);
        onDone({.key = key});
    });
}

void Server::invited(std::string_view code, std::function<void(std::optional<InviteError>)> onDone) {
    get("/api/invite/add/", {{"invite_id", wire::plain(code)}},
        [onDone = std::move(onDone)](const HttpResponse& response) {
            logResponse(response);
            const auto error = errorCode(response, wire::decode(response));
            onDone(error ? std::optional(static_cast<InviteError>(*error)) : std::nullopt);
        });
}

void Server::invitePoint(std::function<void(int friends)> onOwed) {
    get("/api/invite/point/", {}, [onOwed = std::move(onOwed)](const HttpResponse& response) {
        const wire::Json answer = wire::decode(response);
        const int friends = wire::number(answer, "invite_user").value_or(0);
        if (errorCode(response, answer) == 0 && friends > 0 && friends <= mostFriends) onOwed(friends);
    });
}

void Server::sendPromotionCode(std::string_view code, int points,
                               std::function<void(bool accepted)> onAnswer) {
    get("/api/promotion/", {{"p_code", url_encode(code)}},
        [this, points, onAnswer = std::move(onAnswer)](const HttpResponse& response) {
            const auto error = errorCode(response, wire::decode(response));
            if (!error) return;
            if (*error != 0) return onAnswer(false);
            if (db_.transaction([&] { db_.addPoint(std::max(0, points)); })) onAnswer(true);
        });
}

}  // namespace kestan2
