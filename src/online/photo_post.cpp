#include "online/photo_post.h"

#include "engine/log.h"
#include "online/wire.h"

namespace kestan2 {
namespace {

void takeAnswer(SocialNetwork& social, const PhotoPost& post, const HttpResponse& response) {
    if (response.isError) return;
    const wire::Json answer = wire::decode(response);
    const std::string id = wire::text(answer, "id");
    const bool posted = !id.empty() && !answer.contains("error");
    posted ? logLine(id) : social.logout();
    post.onAnswer(posted);
}

void hear(SocialNetwork& social, const PhotoPost& post, const SocialEvent& event) {
    switch (event.type) {
    case SocialEvent::Type::session:
        if (event.phase != "login") return;
        return social.request({"me/photos", HttpRequest::Method::post, post.message, post.picture});
    case SocialEvent::Type::request: return takeAnswer(social, post, event.response);
    case SocialEvent::Type::dialog: return logLine("dialog " + event.response.body);
    }
}

}  // namespace

void postPhoto(SocialNetwork& social, const Scope& scope, const PhotoPost& post) {
    social.login(post.appId, {"publish_stream"},
                 scope.guard([&social, post](const SocialEvent& event) { hear(social, post, event); }));
}

}  // namespace kestan2
