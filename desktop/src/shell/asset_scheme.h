#pragma once
// Serves the application URL scheme: each request is answered on the run time's
// worker threads and finished back on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/platform.h"
#include "shell/asset_table.h"

namespace orvane {

inline constexpr const char* kAppScheme = "orvane";
inline constexpr const char* kAppHost = "localhost";
std::string app_origin();  // "orvane://localhost"

class AssetScheme : public std::enable_shared_from_this<AssetScheme> {
public:
    using PostToMain = std::function<void(std::function<void()>)>;
    using Spawn = std::function<void(std::function<void()>)>;

    // `spawn` defaults to the shared run time, created on the first request.
    AssetScheme(const EmbeddedAssets& assets, std::string origin, HeaderList extra_headers, PostToMain post,
                Spawn spawn = {});

    // Main thread: starts the answer and returns at once.
    void handle(std::shared_ptr<platform::SchemeRequest> request);
    // Main thread: forgets every request of a web view that went away.
    void forget_webview(const std::string& label);
    std::size_t pending() const { return pending_.size(); }

private:
    void finish(std::uint64_t id, HttpResponse response);

    const EmbeddedAssets& assets_;
    std::string origin_;
    HeaderList extra_headers_;
    PostToMain post_;
    Spawn spawn_;
    std::uint64_t next_id_ = 1;
    std::unordered_map<std::uint64_t, std::shared_ptr<platform::SchemeRequest>> pending_;  // main thread only
};

}  // namespace orvane
