#pragma once

#include "controller/EditorScale.h"
#include "controller/JokeStateViews.h"
#include "jokes/JokeState.h"

#include "public.sdk/source/vst/vsteditcontroller.h"

namespace Jestomat
{

// The plug-in's edit controller: declares Bypass, mirrors the processor's saved Bypass, owns the
// joke state, keeps it in the project and serves the editor. Used on the user-interface thread.
class Controller : public Steinberg::Vst::EditControllerEx1
{
public:
    Controller();
    ~Controller() override;

    // For the class factory: a new controller with one reference, as IEditController; null if it
    // could not be made.
    static Steinberg::FUnknown* createInstance(void* context);

    // The joke state the editor reads and changes in place. It lives as long as the controller.
    JokeState& jokeState() { return jokes; }
    // The open views of the joke state, told when setState restores it.
    JokeStateViews& openViews() { return views; }

    // Editor services. Without a connected processor, respectively without a host handler that
    // offers IComponentHandler2, they do nothing.
    void requestRimshot();
    void markProjectChanged();

    // The scale its editor views were last given; hosts make a new view on every open, and it
    // starts at this scale.
    const EditorScale& lastEditorScale() const { return editorScale; }
    void keepEditorScale(const EditorScale& scale) { editorScale = scale; }

    // IPluginBase
    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;

    // IConnectionPoint: takes no message of its own; refuses one without attributes.
    Steinberg::tresult PLUGIN_API notify(Steinberg::Vst::IMessage* message) override;

    // IEditController
    Steinberg::tresult PLUGIN_API setComponentState(Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* state) override;
    Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) override;

    // Queries whose SDK versions throw or dereference null on bad arguments; they answer as the
    // SDK's documented failure values instead.
    Steinberg::tresult PLUGIN_API getParameterInfo(Steinberg::int32 paramIndex,
                                                   Steinberg::Vst::ParameterInfo& info) override;
    Steinberg::tresult PLUGIN_API getParamStringByValue(Steinberg::Vst::ParamID tag,
                                                        Steinberg::Vst::ParamValue valueNormalized,
                                                        Steinberg::Vst::String128 string) override;
    Steinberg::tresult PLUGIN_API
    getParamValueByString(Steinberg::Vst::ParamID tag, Steinberg::Vst::TChar* string,
                          Steinberg::Vst::ParamValue& valueNormalized) override;

    // Refuses a value that is not a number (kResultFalse), which no parameter stores.
    Steinberg::tresult PLUGIN_API setParamNormalized(Steinberg::Vst::ParamID tag,
                                                     Steinberg::Vst::ParamValue value) override;

    // IUnitInfo
    Steinberg::tresult PLUGIN_API getUnitInfo(Steinberg::int32 unitIndex,
                                              Steinberg::Vst::UnitInfo& info) override;

private:
    JokeState jokes;
    JokeStateViews views;
    EditorScale editorScale;
};

} // namespace Jestomat
