#include "platform/gtk/glue_world.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::gtk {
namespace {

// The value of a script, as the web view hands a posted message over.
struct Evaluated {
    JSCContext* context = jsc_context_new();
    JSCValue* value;
    explicit Evaluated(const std::string& script) : value(jsc_context_evaluate(context, script.c_str(), -1)) {}
    ~Evaluated() {
        g_object_unref(value);
        g_object_unref(context);
    }
};

TEST(GlueMessages, AreReadWithinTheLimit) {
    const std::string page = "orvane://localhost/en/";
    struct Case {
        const char* script;
        bool read;
        bool too_large;
        std::string text;
    };
    const Case cases[] = {
        {"({ message: 'abc', frame: 'orvane://localhost/en/' })", true, false, "abc"},
        {"({ message: 'x'.repeat(16), frame: 'orvane://localhost/en/' })", true, false, std::string(16, 'x')},
        {"({ message: 'a\\u0000b', frame: 'orvane://localhost/en/' })", true, false, std::string("a\0b", 3)},
        // Over the limit in UTF-16 units: never converted.
        {"({ message: 'x'.repeat(17), frame: 'orvane://localhost/en/' })", true, true, ""},
        // Within it in units, over it in UTF-8 bytes.
        {"({ message: '\\u00e9'.repeat(9), frame: 'orvane://localhost/en/' })", true, true, ""},
        {"({ message: 42, frame: 'orvane://localhost/en/' })", false, false, ""},
        {"({ message: 'abc' })", false, false, ""},
        {"'abc'", false, false, ""},
        {"null", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Evaluated posted(c.script);
        auto message = read_glue_message(posted.value, 16);
        ASSERT_EQ(message.has_value(), c.read);
        if (!message) continue;
        EXPECT_EQ(message->too_large, c.too_large);
        EXPECT_EQ(message->text, c.text);
        EXPECT_EQ(message->page_url, page);
    }
}

// The UTF-8 size is counted before any conversion, and the count stops past the limit.
TEST(GlueMessages, Utf8SizeIsCountedWithoutConverting) {
    struct Case {
        const char* string;
        std::uint64_t limit;
        std::int64_t bytes;
    };
    const Case cases[] = {
        {"''", 0, 0},
        {"'abc'", 3, 3},
        {"'abc'", 2, -1},
        {"'\\u00e9'", 2, 2},              // two bytes
        {"'\\u20ac'", 3, 3},              // three
        {"'\\ud83d\\ude00'", 4, 4},      // a surrogate pair: four, not six
        {"'\\ud83d\\ude00'", 3, -1},
        {"'\\ud83dx'", 4, 4},             // a lone surrogate: at most U+FFFD
        {"'\\ude00'", 3, 3},
        {"'\\u00e9'.repeat(1000)", 2000, 2000},
        {"'\\u00e9'.repeat(1000)", 1999, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.string);
        Evaluated text(c.string);
        EXPECT_EQ(utf8_size_within(text.value, c.limit), c.bytes);
    }
    // The count is what the conversion writes; a lone surrogate, which the conversion
    // drops or replaces, is counted as the largest it could be.
    const std::pair<const char*, bool> converted_cases[] = {
        {"'a\\u00e9\\u20ac\\ud83d\\ude00'", true}, {"'a\\udc00b'", false}, {"'\\ud83d'", false}};
    for (const auto& [string, exact] : converted_cases) {
        SCOPED_TRACE(string);
        Evaluated text(string);
        GBytes* bytes = jsc_value_to_string_as_bytes(text.value);
        const auto converted = static_cast<std::int64_t>(g_bytes_get_size(bytes));
        g_bytes_unref(bytes);
        if (exact) EXPECT_EQ(utf8_size_within(text.value, 1000), converted);
        else EXPECT_GE(utf8_size_within(text.value, 1000), converted);
    }
}

TEST(MessageNumbers, OnlyWholeNumbersInRangeAreRead) {
    struct Case {
        const char* value;
        std::optional<std::uint64_t> read;
    };
    const Case cases[] = {
        {"0", 0u},           {"42", 42u},          {"4294967295", 4294967295u}, {"4294967296", std::nullopt},
        {"1e300", std::nullopt}, {"NaN", std::nullopt}, {"Infinity", std::nullopt}, {"-Infinity", std::nullopt},
        {"-1", std::nullopt}, {"1.5", std::nullopt}, {"'7'", std::nullopt},       {"null", std::nullopt},
        {"undefined", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Evaluated message(std::string("({ size: ") + c.value + " })");
        EXPECT_EQ(js_whole_number(message.value, "size", 0xFFFFFFFFu), c.read);
    }
    Evaluated huge("({ size: 2 ** 53, beyond: 2 ** 53 + 2 })");
    EXPECT_EQ(js_whole_number(huge.value, "size", UINT64_MAX), std::uint64_t{1} << 53);
    EXPECT_EQ(js_whole_number(huge.value, "beyond", UINT64_MAX), std::nullopt);
    Evaluated text("'size'");
    EXPECT_EQ(js_whole_number(text.value, "size", 10), std::nullopt);
}

}  // namespace
}  // namespace orvane::gtk
