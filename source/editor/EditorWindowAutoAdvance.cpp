#include "editor/AutoAdvance.h"

#include "editor/EditorWindow.h"

namespace Jestomat
{

int32_t nextAutoAdvanceSeconds(int32_t seconds)
{
    switch (seconds)
    {
    case 0:
        return 15;
    case 15:
        return 30;
    case 30:
        return 60;
    default:
        return 0;
    }
}

void EditorWindow::advanceClock()
{
    const int32_t seconds = jokeState->autoAdvanceSeconds;
    if (seconds == 0)
        return; // off: not even the progress bar needs repainting
    const uint64_t elapsed = elapsedMilliseconds();
    if (elapsed >= static_cast<uint64_t>(seconds) * 1000u)
    {
        dealJoke();
        refresh();
    }
    else if (elapsed >= kRevealDelayMilliseconds && !jokeState->punchlineShown)
    {
        revealPunchline();
        refresh();
    }
    else
    {
        // Only the progress bar moved; the host has nothing new to save.
        requestRepaint();
    }
}

double EditorWindow::autoAdvanceFraction() const
{
    const int32_t seconds = jokeState->autoAdvanceSeconds;
    if (seconds <= 0)
        return 0.0;
    // Not clamped: a late deal passes 1, and the renderer clamps.
    return (0.001 / seconds) * static_cast<double>(elapsedMilliseconds());
}

void EditorWindow::restartClock()
{
    clockStart = GetTickCount64();
}

uint64_t EditorWindow::elapsedMilliseconds() const
{
    return GetTickCount64() - clockStart;
}

} // namespace Jestomat
