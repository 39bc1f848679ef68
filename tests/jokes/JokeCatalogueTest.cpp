/*
 * Checks the joke catalogue kJokes against the form its texts must keep: a decoder turns each
 * UTF-8 text into code points, and a scan over those returns a list of named faults, with separate
 * punctuation rules for French and English. A table of good and bad samples tests that checker
 * itself, so the catalogue tests can rely on an empty list meaning a well-formed text. The field
 * helpers map one index to a name, a text and a language, which lets the same loop visit the four
 * texts of a row. The remaining tests pin the order of categories, the absence of repeated texts
 * and the wording of three rows.
 */
#include "jokes/JokeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{

using Jestomat::kJokeCount;
using Jestomat::kJokes;

enum class Language
{
    French,
    English
};

constexpr std::size_t kMaxTextLength = 60;

// Decodes well-formed UTF-8 whose characters all lie in the Basic Multilingual Plane (no
// surrogates, no overlong forms, nothing beyond three bytes). False for anything else.
bool decodeBmpUtf8(const std::string& bytes, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < bytes.size();)
    {
        // Plain char may be signed, and a byte such as 0xE2 would then be negative and pass the
        // test for ASCII below.
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        // Smallest code point that needs a sequence of this length. The overlong pair C0 AF
        // decodes to 0x2F, which lies below 0x80 and is refused for that reason.
        char32_t minimum = 0;
        if (lead < 0x80)
            cp = lead;
        else if ((lead & 0xE0) == 0xC0)
        {
            extra = 1;
            cp = lead & 0x1F;
            minimum = 0x80;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            extra = 2;
            cp = lead & 0x0F;
            minimum = 0x800;
        }
        else
            return false; // Stray continuation byte, or a character outside the BMP.
        // i + extra is the index of the sequence's last byte, so it has to lie inside the string
        // before the loop reads it. For ASCII, extra is 0 and the test passes.
        if (i + extra >= bytes.size())
            return false; // Truncated sequence.
        for (std::size_t k = 1; k <= extra; ++k)
        {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits. For E2 80 99 the value goes from 0x02 to 0x80
            // to 0x2019, the typographic apostrophe.
            cp = (cp << 6) | (next & 0x3F);
        }
        if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

// The last range covers accented Latin letters, so that é (U+00E9) counts as part of a word.
// U+0000, which the caller passes for a missing neighbour, gives false.
bool isLetterOrDigit(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           (c >= 0xC0 && c <= 0x24F);
}

// Includes the no-break spaces U+00A0 and U+202F that French typesetting often puts before ? and
// !, so French texts here have to use the plain space too. The zero-width U+200B and U+FEFF would
// otherwise go unseen.
bool isSpaceOtherThanPlain(char32_t c)
{
    return c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F || c == 0x3000 ||
           c == 0xFEFF;
}

// Every way in which a catalogue text breaks the house rules; empty when it follows them all.
std::vector<std::string> textFormFaults(const char* text, Language language)
{
    // A null or undecodable text returns at once with a single fault, since there are no code
    // points for the later rules to examine.
    if (text == nullptr)
        return {"null text"};
    std::u32string cps;
    if (!decodeBmpUtf8(text, cps))
        return {"not UTF-8 within the BMP"};

    std::vector<std::string> faults;
    if (cps.empty())
        faults.push_back("empty");
    // The length counts code points rather than bytes, so é costs one of the 60 although it takes
    // two bytes in UTF-8.
    if (cps.size() > kMaxTextLength)
        faults.push_back("longer than 60 characters");
    if (!cps.empty() && (cps.front() == U' ' || cps.back() == U' '))
        faults.push_back("leading or trailing space");
    if (cps.find(U"  ") != std::u32string::npos)
        faults.push_back("doubled space");

    // Carries the quotation state from one character to the next. Only one level is tracked, so a
    // second opening quote before the first is closed is a fault in both languages.
    bool quoteOpen = false;
    for (std::size_t i = 0; i < cps.size(); ++i)
    {
        const char32_t c = cps[i];
        // At either end of the text the neighbour is U+0000, which is neither a space nor a
        // letter. An English text may therefore start with ‘, while a French text ending in «
        // lacks the space it needs.
        const char32_t before = i > 0 ? cps[i - 1] : U'\0';
        const char32_t after = i + 1 < cps.size() ? cps[i + 1] : U'\0';
        // Faults are added per character and do not exclude one another: a no-break space before a
        // French ? yields both the wrong space and the missing plain space.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
            faults.push_back("control character");
        if (isSpaceOtherThanPlain(c))
            faults.push_back("space other than U+0020");
        if (c == U'\'' || c == U'"')
            faults.push_back("ASCII quote or apostrophe");
        if (c == 0x201C || c == 0x201D || c == 0x201E)
            faults.push_back("double typographic quote");

        if (language == Language::French)
        {
            if (c == 0x2018)
                faults.push_back("English opening quote in French");
            if ((c == U'?' || c == U':' || c == U'!' || c == U';') && before != U' ')
                faults.push_back("no space before French ? : ! ;");
            if (c == 0xAB)
            {
                if (quoteOpen || after != U' ')
                    faults.push_back("bad French opening quote");
                // Set even when the quote itself was faulty, so that in «oui » the closing mark is
                // not reported as unopened as well.
                quoteOpen = true;
            }
            if (c == 0xBB)
            {
                if (!quoteOpen || before != U' ')
                    faults.push_back("bad French closing quote");
                quoteOpen = false;
            }
        }
        else
        {
            if (c == 0xAB || c == 0xBB)
                faults.push_back("guillemet in English");
            if ((c == U'?' || c == U':' || c == U'!' || c == U';' || c == U',' || c == U'.') &&
                before == U' ')
                faults.push_back("space before English punctuation");
            if (c == 0x2018)
            {
                // A ‘ directly after a letter or digit stands where an apostrophe belongs, as in
                // don‘t. In ‘It’s mine.’ the first ’ precedes an s and leaves the quote open, and
                // the second one closes it.
                if (quoteOpen || isLetterOrDigit(before))
                    faults.push_back("bad English opening quote");
                quoteOpen = true;
            }
            // A U+2019 followed by a letter is an apostrophe; otherwise it closes a quote.
            if (c == 0x2019 && quoteOpen && !isLetterOrDigit(after))
                quoteOpen = false;
        }
    }
    if (quoteOpen)
        faults.push_back("unclosed quote");
    return faults;
}

const char* fieldName(int field)
{
    static const char* const names[] = {"setupFr", "punchlineFr", "setupEn", "punchlineEn"};
    return names[field];
}

// The order must match fieldName, fieldLanguage and the texts of FixedRow: 0 and 1 are French, 2
// and 3 English. The index is not checked, so callers have to stay within 0 to 3.
const char* fieldText(const Jestomat::JokeEntry& entry, int field)
{
    const char* const texts[] = {entry.setupFr, entry.punchlineFr, entry.setupEn,
                                 entry.punchlineEn};
    return texts[field];
}

Language fieldLanguage(int field)
{
    return field < 2 ? Language::French : Language::English;
}

TEST(TextFormCheck, AcceptsWellFormedTextsAndNamesEachBrokenRule)
{
    struct Case
    {
        const char* text;
        Language language;
        // Names one fault that must be among those returned. Others may accompany it, which is why
        // the check below searches the list instead of comparing it.
        const char* fault; // Null when the text is well formed.
    };
    const Case cases[] = {
        {"Il dit : « Oui, c’est ça ! » Et après ?", Language::French, nullptr},
        {"He said, ‘It’s mine.’ Then: ‘Why?’", Language::English, nullptr},
        {"", Language::English, "empty"},
        {"It's late.", Language::English, "ASCII quote or apostrophe"},
        {"Il dit \"non\".", Language::French, "ASCII quote or apostrophe"},
        {"He said “no”.", Language::English, "double typographic quote"},
        {"Un, deux\tun, deux", Language::French, "control character"},
        {"Quoi\xC2\xA0?", Language::French, "space other than U+0020"},
        {" Trop tôt.", Language::French, "leading or trailing space"},
        {"Too late. ", Language::English, "leading or trailing space"},
        {"One  two.", Language::English, "doubled space"},
        {"Pourquoi?", Language::French, "no space before French ? : ! ;"},
        {"Note :", Language::French, nullptr},
        {"Note:", Language::French, "no space before French ? : ! ;"},
        {"Why ?", Language::English, "space before English punctuation"},
        {"Il dit «oui ».", Language::French, "bad French opening quote"},
        {"Il dit « oui».", Language::French, "bad French closing quote"},
        {"Il dit « oui.", Language::French, "unclosed quote"},
        {"Il dit ‘oui’.", Language::French, "English opening quote in French"},
        {"He said « yes ».", Language::English, "guillemet in English"},
        {"He said ‘yes.", Language::English, "unclosed quote"},
        {"0123456789012345678901234567890123456789012345678901234567890", Language::English,
         "longer than 60 characters"},
        {"Bad \xE2\x80 byte", Language::English, "not UTF-8 within the BMP"},
        {"Overlong \xC0\xAF slash", Language::English, "not UTF-8 within the BMP"},
        {"Emoji \xF0\x9F\x8E\xB8 guitar", Language::English, "not UTF-8 within the BMP"},
        {"Surrogate \xED\xA0\x80 half", Language::English, "not UTF-8 within the BMP"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> faults = textFormFaults(c.text, c.language);
        // The message after EXPECT_TRUE is evaluated only on failure, so front() is not called on
        // an empty list.
        if (c.fault == nullptr)
            EXPECT_TRUE(faults.empty()) << faults.front();
        else
            EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end());
    }
}

TEST(JokeCatalogue, RowsComeInBlocksOfTwentyFourPerCategory)
{
    for (int32_t index = 0; index < kJokeCount; ++index)
    {
        // The blocks cover rows 0 to 23, 24 to 47 and 48 onwards. JokeStateTest.cpp builds on this
        // when it counts 24 jokes per category and picks saved jokes at the block edges 23, 24 and
        // 48.
        const int32_t expected = index < 24   ? Jestomat::kCategorySoundEngineers
                                 : index < 48 ? Jestomat::kCategoryMusicians
                                              : Jestomat::kCategorySynthsStudio;
        EXPECT_EQ(kJokes[index].category, expected) << "row " << index;
    }
}

TEST(JokeCatalogue, EveryTextFollowsTheTextForm)
{
    for (int32_t index = 0; index < kJokeCount; ++index)
    {
        for (int field = 0; field < 4; ++field)
        {
            const char* text = fieldText(kJokes[index], field);
            // ADD_FAILURE does not end the test, so one run lists the faults of the whole
            // catalogue. A null text arrives here as a fault and is printed as an empty string.
            for (const std::string& fault : textFormFaults(text, fieldLanguage(field)))
                ADD_FAILURE() << "row " << index << " " << fieldName(field) << ": " << fault
                              << " in \"" << (text ? text : "") << "\"";
        }
    }
}

TEST(JokeCatalogue, AllTextsAreDistinct)
{
    // Holds copies as std::string so that contents are compared, not pointers. One set serves both
    // languages, so a text that reads the same in French and English also fails.
    std::set<std::string> seen;
    for (int32_t index = 0; index < kJokeCount; ++index)
    {
        for (int field = 0; field < 4; ++field)
        {
            const char* text = fieldText(kJokes[index], field);
            // Must stop the test, because building a std::string from a null pointer is undefined
            // behaviour.
            ASSERT_NE(text, nullptr) << "row " << index << " " << fieldName(field);
            EXPECT_TRUE(seen.insert(text).second)
                << "row " << index << " " << fieldName(field) << " repeats \"" << text << "\"";
        }
    }
    EXPECT_EQ(seen.size(), 4u * kJokeCount);
}

TEST(JokeCatalogue, FixedRowsHaveTheirExactTexts)
{
    struct FixedRow
    {
        int32_t index;
        int32_t category;
        const char* texts[4];
    };
    // One row from each category block. Inserting, removing or moving rows ahead of them shifts
    // the indices and fails here, even if the texts and categories remain well formed.
    const FixedRow fixedRows[] = {
        {12,
         1,
         {"Le chanteur dit : « J’ai un souci dans mes ears. »",
          "Le sondier : « Oui, c’est le deuxième couplet. »",
          "The singer said, ‘Something’s wrong in my ears.’",
          "The engineer said, ‘Yes. The second verse.’"}},
        {26,
         2,
         {"Le batteur a acheté une montre connectée.", "Elle essaie toujours de le synchroniser.",
          "The drummer bought a smartwatch.", "It’s still trying to sync him."}},
        {50,
         3,
         {"Pourquoi l’oscillateur ne tient jamais en place ?", "Il traverse une phase.",
          "Why can’t the oscillator settle down?", "It’s going through a phase."}},
    };
    for (const FixedRow& row : fixedRows)
    {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(kJokes[row.index].category, row.category);
        for (int field = 0; field < 4; ++field)
            EXPECT_STREQ(fieldText(kJokes[row.index], field), row.texts[field]) << fieldName(field);
    }
    // The typographic characters must come out as UTF-8 bytes, whatever the compiler's defaults.
    EXPECT_NE(std::string(kJokes[12].setupFr)
                  .find("\xC2\xAB J\xE2\x80\x99"
                        "ai"),
              std::string::npos);
}

} // namespace
