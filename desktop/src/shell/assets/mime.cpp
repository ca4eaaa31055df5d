/*
 * Works out the content type of an asset from its leading bytes, or from its path when the bytes
 * match nothing known. mime_for is the entry point: unless the path ends in ".svg" it asks
 * sniff_mime, which tries fixed signatures first and the looser HTML tag test last, and a hit
 * there outranks the extension. Without a hit the extension table decides, with "text/html" as the
 * fallback. No state is kept between calls.
 */
#include "shell/assets/mime.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orvane {
namespace {

bool starts_with(std::span<const std::uint8_t> b, std::string_view sig, std::size_t at = 0) {
    if (b.size() < at + sig.size()) return false;
    return std::equal(sig.begin(), sig.end(), b.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char s, std::uint8_t c) { return static_cast<std::uint8_t>(s) == c; });
}

// Only the text is lowered, so the prefix must already be in lower case: "<!DOCTYPE HTML" matches
// "<!doctype html".
bool starts_with_ci(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// A document that begins (after white space and an optional byte-order mark) with one
// of these tags, followed by white space or ">", is HTML.
bool looks_like_html(std::span<const std::uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    static constexpr std::array<std::string_view, 17> kTags = {
        "<!doctype html", "<html", "<head", "<body", "<script", "<title", "<iframe", "<h1",
        "<div", "<font", "<table", "<a", "<style", "<br", "<p", "<!--", "<meta"};
    for (std::string_view tag : kTags) {
        if (!starts_with_ci(text, tag)) continue;
        // A comment opener needs no terminator after it, so "<!--x" counts as HTML.
        if (tag == "<!--") return true;
        if (text.size() == tag.size()) return false;
        const char next = text[tag.size()];
        // The byte after the tag decides: "<a href" is HTML, while "<address>" matches "<a", meets
        // "d" and lets the search go on.
        if (next == '>' || next == ' ' || next == '\t' || next == '\n' || next == '\r') return true;
    }
    return false;
}

}  // namespace

std::optional<std::string_view> sniff_mime(std::span<const std::uint8_t> b) {
    using namespace std::string_view_literals;
    if (starts_with(b, "\x89PNG\r\n\x1a\n"sv)) return "image/png";
    // Bytes 4 to 7 of a RIFF file hold its length, which varies, so the form name is compared at
    // offset 8.
    if (starts_with(b, "RIFF"sv) && starts_with(b, "WEBP"sv, 8)) return "image/webp";
    if (starts_with(b, "\xFF\xD8\xFF"sv)) return "image/jpeg";
    if (starts_with(b, "GIF87a"sv) || starts_with(b, "GIF89a"sv)) return "image/gif";
    // The sv suffix keeps the literal's full length. Converted from a plain C string, this
    // signature would end at its first zero byte, become empty and match every input.
    if (starts_with(b, "\x00\x00\x01\x00"sv)) return "image/vnd.microsoft.icon";
    if (starts_with(b, "wOF2"sv) || starts_with(b, "wOFF"sv)) return "application/font-woff";
    if (starts_with(b, "\x00\x01\x00\x00\x00"sv) || starts_with(b, "OTTO"sv)) return "application/font-sfnt";
    if (starts_with(b, "%PDF-"sv)) return "application/pdf";
    if (starts_with(b, "\0asm"sv)) return "application/wasm";
    if (starts_with(b, "<?xml"sv)) return "text/xml";
    if (looks_like_html(b)) return "text/html";
    return std::nullopt;
}

std::string mime_for(std::span<const std::uint8_t> bytes, std::string_view lookup_path) {
    // An SVG that opens with "<?xml" would be sniffed as "text/xml"; skipping the sniffing lets
    // the table answer "image/svg+xml".
    if (!lookup_path.ends_with(".svg")) {
        const auto sniffed = sniff_mime(bytes);
        if (sniffed && *sniffed != "text/plain") return std::string(*sniffed);
    }
    const std::size_t dot = lookup_path.rfind('.');
    // "/js/app.min.js" gives "js". The comparison below is case-sensitive, so "CSS" finds no row.
    const std::string_view ext = dot == std::string_view::npos ? lookup_path : lookup_path.substr(dot + 1);
    struct Row { std::string_view ext, type; };
    static constexpr Row kTable[] = {
        {"css", "text/css"}, {"less", "text/css"}, {"sass", "text/css"}, {"styl", "text/css"},
        {"csv", "text/csv"}, {"html", "text/html"}, {"ico", "image/vnd.microsoft.icon"},
        {"js", "text/javascript"}, {"mjs", "text/javascript"}, {"json", "application/json"},
        {"jsonld", "application/ld+json"}, {"mp4", "video/mp4"}, {"bin", "application/octet-stream"},
        {"rtf", "application/rtf"}, {"svg", "image/svg+xml"}, {"txt", "text/plain"},
    };
    for (const Row& row : kTable)
        if (row.ext == ext) return std::string(row.type);
    return "text/html";
}

}  // namespace orvane
