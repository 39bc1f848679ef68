#pragma once

// Just enough JSON for the module-info tests: objects, arrays, strings (escapes other than \" and
// \\ are kept as the escaped character), numbers and booleans, in the JSON5 form that the SDK's
// tools write, which adds trailing commas and // comments.
#include <map>
#include <string>
#include <vector>

namespace ModuleInfoTests
{

struct Json
{
    enum Kind
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object
    } kind = Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    // The field of that name, or a Null value when there is none.
    const Json& operator[](const std::string& key) const;
    bool has(const std::string& key) const { return fields.count(key) != 0; }
};

// False when the text is not one complete value.
bool parseJson(const std::string& text, Json& out);

} // namespace ModuleInfoTests
