#include "scripting/effect_scripting/EffectState.h"

#include "scripting/effect_scripting/binding/Binding.h"
#include "scripting/effect_scripting/binding/EnterScript.h"
#include "scripting/effect_scripting/binding/Objects.h"
#include "scripting/effect_scripting/compat/Modules.h"
#include "scripting/effect_scripting/library/Modules.h"
#include "scripting/effect_scripting/values/Modules.h"
#include "scripting/lua/Call.h"

namespace vexa::effects {
namespace {

// Each may rely on those before it.
constexpr std::array kSupportModules = {
    openVectors,          openMatrices,        openQuaternion,      openOperators,    openMathLibrary,
    openStringExtensions, openTextFormats,     openTableExtensions, openNestedTables, openClassMakers,
    openDirector,         openWorldController, openLegacyNames,     openGestures,     openAudioFacade,
    openPatches,          openBindingAids};

}  // namespace

EffectState::EffectState(EngineSettings settings, std::string_view preamble)
    : engine_(std::make_shared<Engine>(std::move(settings))) {
  enterScript(state_, openTextChunks);
  enterScript(state_, openRandom);
  enterScript(state_, openIterators);
  enterScript(state_, [this](lua_State* L) { streams_.open(L); });
  enterScript(state_, [this](lua_State* L) { bindEngine(L, engine_); });
  if (const auto error = lua::run(state_, preamble, "preamble")) throw ScriptError(*error);
  for (const auto open : kSupportModules) enterScript(state_, open);
}

EffectState::~EffectState() {
  closeObjects(state_);
}

}  // namespace vexa::effects
