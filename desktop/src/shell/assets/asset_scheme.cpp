/*
 * Serves application URL requests in two lanes, chosen by expected answer size, each with its own
 * queue and limit. handle() queues a request, start_waiting() hands it to a worker while the lane
 * has room, finish() responds on the main thread, and delivered() frees the place and starts the
 * next. An id no longer in pending_ marks a forgotten request. Each started answer has to end in
 * one delivered() call, or its lane loses a place.
 */
#include "shell/assets/asset_scheme.h"

#include <algorithm>

#include "shell/assets/asset_resolver.h"

namespace orvane {

std::string app_origin() { return std::string(kAppScheme) + "://" + kAppHost; }

// A limit of zero would leave every request waiting, so it is raised to one.
AssetScheme::AssetScheme(const EmbeddedAssets& assets, std::string origin, HeaderList extra_headers,
                         PostToMain post, Spawn spawn, std::size_t max_in_flight, std::size_t small_answer)
    : assets_(assets),
      origin_(std::move(origin)),
      extra_headers_(std::move(extra_headers)),
      post_(std::move(post)),
      spawn_(std::move(spawn)),
      max_in_flight_(std::max<std::size_t>(1, max_in_flight)),
      small_answer_(small_answer) {}

void AssetScheme::handle(std::shared_ptr<platform::SchemeRequest> request) {
    if (stopped_) return;
    const std::uint64_t id = next_id_++;
    std::string url = request->url();
    request->on_stopped([self = weak_from_this(), id] {
        if (auto s = self.lock()) s->forget(id);
    });
    // A path with no file counts as size 0 and goes to the small lane, where its short error text
    // belongs.
    const Lane lane = expected_answer_size(assets_, url, origin_) <= small_answer_ ? kSmall : kLarge;
    pending_.emplace(id, Pending{std::move(request), std::move(url)});
    waiting_[lane].push_back(id);
    start_waiting(lane);
}

void AssetScheme::start_waiting(Lane lane) {
    auto& waiting = waiting_[lane];
    // Skipped ids take no place, so the loop goes on until the lane is full or its queue is empty.
    while (!stopped_ && in_flight_[lane] < max_in_flight_ && !waiting.empty()) {
        const std::uint64_t id = waiting.front();
        waiting.pop_front();
        const auto it = pending_.find(id);
        if (it == pending_.end()) continue;  // forgotten while waiting
        if (it->second.request->abandoned()) {
            pending_.erase(it);
            continue;
        }
        // From here on forget() leaves the entry alone, and finish() removes it.
        it->second.started = true;
        ++in_flight_[lane];
        std::weak_ptr<AssetScheme> self = weak_from_this();
        spawn_([self, lane, id, url = it->second.url] {
            auto scheme = self.lock();
            if (!scheme) return;
            HttpResponse response = answer_asset_request(scheme->assets_, url, scheme->origin_, scheme->extra_headers_);
            scheme->post_([self, lane, id, response = std::move(response)]() mutable {
                if (auto s = self.lock()) s->finish(lane, id, std::move(response));
            });
        });
    }
}

void AssetScheme::finish(Lane lane, std::uint64_t id, HttpResponse response) {
    const auto it = pending_.find(id);
    if (it != pending_.end()) {
        auto request = std::move(it->second.request);
        pending_.erase(it);
        if (!request->abandoned()) {
            // The answer stays in flight until the web view has read its body: the web
            // view takes bodies only as fast as the page consumes them.
            std::weak_ptr<AssetScheme> self = weak_from_this();
            // The callback posts instead of calling delivered() directly, so the count changes
            // only on the main thread.
            request->respond(std::move(response), [self, lane, post = post_] {
                post([self, lane] {
                    if (auto s = self.lock()) s->delivered(lane);
                });
            });
            return;
        }
    }
    // Nobody is left to read this answer, so its place is freed at once.
    delivered(lane);
}

void AssetScheme::delivered(Lane lane) {
    --in_flight_[lane];
    start_waiting(lane);
}

void AssetScheme::forget(std::uint64_t id) {
    // An answer being made is dropped when it arrives; a waiting request goes now.
    const auto it = pending_.find(id);
    if (it != pending_.end() && !it->second.started) pending_.erase(it);
}

// Unlike forget(), this also erases started requests. Their ids may remain in waiting_, where
// start_waiting() skips them, and finish() still frees the places of running answers.
void AssetScheme::forget_webview(const std::string& label) {
    std::erase_if(pending_, [&](const auto& item) { return item.second.request->webview_label() == label; });
}

// The in-flight counts are kept, because running answers still count themselves down through
// finish().
void AssetScheme::stop() {
    stopped_ = true;
    for (auto& waiting : waiting_) waiting.clear();
    pending_.clear();
}

}  // namespace orvane
