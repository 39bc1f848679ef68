#pragma once

#include <cstdint>
#include <vector>

namespace Jestomat
{

// An open view of a controller's joke state, told of the changes that it did not make itself.
class JokeStateView
{
public:
    // The controller restored a saved state (a project opened, an undo): show it afresh and
    // start the auto-advance interval again, without telling the host, since it is no edit.
    virtual void showRestoredState() noexcept = 0;
    // Another view changed the state; its auto-advance clock last started at `clockStart`.
    virtual void showChangeFromOtherView(std::uint64_t clockStart) noexcept = 0;

protected:
    ~JokeStateView() = default;
};

// The views of one joke state that are open now; each is added while its window exists and
// removed before it goes. User-interface thread only, like the joke state.
class JokeStateViews
{
public:
    // False, and nothing added, when memory runs out; such a view hears of no change.
    bool add(JokeStateView& view) noexcept;
    // Nothing happens for a view that is not there.
    void remove(JokeStateView& view) noexcept;

    void showRestoredState() noexcept;
    // Every view but `origin`.
    void showChangeFrom(const JokeStateView& origin, std::uint64_t clockStart) noexcept;

private:
    std::vector<JokeStateView*> views;
};

} // namespace Jestomat
