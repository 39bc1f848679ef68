#include "editor/ProgressBar.h"

namespace Jestomat
{

int progressBarRightEdge(double fraction)
{
    double clamped = 0.0;
    if (fraction > 1.0)
        clamped = 1.0;
    else if (fraction > 0.0) // false for NaN
        clamped = fraction;
    return kProgressBarLeft + static_cast<int>(kProgressBarFullWidth * clamped);
}

} // namespace Jestomat
