#include "editor/AccessibleEvents.h"

#include <oleacc.h>

namespace Jestomat
{

ReaderSnapshot readerSnapshot(const JokeState& state)
{
    ReaderSnapshot snapshot;
    for (LONG child = 1; child <= kAccessibleChildCount; ++child)
        snapshot[child - 1] = viewOfChild(state, child);
    return snapshot;
}

void announceDifferences(HWND window, const ReaderSnapshot& before, const ReaderSnapshot& after)
{
    for (LONG child = 1; child <= kAccessibleChildCount; ++child)
    {
        const ChildView& old = before[child - 1];
        const ChildView& now = after[child - 1];
        if (old.name != now.name)
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, child);
        if (old.state != now.state)
            NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window, OBJID_CLIENT, child);
    }
}

void announceLiveRegion(HWND window, LONG child)
{
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, child);
}

void announceFocus(HWND window, LONG child)
{
    NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, child);
}

} // namespace Jestomat
