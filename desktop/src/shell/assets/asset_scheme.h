#pragma once
// Serves the application URL scheme: each request is answered on the run time's
// worker threads and finished back on the main thread. At most a fixed number of
// answers are in flight at once, each until the page's web process has taken it; the
// other requests wait in order, so memory and the main loop stay bounded however many
// requests a page makes. Small files (by the size the table records) have a queue and
// places of their own, so a page that floods the scheme with requests for large files
// still gets its small ones at once. A request the web view stops is forgotten at
// once, so a page that is left loses its queue.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/platform.h"
#include "shell/assets/asset_table.h"

namespace orvane {

inline constexpr const char* kAppScheme = "orvane";
inline constexpr const char* kAppHost = "localhost";
std::string app_origin();  // "orvane://localhost"

class AssetScheme : public std::enable_shared_from_this<AssetScheme> {
public:
    // Thread-safe; false when the main thread takes no more work (shutting down).
    using PostToMain = std::function<bool(std::function<void()>)>;
    using Spawn = std::function<void(std::function<void()>)>;
    static constexpr std::size_t kDefaultMaxInFlight = 8;  // per queue
    static constexpr std::size_t kDefaultSmallAnswer = 256 * 1024;

    AssetScheme(const EmbeddedAssets& assets, std::string origin, HeaderList extra_headers, PostToMain post,
                Spawn spawn, std::size_t max_in_flight = kDefaultMaxInFlight,
                std::size_t small_answer = kDefaultSmallAnswer);

    // Main thread: queues the answer and returns at once.
    void handle(std::shared_ptr<platform::SchemeRequest> request);
    // Main thread: forgets every request of a web view that went away.
    void forget_webview(const std::string& label);
    // Main thread: takes no more requests and forgets the waiting ones.
    void stop();
    std::size_t pending() const { return pending_.size(); }
    std::size_t in_flight() const { return in_flight_[0] + in_flight_[1]; }

private:
    struct Pending {
        std::shared_ptr<platform::SchemeRequest> request;
        std::string url;
        bool started = false;
    };
    enum Lane { kSmall = 0, kLarge = 1 };
    void forget(std::uint64_t id);
    void start_waiting(Lane lane);
    void finish(Lane lane, std::uint64_t id, HttpResponse response);
    void delivered(Lane lane);

    const EmbeddedAssets& assets_;
    std::string origin_;
    HeaderList extra_headers_;
    PostToMain post_;
    Spawn spawn_;
    std::size_t max_in_flight_;
    std::size_t small_answer_;
    // Main thread only:
    std::uint64_t next_id_ = 1;
    std::size_t in_flight_[2] = {0, 0};
    bool stopped_ = false;
    std::deque<std::uint64_t> waiting_[2];
    std::unordered_map<std::uint64_t, Pending> pending_;
};

}  // namespace orvane
