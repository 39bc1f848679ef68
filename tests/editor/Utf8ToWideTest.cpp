// Conversion of the catalogue's UTF-8 texts for drawing and the clipboard.
#include "editor/Utf8ToWide.h"

#include <gtest/gtest.h>

namespace
{

using Jestomat::utf8ToWide;

struct ConversionCase
{
    const char* utf8;
    std::wstring expected;
};

TEST(Utf8ToWide, ConvertsWithoutATerminatorInTheLength)
{
    const ConversionCase cases[] = {
        {nullptr, L""},
        {"", L""},
        {"a", L"a"},
        {"Mix & match", L"Mix & match"},
        {"\xC3\xA9", L"\u00E9"},         // two bytes, one unit
        {u8"c\u2019est", L"c\u2019est"}, // the apostrophe: three bytes, one unit
        {"\xC2\xAB x \xC2\xBB", L"\u00AB x \u00BB"},
        {"\xE2\x80\xA6", L"\u2026"},
    };
    for (const ConversionCase& c : cases)
    {
        const std::wstring wide = utf8ToWide(c.utf8);
        EXPECT_EQ(wide, c.expected) << (c.utf8 ? c.utf8 : "(null)");
        EXPECT_EQ(wide.find(L'\0'), std::wstring::npos);
    }
}

TEST(Utf8ToWide, MalformedBytesStillConvert)
{
    // No strict validation: a stray byte becomes a replacement character, the rest survives.
    const std::wstring wide = utf8ToWide("a\xFF"
                                         "b");
    ASSERT_EQ(wide.size(), 3u);
    EXPECT_EQ(wide[0], L'a');
    EXPECT_EQ(wide[2], L'b');
    EXPECT_NE(wide[1], L'\0');
}

} // namespace
