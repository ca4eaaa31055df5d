// Answering every asset of the web export through the application URL scheme's
// resolver, against a raw one-shot Brotli decode of the same streams, in one run.
#include <brotli/decode.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/assets/asset_resolver.h"
#include "shell/assets/asset_scheme.h"
#include "shell/assets/embedded_assets.h"

using namespace orvane;
using Clock = std::chrono::steady_clock;

// Collects each asset's URL and decompressed size before any clock starts, so the timed lambdas
// below share the same inputs. Their byte totals must all equal total_raw; a mismatch ends the
// program with code 1.
int main() {
    const EmbeddedAssets assets = embedded_assets();
    const std::string origin = app_origin();
    std::vector<std::string> urls;
    std::vector<std::size_t> raw_sizes;
    std::size_t total_raw = 0;
    for (const AssetEntry& e : assets.assets.entries) {
        urls.push_back(origin + std::string(e.path));
        raw_sizes.push_back(assets.get(e.path)->size());
        total_raw += raw_sizes.back();
    }
    // One buffer, sized for the largest asset and allocated once, serves every raw decode, so the
    // raw rounds don't pay for allocation.
    std::vector<std::uint8_t> out(*std::max_element(raw_sizes.begin(), raw_sizes.end()) + 1);

    // Summing body sizes gives time_ms a total to check. If an answer's body differed in length
    // from its asset, the sum would no longer equal total_raw.
    auto resolver_round = [&] {
        std::size_t bytes = 0;
        for (const auto& url : urls) bytes += answer_asset_request(assets, url, origin).body.size();
        return bytes;
    };
    auto raw_round = [&] {
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < assets.assets.entries.size(); ++i) {
            const AssetEntry& e = assets.assets.entries[i];
            // Brotli reads size as the output capacity and overwrites it with the decoded length,
            // so it has to be reset to the full buffer for each stream.
            std::size_t size = out.size();
            // A failed decode makes the whole round return 0, which time_ms then reports as a byte
            // count mismatch.
            if (BrotliDecoderDecompress(e.size, e.data, &size, out.data()) != BROTLI_DECODER_RESULT_SUCCESS) return std::size_t{0};
            bytes += size;
        }
        return bytes;
    };
    auto stepped_round = [&] {  // the table's own 4096-byte-step decode, without the resolver
        std::size_t bytes = 0;
        for (const AssetEntry& e : assets.assets.entries) bytes += brotli_decompress({e.data, e.size}, e.raw_size)->size();
        return bytes;
    };
    // The clock stops before the byte count is compared, so the check costs no measured time.
    auto time_ms = [](auto&& fn, std::size_t expected) {
        const auto start = Clock::now();
        const std::size_t bytes = fn();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (bytes != expected) { std::fprintf(stderr, "byte count mismatch\n"); std::exit(1); }
        return ms;
    };

    constexpr int kRounds = 15;
    std::vector<double> resolver, raw, stepped;
    time_ms(resolver_round, total_raw);  // warm-up
    time_ms(raw_round, total_raw);
    for (int r = 0; r < kRounds; ++r) {  // interleaved so both see the same machine state
        resolver.push_back(time_ms(resolver_round, total_raw));
        raw.push_back(time_ms(raw_round, total_raw));
        stepped.push_back(time_ms(stepped_round, total_raw));
    }
    // The samples are written before the sorts below, so each list keeps its round order and entry
    // i of both lists comes from the same round. The stepped times are only printed, not stored in
    // the row.
    if (const char* rows = std::getenv("BENCH_ROWS")) {  // one row of make bench's table
        if (std::FILE* f = std::fopen(rows, "a")) {
            auto list = [](const std::vector<double>& v) {
                std::string s;
                // The comma goes in only once s has text, so 1.5 and 2 become [1.500000,2.000000].
                for (double x : v) s += (s.empty() ? "" : ",") + std::to_string(x);
                return "[" + s + "]";
            };
            std::fprintf(f,
                         "{\"benchmark\":\"answer every asset through the URL scheme resolver\",\"input\":\"%zu assets, %.1f MB "
                         "decompressed\",\"runtime\":\"native\",\"peer\":\"raw one-shot Brotli decode\",\"ours\":%s,"
                         "\"theirs\":%s,\"checked\":\"byte counts equal\"}\n",
                         urls.size(), total_raw / 1e6, list(resolver).c_str(), list(raw).c_str());
            std::fclose(f);
        }
    }
    std::sort(stepped.begin(), stepped.end());
    std::sort(resolver.begin(), resolver.end());
    std::sort(raw.begin(), raw.end());
    // With 15 sorted samples, index 7 is the exact median, with seven values on either side. An
    // even kRounds would pick the upper of the two middle values.
    const double r_med = resolver[kRounds / 2], b_med = raw[kRounds / 2];
    std::printf("asset resolver: %zu assets, %.1f MB decompressed per round, %d rounds\n", urls.size(), total_raw / 1e6, kRounds);
    std::printf("  resolver (path rules, fall-backs, 4096-byte steps, MIME): median %.1f ms\n", r_med);
    std::printf("  raw Brotli one-shot decode of the same streams:          median %.1f ms\n", b_med);
    std::printf("  4096-byte-step decode alone (no resolver):              median %.1f ms\n", stepped[kRounds / 2]);
    // The target is informational: a higher ratio still ends with exit code 0.
    std::printf("  ratio resolver / raw decode: %.2fx (target <= 1.2x)\n", r_med / b_med);
    return 0;
}
