#pragma once

#include <string>

namespace ModuleInfo
{

// A minimal pretty-printing JSON writer: objects, arrays, strings, numbers and booleans.
class JsonWriter
{
public:
    void beginObject(const char* key = nullptr);
    void endObject();
    void beginArray(const char* key = nullptr);
    void endArray();
    void string(const char* key, const std::string& value);
    void number(const char* key, double value);
    void boolean(const char* key, bool value);

    const std::string& text() const { return out; }

private:
    void element(const char* key);
    void close(char bracket);
    static std::string quoted(const std::string& text);

    std::string out;
    int depth = 0;
    bool first = true;
};

} // namespace ModuleInfo
