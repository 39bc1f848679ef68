#include "controller/JokeStateViews.h"

#include <algorithm>

namespace Jestomat
{

bool JokeStateViews::add(JokeStateView& view) noexcept
{
    try
    {
        if (std::find(views.begin(), views.end(), &view) == views.end())
            views.push_back(&view);
        return true;
    }
    catch (...) // out of memory
    {
        return false;
    }
}

void JokeStateViews::remove(JokeStateView& view) noexcept
{
    views.erase(std::remove(views.begin(), views.end(), &view), views.end());
}

// By index, with the size asked again each round: a view may be removed while others are told.
void JokeStateViews::showRestoredState() noexcept
{
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i]->showRestoredState();
}

void JokeStateViews::showChangeFrom(const JokeStateView& origin, std::uint64_t clockStart) noexcept
{
    for (std::size_t i = 0; i < views.size(); ++i)
    {
        if (views[i] != &origin)
            views[i]->showChangeFromOtherView(clockStart);
    }
}

} // namespace Jestomat
