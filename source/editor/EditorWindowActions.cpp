// What each control does when a click on it completes or Enter repeats it.
#include "editor/EditorWindow.h"

#include "editor/AutoAdvance.h"
#include "editor/Clipboard.h"
#include "editor/JokeClipboardText.h"

namespace Jestomat
{

void EditorWindow::activate(ControlId control)
{
    if (control < 0)
        return; // a click or Enter that hit no control
    switch (control)
    {
    case kControlCategoryAll:
    case kControlCategorySoundEngineers:
    case kControlCategoryMusicians:
    case kControlCategorySynthsStudio:
        // Tab i is category i; an already selected tab still deals the next joke.
        jokeState->category = control;
        dealJoke();
        break;
    case kControlDropJoke:
        dealJoke();
        break;
    case kControlPunchline:
        revealPunchline();
        break;
    case kControlRimshot:
        // A copy is called, as for the state-changed callback.
        if (Callback call = onRimshot)
            call();
        break;
    case kControlCopy:
        copyJokeToClipboard();
        break;
    case kControlAuto:
        jokeState->autoAdvanceSeconds = nextAutoAdvanceSeconds(jokeState->autoAdvanceSeconds);
        restartClock();
        break;
    case kControlLanguage:
        jokeState->language = 1 - jokeState->language;
        break;
    default:
        break;
    }
    // Also after the rimshot and the copy, which leave the joke state alone.
    refresh();
}

void EditorWindow::dealJoke()
{
    jokeState->dealNext();
    restartClock();
    newJokeUntold = true;
}

void EditorWindow::revealPunchline()
{
    // Revealing it again is no news.
    punchlineUntold = punchlineUntold || !jokeState->punchlineShown;
    jokeState->punchlineShown = true;
}

void EditorWindow::copyJokeToClipboard()
{
    putTextOnClipboard(handle, jokeClipboardText(*jokeState));
}

} // namespace Jestomat
