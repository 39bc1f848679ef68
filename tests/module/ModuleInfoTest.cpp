// The bundle's moduleinfo.json must say what the factory says.
#include "BundlePath.h"
#include "PluginModule.h"

#include "pluginterfaces/base/funknown.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Steinberg;

namespace
{

// Just enough JSON for the test: objects, arrays, strings (without escapes beyond \" and \\),
// numbers and booleans.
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

    const Json& operator[](const std::string& key) const
    {
        static const Json missing;
        auto it = fields.find(key);
        return it == fields.end() ? missing : it->second;
    }
};

class JsonParser
{
public:
    explicit JsonParser(const std::string& text) : s(text) {}

    bool parse(Json& out)
    {
        const bool ok = value(out);
        skip();
        return ok && pos == s.size();
    }

private:
    void skip()
    {
        while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos])))
            ++pos;
    }
    bool literal(const char* word)
    {
        const std::string w = word;
        if (s.compare(pos, w.size(), w) != 0)
            return false;
        pos += w.size();
        return true;
    }
    bool string(std::string& out)
    {
        if (s[pos] != '"')
            return false;
        for (++pos; pos < s.size() && s[pos] != '"'; ++pos)
        {
            if (s[pos] == '\\' && pos + 1 < s.size())
                ++pos;
            out += s[pos];
        }
        return pos++ < s.size();
    }
    bool value(Json& out)
    {
        skip();
        if (pos >= s.size())
            return false;
        const char c = s[pos];
        if (c == '{')
        {
            out.kind = Json::Object;
            ++pos;
            skip();
            if (s[pos] == '}')
                return ++pos, true;
            for (;;)
            {
                skip();
                std::string key;
                if (!string(key))
                    return false;
                skip();
                if (s[pos++] != ':' || !value(out.fields[key]))
                    return false;
                skip();
                if (s[pos] == '}')
                    return ++pos, true;
                if (s[pos++] != ',')
                    return false;
            }
        }
        if (c == '[')
        {
            out.kind = Json::Array;
            ++pos;
            skip();
            if (s[pos] == ']')
                return ++pos, true;
            for (;;)
            {
                out.items.emplace_back();
                if (!value(out.items.back()))
                    return false;
                skip();
                if (s[pos] == ']')
                    return ++pos, true;
                if (s[pos++] != ',')
                    return false;
            }
        }
        if (c == '"')
        {
            out.kind = Json::String;
            return string(out.text);
        }
        if (literal("true") || literal("false"))
        {
            out.kind = Json::Bool;
            out.boolean = s[pos - 1] == 'e' && s.compare(pos - 4, 4, "true") == 0;
            return true;
        }
        out.kind = Json::Number;
        size_t used = 0;
        out.number = std::stod(s.substr(pos), &used);
        pos += used;
        return used > 0;
    }

    const std::string& s;
    size_t pos = 0;
};

std::wstring resourcesDir()
{
    std::wstring dll = TestHost::pluginUnderTest();
    const std::wstring tail = L"x86_64-win\\Jestomat.vst3";
    return dll.substr(0, dll.size() - tail.size()) + L"Resources";
}

std::string readFile(const std::wstring& path)
{
    std::string text;
    if (FILE* file = _wfopen(path.c_str(), L"rb"))
    {
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, got);
        std::fclose(file);
    }
    return text;
}

TEST(ModuleInfo, MatchesTheFactory)
{
    Json info;
    const std::string text = readFile(resourcesDir() + L"\\moduleinfo.json");
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(JsonParser(text).parse(info)) << text;

    std::string error;
    auto module = TestHost::PluginModule::load(TestHost::pluginUnderTest(), error);
    ASSERT_TRUE(module) << error;
    IPluginFactory* factory = module->factory();
    FUnknownPtr<IPluginFactory3> factory3(factory);
    ASSERT_TRUE(factory3);

    PFactoryInfo factoryInfo;
    ASSERT_EQ(factory->getFactoryInfo(&factoryInfo), kResultOk);
    EXPECT_EQ(info["Name"].text, "Jestomat");
    EXPECT_EQ(info["Version"].text, "1.0.1");
    const Json& fi = info["Factory Info"];
    EXPECT_EQ(fi["Vendor"].text, factoryInfo.vendor);
    EXPECT_EQ(fi["URL"].text, factoryInfo.url);
    EXPECT_EQ(fi["E-Mail"].text, factoryInfo.email);
    EXPECT_EQ(fi["Flags"]["Unicode"].kind, Json::Bool);
    EXPECT_TRUE(fi["Flags"]["Unicode"].boolean);
    EXPECT_FALSE(fi["Flags"]["Classes Discardable"].boolean);
    EXPECT_FALSE(fi["Flags"]["Component Non Discardable"].boolean);
    EXPECT_EQ(info["Compatibility"].kind, Json::Array);

    const Json& classes = info["Classes"];
    ASSERT_EQ(classes.items.size(), static_cast<size_t>(factory->countClasses()));
    for (int32 i = 0; i < factory->countClasses(); ++i)
    {
        SCOPED_TRACE(i);
        PClassInfoW w;
        ASSERT_EQ(factory3->getClassInfoUnicode(i, &w), kResultOk);
        const Json& c = classes.items[static_cast<size_t>(i)];
        char8 cid[64] = {};
        FUID::fromTUID(w.cid).toString(cid);
        EXPECT_EQ(c["CID"].text, cid);
        EXPECT_EQ(c["CID"].text.size(), 32u);
        EXPECT_EQ(c["Category"].text, w.category);
        EXPECT_EQ(c["Name"].text, TestHost::toUtf8(w.name));
        EXPECT_EQ(c["Vendor"].text, TestHost::toUtf8(w.vendor));
        EXPECT_EQ(c["Version"].text, TestHost::toUtf8(w.version));
        EXPECT_EQ(c["SDKVersion"].text, TestHost::toUtf8(w.sdkVersion));
        EXPECT_EQ(c["Class Flags"].number, w.classFlags);
        EXPECT_EQ(c["Cardinality"].number, w.cardinality);

        std::string joined;
        for (const Json& part : c["Sub Categories"].items)
            joined += (joined.empty() ? "" : "|") + part.text;
        EXPECT_EQ(joined, w.subCategories);

        // Every snapshot listed exists in the bundle.
        for (const Json& snapshot : c["Snapshots"].items)
        {
            std::string path = snapshot["Path"].text;
            std::wstring wide(path.begin(), path.end());
            for (auto& ch : wide)
                if (ch == L'/')
                    ch = L'\\';
            EXPECT_FALSE(readFile(resourcesDir() + L"\\" + wide).empty()) << path;
        }
    }
}

} // namespace
