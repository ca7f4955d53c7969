/*
 * Pins the exact text that the formatter and the UTF-8 codec produce, including for malformed
 * placeholders and broken bytes.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include "engine/text/Text.h"

namespace engine {
namespace {

TEST(Format, WritesTheStylesThatTextsUse) {
    EXPECT_EQ(Format("{1}:{0:D2} {2:D2}", 7, "x", -7), "x:07 -07");
    EXPECT_EQ(Format("{0:N0} {1:N2} {2:N3}", -1234567, 1234.565f, 5), "-1,234,567 1,234.57 5.000");
    // Halves round away from zero, and a negative value that rounds to zero loses its sign.
    EXPECT_EQ(Format("{0:f0} {1:f0} {2} {3}", 2.5f, -0.2f, 0.1f, 3.0f), "3 0 0.1 3");
    EXPECT_EQ(Format("{{0}} {5} {x} {", 1), "{0} {5} {x} {");
    EXPECT_EQ(FormatCurrency(1200, Currency::Won), "₩1,200");
    EXPECT_EQ(FormatCurrency(1.99f, Currency::Dollar), "$1.99");
}

TEST(Text, Utf8RoundTripsAndSurvivesBadBytes) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé한😀")), "aé한😀");
    // The literal is split because "\xffa" would be read as one hex escape.
    EXPECT_EQ(DecodeUtf8("\xff"
                         "a\xe2\x82"),
              U"\ufffda\ufffd\ufffd");
}

} // namespace
} // namespace engine
