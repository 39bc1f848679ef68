#include "HitAnalysis.h"

#include <algorithm>
#include <cmath>

namespace DemoHost
{

HitReport analyseHit(const Take& take)
{
    HitReport report;
    size_t lastFrame = 0;
    for (const std::vector<float>* output : {&take.left, &take.right})
    {
        const size_t frames = std::min(output->size(), take.input.size());
        for (size_t i = 0; i < frames; ++i)
        {
            const float out = (*output)[i];
            report.outputPeak = std::max(report.outputPeak, std::fabs(out));
            const float difference = out - take.input[i];
            if (difference == 0.0f)
                continue;
            report.hitPeak = std::max(report.hitPeak, std::fabs(difference));
            report.firstFrame = report.found ? std::min(report.firstFrame, i) : i;
            lastFrame = report.found ? std::max(lastFrame, i) : i;
            report.found = true;
        }
    }
    if (report.found)
        report.frameCount = lastFrame - report.firstFrame + 1;
    return report;
}

double toDecibels(float peak)
{
    return 20.0 * std::log10(static_cast<double>(peak));
}

} // namespace DemoHost
