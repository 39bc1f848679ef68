#include <windows.h>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const auto magnitude =
        product < 0 ? 0 - static_cast<std::uint64_t>(product) : static_cast<std::uint64_t>(product);
    const auto divisor = denominator < 0 ? 0 - static_cast<std::uint64_t>(denominator)
                                         : static_cast<std::uint64_t>(denominator);
    // Rounding the magnitude half up is rounding the quotient half away from zero.
    const std::uint64_t rounded = (magnitude + divisor / 2) / divisor;
    if (rounded > 0x7FFFFFFFu)
        return -1;
    const auto result = static_cast<int>(rounded);
    return (product < 0) != (denominator < 0) ? -result : result;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}
