// Stand-in for the VST 3 SDK's CPluginFactory (see sdk-completion/README.md).
#include "public.sdk/source/main/pluginfactory.h"

#include <cstdlib>
#include <cstring>

namespace Steinberg
{

// Null before the first GetPluginFactory call and again after the factory's destruction, so a
// later call builds a fresh one.
IPluginFactory* gPluginFactory = nullptr;

CPluginFactory::CPluginFactory(const PFactoryInfo& info)
    : factoryInfo(info){FUNKNOWN_CTOR}

      CPluginFactory::~CPluginFactory()
{
    // The comparison keeps the end of some other factory object from clearing a pointer that is
    // not its own.
    if (gPluginFactory == static_cast<IPluginFactory*>(this))
        gPluginFactory = nullptr;
    // A factory that never had a class registered still has a null table, which free accepts.
    std::free(classes);
}

IMPLEMENT_REFCOUNT(CPluginFactory)

tresult PLUGIN_API CPluginFactory::queryInterface(const TUID iid, void** obj)
{
    // Each macro returns on a match, after adding a reference, so the lines after the four queries
    // are reached only with an iid that none of them knows.
    QUERY_INTERFACE(iid, obj, IPluginFactory::iid, IPluginFactory)
    QUERY_INTERFACE(iid, obj, IPluginFactory2::iid, IPluginFactory2)
    QUERY_INTERFACE(iid, obj, IPluginFactory3::iid, IPluginFactory3)
    QUERY_INTERFACE(iid, obj, FUnknown::iid, IPluginFactory)
    *obj = nullptr;
    return kNoInterface;
}

// Appends a copy of the entry. The table starts with room for 8 and doubles when full, so the
// ninth class makes it 16.
bool CPluginFactory::addEntry(const ClassEntry& entry)
{
    if (classCount >= maxClassCount)
    {
        const int32 newMax = maxClassCount > 0 ? maxClassCount * 2 : 8;
        // A failed realloc leaves the old block valid. The result goes into a local first, so on
        // failure the table and both counts stay as they were.
        void* grown = std::realloc(classes, sizeof(ClassEntry) * static_cast<size_t>(newMax));
        if (!grown)
            return false;
        classes = static_cast<ClassEntry*>(grown);
        maxClassCount = newMax;
    }
    classes[classCount++] = entry;
    return true;
}

bool CPluginFactory::registerClass(const PClassInfo* info, CreateFunction createFunc, void* context)
{
    if (!info || !createFunc)
        return false;
    PClassInfo2 info2;
    // PClassInfo is laid out like the start of PClassInfo2, so this fills the shared fields and
    // leaves the added ones as the constructor set them.
    std::memcpy(&info2, info, sizeof(PClassInfo));
    return registerClass(&info2, createFunc, context);
}

bool CPluginFactory::registerClass(const PClassInfo2* info, CreateFunction createFunc,
                                   void* context)
{
    if (!info || !createFunc)
        return false;
    ClassEntry entry{};
    entry.info8 = *info;
    // The wide copy lets getClassInfoUnicode and the searches by cid read info16, whichever
    // overload registered the class.
    entry.info16.fromAscii(*info);
    entry.createFunc = createFunc;
    entry.context = context;
    entry.isUnicode = false;
    return addEntry(entry);
}

bool CPluginFactory::registerClass(const PClassInfoW* info, CreateFunction createFunc,
                                   void* context)
{
    if (!info || !createFunc)
        return false;
    ClassEntry entry{};
    entry.info16 = *info;
    entry.createFunc = createFunc;
    entry.context = context;
    // Here info8 stays empty, and this flag makes getClassInfo and getClassInfo2 refuse the entry
    // instead of handing out a blank one as valid.
    entry.isUnicode = true;
    return addEntry(entry);
}

bool CPluginFactory::isClassRegistered(const FUID& cid) const
{
    for (int32 i = 0; i < classCount; ++i)
    {
        if (cid == FUID::fromTUID(classes[i].info16.cid))
            return true;
    }
    return false;
}

void CPluginFactory::removeAllClasses()
{
    // The memory and its capacity stay for later registrations; the count alone decides which
    // entries can be seen.
    classCount = 0;
}

const CPluginFactory::ClassEntry* CPluginFactory::entryAt(int32 index) const
{
    // Negative indices and those from classCount on give null, which the info getters turn into
    // kInvalidArgument.
    return index >= 0 && index < classCount ? &classes[index] : nullptr;
}

tresult PLUGIN_API CPluginFactory::getFactoryInfo(PFactoryInfo* info)
{
    if (!info)
        return kInvalidArgument;
    std::memcpy(info, &factoryInfo, sizeof(PFactoryInfo));
    return kResultOk;
}

int32 PLUGIN_API CPluginFactory::countClasses()
{
    return classCount;
}

tresult PLUGIN_API CPluginFactory::getClassInfo(int32 index, PClassInfo* info)
{
    if (!info)
        return kInvalidArgument;
    const ClassEntry* entry = entryAt(index);
    if (!entry)
        return kInvalidArgument;
    if (entry->isUnicode)
    {
        // The index is valid but has no 8-bit info, so the caller gets a cleared structure and
        // kResultFalse, not kInvalidArgument.
        std::memset(info, 0, sizeof(PClassInfo));
        return kResultFalse;
    }
    std::memcpy(info, &entry->info8, sizeof(PClassInfo));
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfo2(int32 index, PClassInfo2* info)
{
    if (!info)
        return kInvalidArgument;
    const ClassEntry* entry = entryAt(index);
    if (!entry)
        return kInvalidArgument;
    if (entry->isUnicode)
    {
        std::memset(info, 0, sizeof(PClassInfo2));
        return kResultFalse;
    }
    std::memcpy(info, &entry->info8, sizeof(PClassInfo2));
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfoUnicode(int32 index, PClassInfoW* info)
{
    if (!info)
        return kInvalidArgument;
    const ClassEntry* entry = entryAt(index);
    if (!entry)
        return kInvalidArgument;
    std::memcpy(info, &entry->info16, sizeof(PClassInfoW));
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::createInstance(FIDString cid, FIDString iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    *obj = nullptr;
    if (!cid || !iid)
        return kInvalidArgument;

    for (int32 i = 0; i < classCount; ++i)
    {
        // The cid is 16 raw bytes that may include zeros, so it is compared by size and not as
        // text. If a cid was registered twice, the first entry wins.
        if (std::memcmp(classes[i].info16.cid, cid, sizeof(TUID)) != 0)
            continue;
        FUnknown* instance = classes[i].createFunc(classes[i].context);
        if (!instance)
            break;
        // The caller gets the reference the interface query adds; the creation reference goes.
        const tresult result = instance->queryInterface(iid, obj);
        instance->release();
        if (result == kResultOk)
            return kResultOk;
        *obj = nullptr;
        // The search ends at the first matching cid: a create function that gave null and an
        // object without the wanted interface both end in kNoInterface.
        break;
    }
    return kNoInterface;
}

tresult PLUGIN_API CPluginFactory::setHostContext(FUnknown* /*context*/)
{
    return kNotImplemented;
}

} // namespace Steinberg
