#pragma once

#include <optional>
#include <string>
#include <vector>

namespace DemoHost
{

// What the demo was asked to do:
//   demohost BUNDLE [--out FOLDER] [--interactive | --batch] [--scale F]
// FOLDER, for the screenshot and the recording, defaults to "demo" beside the bundle. With
// --interactive the window stays open until the user closes it; --batch (the default) ends once
// the files are written. The last of the two wins. --scale sends the editor the display scale
// factor F (1.5 for 150 %) instead of the one of the window's display.
struct DemoOptions
{
    std::wstring bundle;
    std::wstring outputFolder; // as given, for messages; paths are converted where files are made
    bool interactive = false;
    std::optional<float> scale;
};

// Null with `error` set for a command line that does not fit.
std::optional<DemoOptions> parseDemoOptions(const std::vector<std::wstring>& arguments,
                                            std::string& error);

} // namespace DemoHost
