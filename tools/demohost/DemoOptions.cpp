#include "DemoOptions.h"

#include "WindowsPath.h"

#include <cmath>
#include <cwchar>

namespace DemoHost
{

namespace
{

// A whole argument that is a number greater than 0, as a scale factor.
std::optional<float> scaleFactor(const std::wstring& text)
{
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    if (text.empty() || *end != L'\0' || !std::isfinite(value) || value <= 0.0)
        return std::nullopt;
    return static_cast<float>(value);
}

} // namespace

std::optional<DemoOptions> parseDemoOptions(const std::vector<std::wstring>& arguments,
                                            std::string& error)
{
    DemoOptions options;
    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::wstring& argument = arguments[i];
        if (argument == L"--interactive")
            options.interactive = true;
        else if (argument == L"--batch")
            options.interactive = false;
        else if (argument == L"--out")
        {
            if (++i == arguments.size())
            {
                error = "--out needs a folder";
                return std::nullopt;
            }
            options.outputFolder = arguments[i];
        }
        else if (argument == L"--scale")
        {
            if (++i == arguments.size() || !(options.scale = scaleFactor(arguments[i])))
            {
                error = "--scale needs a factor greater than 0, such as 1.5";
                return std::nullopt;
            }
        }
        else if (argument.rfind(L"--", 0) == 0)
        {
            error = "unknown option " + toUtf8(argument);
            return std::nullopt;
        }
        else if (options.bundle.empty())
            options.bundle = argument;
        else
        {
            error = "more than one bundle given";
            return std::nullopt;
        }
    }
    if (options.bundle.empty())
    {
        error = "no bundle given";
        return std::nullopt;
    }
    while (options.bundle.size() > 1 &&
           (options.bundle.back() == L'/' || options.bundle.back() == L'\\'))
        options.bundle.pop_back();
    if (options.outputFolder.empty())
    {
        const std::wstring beside = parentFolder(options.bundle);
        options.outputFolder = joinPath(beside, L"demo");
    }
    return options;
}

} // namespace DemoHost
