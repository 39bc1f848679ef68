// Demo host: hosts the Jestomat.vst3 bundle as a VST 3 host does, with its audio running and its
// editor open in a resizable window; writes a screenshot and a recording of a BA-DUM-TSS.
//   demohost BUNDLE [--out FOLDER] [--interactive | --batch] [--scale F]
#include "Demo.h"

#include <cstdio>
#include <string>
#include <vector>

int wmain(int argc, wchar_t** argv)
{
    const std::vector<std::wstring> arguments(argv + 1, argv + argc);
    std::string error;
    const auto options = DemoHost::parseDemoOptions(arguments, error);
    if (!options)
    {
        std::fprintf(stderr,
                     "demohost: %s\nusage: demohost BUNDLE [--out FOLDER] "
                     "[--interactive | --batch] [--scale F]\n",
                     error.c_str());
        return 2;
    }
    return DemoHost::runDemo(*options);
}
