/*
 * Stands in for the real windows, monitors and folders when command code is tested. Queries answer
 * from public containers that a test can change beforehand, and actions such as running a script
 * are recorded in others for it to inspect afterwards. Script completion can be immediate or held
 * back until the test asks for it.
 */
#pragma once
// An in-memory CommandHost: one window "main" holding the web view "main".
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/channel/groups/command_groups.h"

namespace orvane::test_support {

class FakeCommandHost : public CommandHost {
public:
    // The geometry is consistent, so derived values can be checked: the inner area starts at (10,
    // 40) and ends at 1290 and 840, the same edges as the outer one, and the second monitor begins
    // at x = 1920, where the first ends.
    FakeCommandHost() {
        WindowState main;
        main.title = "Orvane PDF";
        main.inner = {10, 40, 1280, 800};
        main.outer = {0, 0, 1290, 840};
        main.focused = true;
        windows["main"] = main;
        webview_list.push_back({"main", "main", {0, 0, 1280, 800}});
        monitor_list.push_back({"DP-1", {0, 0, 1920, 1080}, {0, 30, 1920, 1050}, 1.0});
        monitor_list.push_back({"HDMI-1", {1920, 0, 2560, 1440}, {1920, 0, 2560, 1440}, 2.0});
        dirs[BaseDirectory::Home] = "/home/u";
        dirs[BaseDirectory::Download] = "/home/u/Downloads";
        dirs[BaseDirectory::Config] = "/home/u/.config";
    }

    std::vector<std::string> window_labels() override {
        std::vector<std::string> out;
        for (const auto& [label, state] : windows) out.push_back(label);
        return out;
    }
    // Answers with a copy, so later changes to the map don't reach a state already returned.
    std::optional<WindowState> window_state(const std::string& label) override {
        auto it = windows.find(label);
        if (it == windows.end()) return std::nullopt;
        return it->second;
    }
    bool toggle_maximize(const std::string& label) override {
        auto it = windows.find(label);
        if (it == windows.end()) return false;
        it->second.maximized = !it->second.maximized;
        return true;
    }
    std::vector<MonitorInfo> monitors() override { return monitor_list; }
    // Needs at least one entry in monitor_list; this and window_monitor both take the first,
    // whatever the label.
    std::optional<MonitorInfo> primary_monitor() override { return monitor_list.front(); }
    std::optional<MonitorInfo> window_monitor(const std::string&) override { return monitor_list.front(); }
    std::optional<std::pair<int, int>> cursor_position() override { return std::make_pair(5, 6); }
    std::vector<WebviewState> webviews() override { return webview_list; }
    void toggle_devtools(const std::string& label) override { devtools_toggled.push_back(label); }
    void evaluate_script(const std::string& webview, const std::string& script) override {
        scripts.emplace_back(webview, script);
    }
    // With `hold_scripts`, a page runs its scripts only when the test calls run_held().
    void evaluate_script_then(const std::string& webview, const std::string& script,
                              std::function<void()> done) override {
        scripts.emplace_back(webview, script);
        if (hold_scripts) held.push_back(std::move(done));
        else done();
    }
    // Runs the first `count` held scripts (all by default).
    void run_held(std::size_t count = SIZE_MAX) {
        // Clamping keeps the iterators in range: with three held and a count of two, the first two
        // run and the third stays.
        count = std::min(count, held.size());
        std::vector<std::function<void()>> running(std::make_move_iterator(held.begin()),
                                                   std::make_move_iterator(held.begin() + count));
        // The callbacks are moved out and removed before any runs, because one may call
        // evaluate_script_then and append to held. What it adds waits for the next run_held.
        held.erase(held.begin(), held.begin() + count);
        for (auto& done : running) done();
    }
    std::optional<std::string> directory(BaseDirectory which) override {
        auto it = dirs.find(which);
        if (it == dirs.end()) return std::nullopt;
        return it->second;
    }
    std::optional<DecodedImage> decode_image(const Bytes& encoded, std::uint64_t max_pixels) override {
        // "Decodes" a 1x1 image from exactly four bytes; "huge" stands for an image
        // whose header names 100000 x 100000 pixels.
        decode_limits.push_back(max_pixels);
        // Must come before the size check, since "huge" is itself four bytes long and would
        // otherwise decode as 1x1. Its 10,000,000,000 pixels also exceed what 32 bits can count.
        if (encoded == Bytes{'h', 'u', 'g', 'e'}) return DecodedImage{{}, 100000, 100000, true};
        if (encoded.size() != 4) return std::nullopt;
        return DecodedImage{encoded, 1, 1};
    }

    // Switching this off again doesn't run callbacks already held; that takes run_held.
    bool hold_scripts = false;
    std::vector<std::function<void()>> held;
    // One entry for each decode_image call, failed ones included; the limit is recorded here but
    // not applied.
    std::vector<std::uint64_t> decode_limits;
    std::map<std::string, WindowState> windows;
    std::vector<WebviewState> webview_list;
    std::vector<MonitorInfo> monitor_list;
    std::map<BaseDirectory, std::string> dirs;
    std::vector<std::string> devtools_toggled;
    std::vector<std::pair<std::string, std::string>> scripts;
};

}  // namespace orvane::test_support
