/*
 * Turns a command's payload into typed arguments and sends its success reply. The readers look a
 * name up in the object that args_of picks out and report a bad value through bad_argument, so a
 * handler that gets past its reads holds values of the right type.
 */
#include "shell/channel/groups/group_support.h"

namespace orvane::groups {

const Json& args_of(const Invocation& inv) {
    // Static, so the returned reference stays valid after the call; a payload of raw bytes or a
    // JSON array reads as having no arguments.
    static const Json empty = Json::object();
    const Json* json = std::get_if<Json>(&inv.payload);
    return (json && json->is_object()) ? *json : empty;
}

[[noreturn]] void bad_argument(const Invocation& inv, std::string_view name, std::string_view expected) {
    throw ArgumentError("invalid argument `" + std::string(name) + "` for command " + inv.command + ": expected " +
                        std::string(expected));
}

std::optional<std::string> optional_string(const Invocation& inv, const char* name) {
    const Json& args = args_of(inv);
    auto it = args.find(name);
    // A missing key and an explicit null both count as not given.
    if (it == args.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) bad_argument(inv, name, "a string");
    return it->get<std::string>();
}

std::string required_string(const Invocation& inv, const char* name) {
    auto value = optional_string(inv, name);
    if (!value) bad_argument(inv, name, "a string");
    return *value;
}

std::uint32_t required_u32(const Invocation& inv, const char* name) {
    const Json& args = args_of(inv);
    auto it = args.find(name);
    // The value is compared as 64 bits before the cast, so 4294967296 is refused instead of being
    // cut to 0.
    if (it == args.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > 0xFFFFFFFFull)
        bad_argument(inv, name, "an unsigned 32-bit number");
    return static_cast<std::uint32_t>(it->get<std::uint64_t>());
}

double required_number(const Invocation& inv, const char* name) {
    const Json& args = args_of(inv);
    auto it = args.find(name);
    if (it == args.end() || !it->is_number()) bad_argument(inv, name, "a number");
    return it->get<double>();
}

std::vector<std::string> required_strings(const Invocation& inv, const char* name) {
    const Json& args = args_of(inv);
    auto it = args.find(name);
    if (it == args.end() || !it->is_array()) bad_argument(inv, name, "a list of strings");
    std::vector<std::string> out;
    // One wrong item refuses the whole list, while an empty list passes.
    for (const auto& item : *it) {
        if (!item.is_string()) bad_argument(inv, name, "a list of strings");
        out.push_back(item.get<std::string>());
    }
    return out;
}

void ok(Invocation& inv, Json value) { inv.respond(Reply::Ok(std::move(value))); }

}  // namespace orvane::groups
