#pragma once

// The name under which the editor registers its window class in the host process, for the module
// (module/ModuleHandle.h) and for the tests and tools that find the editor's window by its class.
//
// It does not follow the version: the digits are those of the release that introduced it. Each
// module registers its class for its own instance, so two versions loaded in one host do not
// clash, and whatever finds the editor by this name keeps finding it after an update.
//
// A macro, so that the module defines the one array that the plug-in's code refers to and every
// other program spells the same literal.
#define JESTOMAT_WINDOW_CLASS_NAME L"ZanyforgeJestomat101"
