// Stand-in for the VST 3 SDK's CPluginFactory and factory macros (see sdk-completion/README.md).
#pragma once

#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/vst/ivstcomponent.h"

namespace Steinberg
{

// A class factory holding a table of classes, each with its info and a create function.
// The process-wide singleton gPluginFactory points at the factory GetPluginFactory built; the
// factory's destructor clears it.
class CPluginFactory : public IPluginFactory3
{
public:
    using CreateFunction = FUnknown* (*)(void* context);

    // Copies info, so the caller's structure need not outlive the call. The reference count starts
    // at 1, and that reference belongs to whoever called new.
    explicit CPluginFactory(const PFactoryInfo& info);
    virtual ~CPluginFactory();

    // All three overloads return false for a null info or create function, or when the table
    // cannot grow. The context is kept as a bare pointer and passed to createFunc for each
    // instance, so it has to stay valid as long as instances can be created.
    bool registerClass(const PClassInfo* info, CreateFunction createFunc, void* context = nullptr);
    bool registerClass(const PClassInfo2* info, CreateFunction createFunc, void* context = nullptr);
    // A class registered this way shows its info through getClassInfoUnicode only, but
    // createInstance finds it like the others.
    bool registerClass(const PClassInfoW* info, CreateFunction createFunc, void* context = nullptr);
    // Registration does not ask this itself, so a caller who wants unique cids has to check first.
    bool isClassRegistered(const FUID& cid) const;
    // Afterwards countClasses gives 0 and createInstance finds nothing until classes are
    // registered again.
    void removeAllClasses();

    DECLARE_FUNKNOWN_METHODS

    // IPluginFactory
    tresult PLUGIN_API getFactoryInfo(PFactoryInfo* info) SMTG_OVERRIDE;
    // Valid indices for the class info getters run from 0 to this count minus 1.
    int32 PLUGIN_API countClasses() SMTG_OVERRIDE;
    tresult PLUGIN_API getClassInfo(int32 index, PClassInfo* info) SMTG_OVERRIDE;
    // On success obj holds a reference that the caller has to release; on failure it is set to
    // null, unless obj itself was null.
    tresult PLUGIN_API createInstance(FIDString cid, FIDString iid, void** obj) SMTG_OVERRIDE;

    // IPluginFactory2
    tresult PLUGIN_API getClassInfo2(int32 index, PClassInfo2* info) SMTG_OVERRIDE;

    // IPluginFactory3
    tresult PLUGIN_API getClassInfoUnicode(int32 index, PClassInfoW* info) SMTG_OVERRIDE;
    // Answers kNotImplemented and does not keep the context.
    tresult PLUGIN_API setHostContext(FUnknown* context) SMTG_OVERRIDE;

protected:
    // One row of the table. Rows are moved by realloc and dropped without destructors, so the
    // members have to stay plain data.
    struct ClassEntry
    {
        PClassInfo2 info8;
        // Filled for every entry, converted from info8 where the class came with 8-bit info.
        PClassInfoW info16;
        CreateFunction createFunc;
        void* context;
        bool isUnicode; // registered from a PClassInfoW; no 8-bit info to give
    };

    bool addEntry(const ClassEntry& entry);
    // The pointer holds only until the next registration, because growing may move the table.
    const ClassEntry* entryAt(int32 index) const;

    PFactoryInfo factoryInfo;
    // Comes from realloc, so it has to go back through free and not delete.
    ClassEntry* classes = nullptr;
    int32 classCount = 0;
    // Rows allocated, never less than classCount.
    int32 maxClassCount = 0;
};

// Holds no reference of its own: the first GetPluginFactory call gives the creation reference to
// its caller. When the last holder releases, the factory goes and this becomes null.
extern IPluginFactory* gPluginFactory;

} // namespace Steinberg

// The interface header carries an older, unusable definition of this macro.
#undef BEGIN_FACTORY_DEF

// Defines and exports GetPluginFactory: the first call builds the factory and registers the
// classes listed between BEGIN_FACTORY_DEF and END_FACTORY; later calls add a reference to it.
#define BEGIN_FACTORY_DEF(vendor, url, email)                                                      \
    using namespace Steinberg;                                                                     \
    extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()                    \
    {                                                                                              \
        if (!gPluginFactory)                                                                       \
        {                                                                                          \
            static PFactoryInfo factoryInfo(vendor, url, email, Vst::kDefaultFactoryFlags);        \
            gPluginFactory = new CPluginFactory(factoryInfo);

// The braces give each class its own lcid and static info, so the macro can be repeated within one
// factory. The cast relies on BEGIN_FACTORY_DEF having just built a CPluginFactory.
#define DEF_CLASS(cid, cardinality, category, name, createMethod)                                  \
    {                                                                                              \
        TUID lcid = cid;                                                                           \
        static PClassInfo componentClass(lcid, cardinality, category, name);                       \
        static_cast<CPluginFactory*>(gPluginFactory)                                               \
            ->registerClass(&componentClass, createMethod);                                        \
    }

// For a cid held as an FUID: spells it out as the initializer that the TUID in DEF_CLASS needs.
#define DEF_CLASS1(cid, cardinality, category, name, createMethod)                                 \
    DEF_CLASS(INLINE_UID_FROM_FUID(cid), cardinality, category, name, createMethod)

// Goes through the PClassInfo2 overload to carry flags, subcategories and versions; the nullptr
// stands in the place of the class's own vendor.
#define DEF_CLASS2(cid, cardinality, category, name, classFlags, subCategories, version,           \
                   sdkVersion, createMethod)                                                       \
    {                                                                                              \
        TUID lcid = cid;                                                                           \
        static PClassInfo2 componentClass(lcid, cardinality, category, name, classFlags,           \
                                          subCategories, nullptr, version, sdkVersion);            \
        static_cast<CPluginFactory*>(gPluginFactory)                                               \
            ->registerClass(&componentClass, createMethod);                                        \
    }

// Closes the block that BEGIN_FACTORY_DEF opened, so the two only work as a pair. The first call
// passes on the creation reference and later calls add one, so each caller has exactly one to
// release.
#define END_FACTORY                                                                                \
    }                                                                                              \
    else gPluginFactory->addRef();                                                                 \
    return gPluginFactory;                                                                         \
    }
