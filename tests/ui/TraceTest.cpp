// The trace: one JSON object a line, and strings quoted so that any JSON reader takes them.
#include <gtest/gtest.h>

#include <sstream>

#include "ui/Trace.h"

namespace vy::test {
namespace {

TEST(TraceTest, JsonQuoteEscapes) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const std::vector<Case> cases = {
        {"plain", "\"plain\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"line\r\nnext\ttab", "\"line\\u000d\\u000anext\\u0009tab\""},
        {std::string("nul\0!", 5), "\"nul\\u0000!\""},
        {"Veyrune 2½ – ✓ 𝄞", "\"Veyrune 2½ – ✓ 𝄞\""},  // UTF-8 passes through
        {"Veyrune 2\xBD", "\"Veyrune 2\\u00bd\""},     // a Latin-1 byte is that character
        {"cut \xE2\x82", "\"cut \\u00e2\\u0082\""},    // a sequence cut short
        {"\xC0\xAF", "\"\\u00c0\\u00af\""},            // overlong
    };
    for (const Case& c : cases) EXPECT_EQ(ui::jsonQuote(c.text), c.quoted) << c.text;
}

TEST(TraceTest, OneObjectPerLineWithFieldsInOrder) {
    ui::Trace trace;
    trace.event("silent");  // no sink yet: nothing written, nothing fails
    std::ostringstream out;
    std::int64_t now = 1250;
    trace.setSink(&out, [&] { return now; });
    trace.event("input",
                {{"kind", std::string("keydown")}, {"key", std::int64_t{37}}, {"form", std::string("FrmGame")}});
    now = 1300;
    trace.event("music", {{"position", 1.5}, {"loop", true}});
    trace.event("end");
    EXPECT_EQ(out.str(),
              "{\"t\":1250,\"event\":\"input\",\"kind\":\"keydown\",\"key\":37,\"form\":\"FrmGame\"}\n"
              "{\"t\":1300,\"event\":\"music\",\"position\":1.5,\"loop\":true}\n"
              "{\"t\":1300,\"event\":\"end\"}\n");
}

}  // namespace
}  // namespace vy::test
