#pragma once

#include "ByteInput.h"

#include <string>

namespace Fuzz
{

// Up to `count` bytes of the input as text, ending at the first zero byte as C text would.
std::string textUpToZero(ByteInput& in, std::size_t count);

// A near miss of `base` (not empty), picked by a byte (mod 3): 0 a shorter prefix (next byte mod
// its length), 1 an extension (next byte mod 4, plus 1, further bytes; a zero byte among them
// ends it early, perhaps at `base` itself), 2 one letter in the other case (next byte mod its
// length; a character that is not a letter stays).
std::string variantOf(ByteInput& in, std::string base);

} // namespace Fuzz
