// Objects that pages create and close by id: the resource table, and the resources
// and image groups.
#include "shell/channel/groups/group_support.h"

namespace orvane {

// The counter moves on even when entries are closed, so an id that a page still holds after
// closing does not name a later resource, short of the counter wrapping.
std::uint32_t ResourceTable::add(std::shared_ptr<void> resource) {
    std::lock_guard lock(mutex_);
    std::uint32_t id = next_id_++;
    resources_[id] = std::move(resource);
    return id;
}

// Hands out shared ownership: a caller can go on using the resource after another thread closes
// its id. An unknown id gives null.
std::shared_ptr<void> ResourceTable::get(std::uint32_t id) const {
    std::lock_guard lock(mutex_);
    auto it = resources_.find(id);
    return it == resources_.end() ? nullptr : it->second;
}

// Drops only the table's own reference. Returns false for an id that is unknown or already closed.
bool ResourceTable::close(std::uint32_t id) {
    std::lock_guard lock(mutex_);
    return resources_.erase(id) > 0;
}

namespace groups {

namespace {

// Largest image the image group holds (RGBA bytes).
constexpr std::uint64_t kMaxImageBytes = std::uint64_t{1} << 28;
// Each pixel takes four bytes, so the 268435456 bytes allow 67108864 pixels.
constexpr std::uint64_t kMaxImagePixels = kMaxImageBytes / 4;

struct Image {
    Bytes rgba;
    std::uint32_t width = 0, height = 0;
};

// The table keeps void pointers without a type tag, so the cast below cannot be checked: a
// resource of another kind put in the same table would be read as an Image. Callers never get
// null, since a missing id throws.
std::shared_ptr<Image> image_of(const ResourceTable& resources, const Invocation& inv) {
    std::uint32_t rid = required_u32(inv, "rid");
    // Only the image group adds resources, so every entry is an image.
    auto image = std::static_pointer_cast<Image>(resources.get(rid));
    if (!image) throw std::runtime_error("resource id " + std::to_string(rid) + " is invalid");
    return image;
}

Bytes byte_argument(const Invocation& inv, const char* name) {
    // A raw body carries no argument names, so it can stand only for "bytes". For any other name,
    // such as "rgba", args_of then yields an empty object and the call ends in bad_argument.
    if (const Bytes* raw = std::get_if<Bytes>(&inv.payload); raw && std::string_view(name) == "bytes") return *raw;
    const Json& args = args_of(inv);
    auto it = args.find(name);
    if (it == args.end() || !it->is_array()) bad_argument(inv, name, "a list of byte values");
    Bytes out;
    out.reserve(it->size());
    for (const auto& v : *it) {
        // The range is checked before the narrowing cast, which would otherwise turn 256 into 0.
        if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 255) bad_argument(inv, name, "a list of byte values");
        out.push_back(static_cast<std::uint8_t>(v.get<std::uint64_t>()));
    }
    return out;
}

// Decodes an image into the resource table and returns its resource id.
Json decoded_image(CommandHost& host, ResourceTable& resources, Bytes bytes) {
    auto decoded = host.decode_image(bytes, kMaxImagePixels);
    // Swapping with an empty temporary releases the encoded data now, whereas clear() could keep
    // the buffer allocated until the function returns.
    Bytes().swap(bytes);
    if (!decoded) throw std::runtime_error("the image could not be decoded");
    if (decoded->too_large)
        throw ArgumentError("an image of " + std::to_string(decoded->width) + " x " + std::to_string(decoded->height) +
                            " pixels is larger than the limit of " + std::to_string(kMaxImagePixels) + " pixels");
    auto image = std::make_shared<Image>();
    image->rgba = std::move(decoded->rgba);
    image->width = static_cast<std::uint32_t>(decoded->width);
    image->height = static_cast<std::uint32_t>(decoded->height);
    return resources.add(image);
}

}  // namespace

std::unique_ptr<CommandGroup> resources_group(std::shared_ptr<ResourceTable> resources) {
    std::map<std::string, Handler> h;
    h["close"] = [resources](Invocation& inv) {
        std::uint32_t rid = required_u32(inv, "rid");
        // Closing the same id a second time is therefore an error for the page, not a silent
        // success.
        if (!resources->close(rid)) throw std::runtime_error("resource id " + std::to_string(rid) + " is invalid");
        ok(inv, nullptr);
    };
    return std::make_unique<TableGroup>("resources", std::move(h));
}

std::unique_ptr<CommandGroup> image_group(std::shared_ptr<CommandHost> host, std::shared_ptr<ResourceTable> resources,
                                          Spawn decode) {
    std::map<std::string, Handler> h;
    h["new"] = [resources](Invocation& inv) {
        auto image = std::make_shared<Image>();
        image->rgba = byte_argument(inv, "rgba");
        image->width = required_u32(inv, "width");
        image->height = required_u32(inv, "height");
        std::uint64_t bytes = 0;
        // The order matters: bytes first receives the pixel count and then four times that, so 2 x
        // 3 gives 6 and then 24. Two 32-bit sides always fit in 64 bits, but the multiplication by
        // four can overflow, which the builtin reports by returning true.
        if (image->width == 0 || image->height == 0 ||
            __builtin_mul_overflow(static_cast<std::uint64_t>(image->width), image->height, &bytes) ||
            __builtin_mul_overflow(bytes, std::uint64_t{4}, &bytes) || bytes > kMaxImageBytes)
            throw ArgumentError("an image of " + std::to_string(image->width) + " x " + std::to_string(image->height) +
                                " pixels is empty or larger than the limit of " + std::to_string(kMaxImageBytes) +
                                " bytes");
        // An exact match keeps the stored size and pixels consistent: 2 x 3 needs 24 bytes, no
        // more and no fewer.
        if (bytes != image->rgba.size()) throw ArgumentError("rgba must hold width * height * 4 bytes");
        ok(inv, resources->add(image));
    };
    // Decoding takes seconds and hundreds of megabytes for a large image: it runs on
    // `decode`'s threads and the reply leaves from there.
    h["from_bytes"] = [host, resources, decode](Invocation& inv) {
        // A raw body is moved out to avoid copying a large image, so the payload must not be read
        // again after this line.
        Bytes bytes = std::holds_alternative<Bytes>(inv.payload) ? std::get<Bytes>(std::move(inv.payload))
                                                                 : byte_argument(inv, "bytes");
        if (bytes.empty()) throw ArgumentError("invalid argument `bytes` for command from_bytes: the image is empty");
        // The task may outlive the invocation, so it owns all it uses: shared host and table, its
        // own copy of respond, and the bytes. It is mutable because moving the bytes out of a
        // const closure would copy them.
        auto task = [host, resources, respond = inv.respond, bytes = std::move(bytes)]() mutable {
            std::optional<Reply> reply;
            // Failures become an error reply here, because on another thread the code that invoked
            // the command is no longer there to catch them.
            try {
                reply = Reply::Ok(decoded_image(*host, *resources, std::move(bytes)));
            } catch (const std::exception& e) {
                reply = Reply::Error(e.what());
            }
            // Replying outside the try block means that an exception from respond itself cannot
            // lead to a second reply.
            respond(std::move(*reply));
        };
        // Without a spawner the decoding runs in place and the reply is sent before the handler
        // returns.
        if (decode) decode(std::move(task));
        else task();
    };
    h["from_path"] = [](Invocation& inv) {
        // Reading a file needs a file-access scope that allows it, and the shell configures none.
        throw std::runtime_error("forbidden path: " + required_string(inv, "path"));
    };
    // Passes the bytes straight to Reply::Ok instead of through ok(), which takes Json, so the
    // pixels are not spelled out as a list of numbers.
    h["rgba"] = [resources](Invocation& inv) { inv.respond(Reply::Ok(image_of(*resources, inv)->rgba)); };
    h["size"] = [resources](Invocation& inv) {
        auto image = image_of(*resources, inv);
        ok(inv, {{"width", image->width}, {"height", image->height}});
    };
    return std::make_unique<TableGroup>("image", std::move(h));
}

}  // namespace groups

}  // namespace orvane
