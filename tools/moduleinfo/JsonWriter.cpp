#include "JsonWriter.h"

#include <cmath>
#include <cstdio>

namespace ModuleInfo
{

void JsonWriter::element(const char* key)
{
    if (depth > 0)
    {
        out += first ? "\n" : ",\n";
        out.append(static_cast<size_t>(depth) * 2, ' ');
    }
    first = false;
    if (key)
        out += quoted(key) + ": ";
}

void JsonWriter::close(char bracket)
{
    --depth;
    if (!first)
    {
        out += '\n';
        out.append(static_cast<size_t>(depth) * 2, ' ');
    }
    out += bracket;
    first = false;
    if (depth == 0)
        out += '\n';
}

void JsonWriter::beginObject(const char* key)
{
    element(key);
    out += '{';
    ++depth;
    first = true;
}

void JsonWriter::endObject()
{
    close('}');
}

void JsonWriter::beginArray(const char* key)
{
    element(key);
    out += '[';
    ++depth;
    first = true;
}

void JsonWriter::endArray()
{
    close(']');
}

void JsonWriter::string(const char* key, const std::string& value)
{
    element(key);
    out += quoted(value);
}

void JsonWriter::number(const char* key, double value)
{
    element(key);
    char buffer[32];
    if (std::floor(value) == value && std::fabs(value) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
    out += buffer;
}

void JsonWriter::boolean(const char* key, bool value)
{
    element(key);
    out += value ? "true" : "false";
}

std::string JsonWriter::quoted(const std::string& text)
{
    std::string result = "\"";
    for (unsigned char c : text)
    {
        switch (c)
        {
        case '"':
            result += "\\\"";
            break;
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        default:
            if (c < 0x20)
            {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                result += escape;
            }
            else
                result += static_cast<char>(c); // UTF-8 passes through
        }
    }
    return result + "\"";
}

} // namespace ModuleInfo
