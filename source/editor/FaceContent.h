#pragma once

#include "editor/ControlTable.h"
#include "editor/FaceTable.h"
#include "jokes/JokeState.h"

#include <string>

namespace Jestomat
{

// What the face shows in words and states for a joke state. The renderer paints exactly this and
// the accessibility tree reads exactly this, so what a screen reader says is what is on screen.

// The face's texts other than the controls' labels, in paint order.
enum class FaceTextId
{
    HeaderLabel,
    Title,
    Tagline,
    MicLabel,
    Setup,
    // The punchline once it is shown, the waiting text until then.
    CardLine,
    HelpLine,
    FooterLeft,
    FooterRight,
};
constexpr int kFaceTextCount = 9;

// The label a control shows in the selected language (AUTO's carries its interval); empty for an
// id outside the control table.
std::wstring controlLabel(const JokeState& state, ControlId control);

// Whether the control is drawn in its active look: the selected category's tab, PUNCHLINE! once
// the punchline is shown, AUTO while auto-advance runs. Never for the other controls.
bool controlActive(const JokeState& state, ControlId control);

// Where and how a text is drawn; the card line moves with the punchline's visibility.
const FaceText& faceTextElement(const JokeState& state, FaceTextId text);

// The words of a text in the selected language, the joke's own texts converted from UTF-8.
std::wstring faceTextWords(const JokeState& state, FaceTextId text);

} // namespace Jestomat
