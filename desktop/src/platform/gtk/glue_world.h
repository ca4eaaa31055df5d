#pragma once
// The page glue's private script world: scripts injected there into the
// application's top-level pages, and script-message handlers registered there, are
// out of reach of the pages' own scripts and of every frame. A handler of this
// world hears only the shell's own scripts.
#include <webkit2/webkit2.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace orvane::gtk {

inline constexpr const char* kGlueWorld = "orvane-glue";

// Injects `source` into every top-level page, at document start, in the glue world.
void add_glue_world_script(WebKitUserContentManager* ucm, const std::string& source);

// Registers the script-message handler `name` in the glue world; connect the
// "script-message-received::<name>" signal first.
void register_glue_world_handler(WebKitUserContentManager* ucm, const std::string& name);

// The same for a handler whose messages expect a reply
// ("script-message-with-reply-received::<name>").
void register_glue_world_reply_handler(WebKitUserContentManager* ucm, const std::string& name);

// The number of bytes a JavaScript string takes in UTF-8, counted without converting
// it (a lone surrogate counts as three bytes, the most the conversion makes of it);
// -1 once it passes `limit`.
std::int64_t utf8_size_within(JSCValue* text, std::uint64_t limit);

// Reads a message that the glue posted as { message: <text>, frame: <URL> }. A text
// longer than `limit` bytes is refused before it is converted (`too_large`, no text).
// Nothing when the value has not that form.
std::optional<platform::GlueMessage> read_glue_message(JSCValue* value, std::size_t limit);

// The property `name` of a message object when it is a whole number from 0 to `max`
// (at most 2^53, where doubles stop being exact); nothing for anything else: a
// missing value, NaN, an infinity, a fraction, a negative or too large a number.
std::optional<std::uint64_t> js_whole_number(JSCValue* object, const char* name, std::uint64_t max);

}  // namespace orvane::gtk
