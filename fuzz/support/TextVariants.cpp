/*
 * Makes short texts from fuzz input, either free ones or near misses of a given text.
 */
#include "TextVariants.h"

#include <cctype>

namespace Fuzz
{

std::string textUpToZero(ByteInput& in, std::size_t count)
{
    std::string text;
    // Reads on after a zero byte, so that count alone decides where the next field of the input
    // starts.
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(static_cast<char>(in.byte()));
    return text.substr(0, text.find('\0'));
}

std::string variantOf(ByteInput& in, std::string base)
{
    switch (in.byte() % 3)
    {
    case 0:
        return base.substr(0, in.byte() % base.size());
    case 1:
        return base + textUpToZero(in, in.byte() % 4 + 1u);
    default:
    {
        char& letter = base[in.byte() % base.size()];
        const auto c = static_cast<unsigned char>(letter);
        letter = static_cast<char>(std::isupper(c) ? std::tolower(c) : std::toupper(c));
        return base;
    }
    }
}

} // namespace Fuzz
