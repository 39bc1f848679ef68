#include "controller/BypassParameter.h"

#include "module/PluginIds.h"
#include "processor/BypassThreshold.h"

#include "pluginterfaces/base/ustring.h"

#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace Jestomat
{

namespace
{

const TChar kOnText[] = {'O', 'n', 0};
const TChar kOffText[] = {'O', 'f', 'f', 0};
const TChar kOneText[] = {'1', 0};
const TChar kZeroText[] = {'0', 0};

bool sameText(const TChar* a, const TChar* b)
{
    for (; *a && *a == *b; ++a, ++b)
    {
    }
    return *a == *b;
}

} // namespace

BypassParameter::BypassParameter()
    : Parameter(STR16("Bypass"), kBypassTag, nullptr, 0.0, 1,
                ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass, kRootUnitId, nullptr)
{
}

bool BypassParameter::setNormalized(ParamValue valueNormalized)
{
    // The SDK's clamp compares, and NaN passes every comparison unclamped.
    if (std::isnan(valueNormalized))
        return false;
    return Parameter::setNormalized(valueNormalized);
}

void BypassParameter::toString(ParamValue valueNormalized, String128 string) const
{
    UString(string, str16BufferSize(String128))
        .assign(bypassIsOn(valueNormalized) ? kOnText : kOffText);
}

bool BypassParameter::fromString(const TChar* string, ParamValue& valueNormalized) const
{
    if (!string)
        return false;
    // The SDK's number scanner takes a text it could not read as a number on Windows, leaving
    // the value as it was; Bypass has two values, so it reads exactly its own texts instead.
    if (sameText(string, kOnText) || sameText(string, kOneText))
        valueNormalized = 1.0;
    else if (sameText(string, kOffText) || sameText(string, kZeroText))
        valueNormalized = 0.0;
    else
        return false;
    return true;
}

} // namespace Jestomat
