#include "JsonDocument.h"

#include <cctype>
#include <cstdlib>

namespace ModuleInfoTests
{

const Json& Json::operator[](const std::string& key) const
{
    static const Json missing;
    auto it = fields.find(key);
    return it == fields.end() ? missing : it->second;
}

namespace
{

class Parser
{
public:
    explicit Parser(const std::string& text) : s(text) {}

    bool parse(Json& out)
    {
        const bool ok = value(out);
        skip();
        return ok && pos == s.size();
    }

private:
    char peek() const { return pos < s.size() ? s[pos] : '\0'; }

    void skip()
    {
        for (;;)
        {
            while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos])))
                ++pos;
            if (s.compare(pos, 2, "//") != 0)
                return;
            pos = s.find('\n', pos);
            if (pos == std::string::npos)
                pos = s.size();
        }
    }

    bool literal(const std::string& word)
    {
        if (s.compare(pos, word.size(), word) != 0)
            return false;
        pos += word.size();
        return true;
    }

    bool string(std::string& out)
    {
        if (peek() != '"')
            return false;
        for (++pos; pos < s.size() && s[pos] != '"'; ++pos)
        {
            if (s[pos] == '\\' && pos + 1 < s.size())
                ++pos;
            out += s[pos];
        }
        return pos++ < s.size();
    }

    // After an item: the closing character ends the list; a comma continues it, or, trailing,
    // may stand before the closing character.
    enum class Next
    {
        Item,
        End,
        Error
    };
    Next afterItem(char closing)
    {
        skip();
        if (peek() == closing)
            return ++pos, Next::End;
        if (peek() != ',')
            return Next::Error;
        ++pos;
        skip();
        if (peek() == closing)
            return ++pos, Next::End;
        return Next::Item;
    }

    bool object(Json& out)
    {
        out.kind = Json::Object;
        ++pos;
        skip();
        if (peek() == '}')
            return ++pos, true;
        for (;;)
        {
            skip();
            std::string key;
            if (!string(key))
                return false;
            skip();
            if (peek() != ':')
                return false;
            ++pos;
            if (!value(out.fields[key]))
                return false;
            const Next next = afterItem('}');
            if (next != Next::Item)
                return next == Next::End;
        }
    }

    bool array(Json& out)
    {
        out.kind = Json::Array;
        ++pos;
        skip();
        if (peek() == ']')
            return ++pos, true;
        for (;;)
        {
            out.items.emplace_back();
            if (!value(out.items.back()))
                return false;
            const Next next = afterItem(']');
            if (next != Next::Item)
                return next == Next::End;
        }
    }

    bool value(Json& out)
    {
        skip();
        switch (peek())
        {
        case '{':
            return object(out);
        case '[':
            return array(out);
        case '"':
            out.kind = Json::String;
            return string(out.text);
        case '\0':
            return false;
        default:
            break;
        }
        if (literal("true") || literal("false"))
        {
            out.kind = Json::Bool;
            out.boolean = s[pos - 1] == 'e' && s.compare(pos - 4, 4, "true") == 0;
            return true;
        }
        out.kind = Json::Number;
        const char* start = s.c_str() + pos;
        char* end = nullptr;
        out.number = std::strtod(start, &end);
        pos += static_cast<size_t>(end - start);
        return end != start;
    }

    const std::string& s;
    size_t pos = 0;
};

} // namespace

bool parseJson(const std::string& text, Json& out)
{
    return Parser(text).parse(out);
}

} // namespace ModuleInfoTests
