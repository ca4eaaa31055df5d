/*
 * Answers application URL requests off the main thread. handle() keeps the request in pending_
 * under a fresh id and spawns the lookup, whose result is posted back to finish(). Only the id and
 * the URL go to the worker, so the map and the request stay with the main thread.
 */
#include "shell/asset_scheme.h"

#include "shell/asset_resolver.h"
#include "shell/runtime.h"

namespace orvane {

std::string app_origin() { return std::string(kAppScheme) + "://" + kAppHost; }

AssetScheme::AssetScheme(const EmbeddedAssets& assets, std::string origin, HeaderList extra_headers,
                         PostToMain post, Spawn spawn)
    : assets_(assets),
      origin_(std::move(origin)),
      extra_headers_(std::move(extra_headers)),
      post_(std::move(post)),
      spawn_(std::move(spawn)) {
    if (!spawn_) spawn_ = [](std::function<void()> task) { Runtime::shared().spawn(std::move(task)); };
}

void AssetScheme::handle(std::shared_ptr<platform::SchemeRequest> request) {
    const std::uint64_t id = next_id_++;
    std::string url = request->url();
    pending_.emplace(id, std::move(request));
    // A weak pointer lets the scheme go away while tasks are still queued; they then do nothing.
    std::weak_ptr<AssetScheme> self = weak_from_this();
    spawn_([self, id, url = std::move(url)] {
        auto scheme = self.lock();
        if (!scheme) return;
        HttpResponse response = answer_asset_request(scheme->assets_, url, scheme->origin_, scheme->extra_headers_);
        scheme->post_([self, id, response = std::move(response)]() mutable {
            if (auto s = self.lock()) s->finish(id, std::move(response));
        });
    });
}

void AssetScheme::finish(std::uint64_t id, HttpResponse response) {
    const auto it = pending_.find(id);
    if (it == pending_.end()) return;  // forgotten: the answer is dropped
    // The entry leaves the map before respond() runs, so a call back into this object finds
    // pending_ consistent.
    auto request = std::move(it->second);
    pending_.erase(it);
    if (!request->abandoned()) request->respond(response);
}

void AssetScheme::forget_webview(const std::string& label) {
    std::erase_if(pending_, [&](const auto& item) { return item.second->webview_label() == label; });
}

}  // namespace orvane
