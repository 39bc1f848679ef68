#pragma once

namespace Jestomat
{

// The auto-advance progress bar runs along the joke card's bottom edge, as wide as the card
// divider when the interval has run out.
constexpr int kProgressBarLeft = 54;
constexpr int kProgressBarTop = 447;
constexpr int kProgressBarBottom = 449;
constexpr int kProgressBarFullWidth = 770;

// Right edge of the bar for the part of the interval that has run. The fraction is clamped to
// 0..1 (NaN counts as 0), since a late deal passes 1 and a clock can be read before it started.
int progressBarRightEdge(double fraction);

} // namespace Jestomat
