// The version resources of the plug-in DLL and of the installer, read back as Explorer and
// hosts read them, field by field.
#include "BundlePath.h"
#include "PluginModule.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace
{

struct Expected
{
    const char* name;
    std::wstring path;
    DWORD fileType;
    DWORD fileOs;
    std::wstring description; // a part of FileDescription
    std::wstring originalName;
};

std::wstring widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

void PrintTo(const Expected& e, std::ostream* os)
{
    *os << e.name;
}

// The project version as the resource's four numbers: 1.2.3 is 1.2.3.0.
std::wstring versionQuad()
{
    return widen(JESTOMAT_VERSION) + L".0";
}

std::vector<Expected> binaries()
{
    const std::wstring version = widen(JESTOMAT_VERSION);
    return {
        {"plug-in DLL", TestHost::pluginUnderTest(), VFT_DLL, VOS_NT_WINDOWS32,
         L"VST 3 plug-in for 64-bit Windows", L"Jestomat.vst3"},
        // NSIS marks its programs as plain 32-bit Windows ones, whatever their target.
        {"installer", JESTOMAT_INSTALLER_WIN, VFT_APP, VOS__WINDOWS32,
         L"setup, VST 3 plug-in for 64-bit Windows", L"Jestomat-" + version + L"-win64-setup.exe"},
    };
}

// The machine field of the PE header.
WORD peMachine(const std::wstring& path)
{
    WORD machine = 0;
    if (FILE* file = _wfopen(path.c_str(), L"rb"))
    {
        IMAGE_DOS_HEADER dos = {};
        IMAGE_FILE_HEADER header = {};
        DWORD signature = 0;
        if (std::fread(&dos, sizeof dos, 1, file) == 1 &&
            std::fseek(file, dos.e_lfanew, SEEK_SET) == 0 &&
            std::fread(&signature, sizeof signature, 1, file) == 1 &&
            signature == IMAGE_NT_SIGNATURE && std::fread(&header, sizeof header, 1, file) == 1)
            machine = header.Machine;
        std::fclose(file);
    }
    return machine;
}

class VersionResource : public testing::TestWithParam<Expected>
{
protected:
    void SetUp() override
    {
        const std::wstring& path = GetParam().path;
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_GT(size, 0u) << "no version resource";
        data.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
    }

    const VS_FIXEDFILEINFO* fixed()
    {
        void* block = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data.data(), L"\\", &block, &length) ||
            length < sizeof(VS_FIXEDFILEINFO))
            return nullptr;
        return static_cast<const VS_FIXEDFILEINFO*>(block);
    }

    // A string of the first translation the resource lists.
    std::wstring text(const wchar_t* field)
    {
        struct Translation
        {
            WORD language, codePage;
        }* translation = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                            reinterpret_cast<void**>(&translation), &length) ||
            length < sizeof(Translation))
            return L"<no translation>";
        wchar_t query[128];
        swprintf(query, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language,
                 translation->codePage, field);
        wchar_t* value = nullptr;
        if (!VerQueryValueW(data.data(), query, reinterpret_cast<void**>(&value), &length) ||
            !value)
            return L"<missing>";
        return value;
    }

    std::vector<char> data;
};

TEST_P(VersionResource, FixedPartHoldsTheProjectVersion)
{
    const VS_FIXEDFILEINFO* info = fixed();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->dwSignature, 0xFEEF04BDu);
    unsigned major = 0, minor = 0, patch = 0;
    ASSERT_EQ(std::sscanf(JESTOMAT_VERSION, "%u.%u.%u", &major, &minor, &patch), 3);
    EXPECT_EQ(info->dwFileVersionMS, (major << 16) | minor);
    EXPECT_EQ(info->dwFileVersionLS, patch << 16);
    EXPECT_EQ(info->dwProductVersionMS, (major << 16) | minor);
    EXPECT_EQ(info->dwProductVersionLS, patch << 16);
    EXPECT_EQ(info->dwFileOS, GetParam().fileOs);
    EXPECT_EQ(info->dwFileType, GetParam().fileType);
    EXPECT_EQ(info->dwFileFlags & info->dwFileFlagsMask, 0u) << "no debug or pre-release flag";
}

TEST_P(VersionResource, StringsDescribeJestomat)
{
    const Expected& e = GetParam();
    EXPECT_EQ(text(L"CompanyName"), L"Zanyforge");
    EXPECT_EQ(text(L"ProductName"), L"Jestomat");
    EXPECT_EQ(text(L"FileVersion"), versionQuad());
    EXPECT_EQ(text(L"ProductVersion"), versionQuad());
    EXPECT_EQ(text(L"LegalCopyright"), widen(JESTOMAT_COPYRIGHT));
    EXPECT_EQ(text(L"OriginalFilename"), e.originalName);
    EXPECT_NE(text(L"FileDescription").find(e.description), std::wstring::npos)
        << std::string(text(L"FileDescription").begin(), text(L"FileDescription").end());
}

TEST_P(VersionResource, IsBuiltFor64BitWindows)
{
    EXPECT_EQ(peMachine(GetParam().path), IMAGE_FILE_MACHINE_AMD64);
}

INSTANTIATE_TEST_SUITE_P(Packaging, VersionResource, testing::ValuesIn(binaries()),
                         [](const testing::TestParamInfo<Expected>& info) {
                             return std::string(info.param.name[0] == 'p' ? "PluginDll"
                                                                          : "Installer");
                         });

} // namespace
