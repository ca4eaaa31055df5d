/*
 * Finds embedded files by path and unpacks their Brotli data. A path's hash picks one table slot
 * directly, with no probing, and the decoder then feeds the stored stream through in small pieces.
 * A missing path and a damaged stream both come back as nothing.
 */
#include "shell/assets/asset_table.h"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

#include "shell/assets/siphash.h"

namespace orvane {

// Any path gives some slot, even one the table does not hold, so the caller has to compare the key
// stored there.
std::optional<std::size_t> perfect_hash_slot(std::uint64_t key, std::span<const Displacement> disps,
                                             std::size_t entry_count, std::string_view path) {
    // Both counts are divisors below, so neither may be zero.
    if (disps.empty() || entry_count == 0) return std::nullopt;
    const Hash128 h = siphash13_128(0, key, path);
    const auto g = static_cast<std::uint32_t>(h.h1 >> 32);
    const auto f1 = static_cast<std::uint32_t>(h.h1);
    const auto f2 = static_cast<std::uint32_t>(h.h2);
    // With 5 displacements, g = 7 picks number 2; if that has d1 = 3 and d2 = 4, then f1 = 10 and
    // f2 = 6 give 4 + 30 + 6 = 40, which is slot 4 of 12.
    const Displacement& d = disps[g % disps.size()];
    const std::uint32_t index = d.d2 + f1 * d.d1 + f2;  // wraps modulo 2^32
    return index % entry_count;
}

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream,
                                                           std::size_t expected_size) {
    constexpr std::size_t kStep = 4096;
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!state) return std::nullopt;

    std::vector<std::uint8_t> out;
    // The expected size only saves reallocations: the output may differ from it without an error.
    out.reserve(expected_size ? expected_size : stream.size());
    std::uint8_t buffer[kStep];
    std::size_t offset = 0;
    while (true) {
        // A stream of 10000 bytes goes in as pieces of 4096, 4096 and 1808. An empty one makes the
        // decoder ask for input that is not there, and the result is nothing.
        const std::size_t piece = std::min(kStep, stream.size() - offset);
        std::size_t avail_in = piece;
        const std::uint8_t* next_in = stream.data() + offset;
        BrotliDecoderResult result;
        // One piece of input can unpack to far more than the buffer holds, so the buffer is
        // emptied and reused until the decoder has no more output waiting.
        do {
            std::size_t avail_out = kStep;
            std::uint8_t* next_out = buffer;
            result = BrotliDecoderDecompressStream(state.get(), &avail_in, &next_in, &avail_out,
                                                   &next_out, nullptr);
            out.insert(out.end(), buffer, buffer + (kStep - avail_out));
        } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
        offset += piece - avail_in;
        switch (result) {
            case BROTLI_DECODER_RESULT_SUCCESS:
                return out;
            case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
                if (offset >= stream.size()) return std::nullopt;  // stream ended early
                break;
            default:
                return std::nullopt;
        }
    }
}

std::optional<std::vector<std::uint8_t>> EmbeddedAssets::get(std::string_view path) const {
    const AssetEntry* entry = assets.find(path);
    if (!entry) return std::nullopt;
    return brotli_decompress({entry->data, entry->size}, entry->raw_size);
}

// Nothing means the page has no entry, which differs from an entry with an empty list. The span is
// a view, not a copy.
std::optional<std::span<const std::string_view>> EmbeddedAssets::hashes_for_page(
    std::string_view path) const {
    const PageHashEntry* entry = page_hashes.find(path);
    if (!entry) return std::nullopt;
    return entry->hashes;
}

}  // namespace orvane
