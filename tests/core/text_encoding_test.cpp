#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/encoding.h"

using namespace virmon::text;

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = cp1251ToUtf8(all);
    const auto back = utf8ToCp1251(utf8);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
    // Distinct bytes must decode to distinct characters, or the round trip would be luck.
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Cp1251, DecodesTheTextsOfASchemeFile) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {"\xD3\xF7\xE0\xF1\xF2\xEE\xEA 1", "Участок 1"},
        {"\xED\xE5 \xF3\xF7\xF2\xE5\xED\xE0", "не учтена"},
        {"\xD8\xE0\xF0\xED\xE8\xF0", "Шарнир"},
        {"\xC7\xE0\xE4\xE5\xEB\xEA\xE0", "Заделка"},
        {"\xC0\xDF\xE0\xFF\xA8\xB8", "АЯаяЁё"},
        {"\xB9\xAB\xBB\x96\x97\x85\xB0\xB1", "№«»–—…°±"},
        {"\x88\x99\xA0", "€™\u00A0"},
        {"\xA1\xA2\xAA\xBA\xAF\xBF\xB2\xB3\xA5\xB4", "ЎўЄєЇїІіҐґ"},
        {"6,5\r\n", "6,5\r\n"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1251ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(utf8ToCp1251(c.utf8), c.bytes) << c.utf8;
    }
}

TEST(Cp1251, RefusesWhatTheCodePageCannotHoldOrBrokenUtf8) {
    const std::vector<std::string> refused = {
        "漢",               // not in the code page
        "Straße",           // Latin-1 letter absent from windows-1251
        "😀",                // outside the Basic Multilingual Plane
        "\xD0",             // truncated two-byte sequence
        "\xE2\x80",         // truncated three-byte sequence
        "\xC0\xAF",         // overlong '/'
        "\xE0\x80\xAF",     // overlong '/'
        "\xED\xA0\x80",     // UTF-16 surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\x80",             // lone continuation byte
        "\xFF",             // never valid in UTF-8
        "ok \xD0\x28",      // lead byte followed by a non-continuation
    };
    for (const auto& text : refused)
        EXPECT_FALSE(utf8ToCp1251(text).has_value()) << text;
    EXPECT_EQ(utf8ToCp1251(""), std::string());
}
