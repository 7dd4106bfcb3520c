#include "EffectTest.h"

namespace vexa::effects {
namespace {

using namespace testing;

class Director : public EffectTest {
 protected:
  Director() {
    runChecks(state, R"lua(
      director = engine.Director
      Talkative = XLuaClass("Talkative", XEWorldController)
      for _, callback in ipairs{"onStart", "onPause", "onResume", "onEnd", "onTick"} do
        Talkative[callback] = function(self, delta) print(self.__name__ .. " " .. callback .. (delta or "")) end
      end
      a, b = Talkative:new("A"), Talkative:CreateScene("B")
    )lua");
  }
};

using Gestures = EffectTest;
using AudioFacade = EffectTest;
using Patches = EffectTest;
using BindingAids = EffectTest;

TEST_F(Director, RunsOnlyTheTopController) {
  runChecks(state, R"lua(
    local stack, viewport = director:GetRunningScene(), director:GetViewport()
    director:PopScene()
    director:PushScene(a)
    director:PushWorldController(b)
    gives("A onStart|A onResume|B onStart|A onPause|B onResume", printed())
    assert(#stack == 2 and director:GetTopScene() == b and viewport:GetWorld() == b:GetWorld())

    local physics, listener = b:Create2DPhysicalScene("ground"), engine.DataEventListener:Create()
    listener:RegisterHandler("onTick", function() print("listener of B") end)
    director:GetEventDispatcher():AddListener(listener, b)
    g_pXEngine:Tick(0.25)
    gives("ground|0.25|B onTick0.25|listener of B", physics:GetName(), physics:GetTime(), printed())

    director:PopWorldController()
    g_pXEngine:Tick(0.5)
    gives("B onPause|A onResume|B onEnd|A onTick0.5", printed())
    assert(not b:GetWorld():IsAlive() and viewport:GetWorld() == a:GetWorld())
    director:PopScene()
    g_pXEngine:Tick(0.5)
    gives("true|nil|A onPause|A onEnd", director:IsRunning(), director:GetTopScene(), printed())
  )lua");
}

TEST_F(Director, KeepsItsStackWhenCallbacksPushAndPop) {
  runChecks(state, R"lua(
    director:PushScene(a)
    local brief = engine.Scene:Create("brief")
    function brief:onStart() director:PopScene() end
    director:PushScene(brief)
    gives("A onStart|A onResume|A onResume", printed())

    function a:onPause() self.onPause = false; director:PushScene(b) end
    director:PopScene()
    assert(#director.__wcArr__ == 1 and director:GetTopScene() == b and b:GetWorld():IsAlive())
  )lua");
}

TEST_F(Director, FrontsTheEngineUnderItsOlderNames) {
  runChecks(state, R"lua(
    director:SetTag("tagged")
    director:SetEngineLogEnable(true)
    director:ShowDebugInfo(true)
    director:ClearBackground()
    director:EnableClearColor(false)
    gives("tagged|base|library|1.0.0|10000", director:GetTag(), director:GetBasePath(), director:GetLibraryPath(),
          director:GetEngineVersion(), director:GetEngineVersionNum())
    gives("2|2|2", director:GetPlatform(), engine.App.Platform, engine.PLATFORM_OS_ANDROID)
    assert(director:GetInstance() == _G_Director and director:GetEngine() == g_pXEngine)
    for getter, manager in pairs{
      GetXUIManager = g_pIXUIManager, GetXCanvasBase = g_pXCanvasBase, GetXWindow = g_pXWindow,
      GetX2DPhysicalManager = g_pIX2DPhysicalManager, GetXPhysicalManager = g_pIXPhysicalManager,
      GetXModelManager = g_pXModelManager, GetXGestureManager = g_pIXGestureManager,
      GetDressupManager = g_pDressupManager, GetAnimationManager = g_pXAnimationManager,
    } do
      assert(director[getter]() == manager and manager ~= director.GetXEditorModelManager(), getter)
    end

    local fields = {size = 1}
    local class = engine:Class(Talkative, fields)
    fields.size = 2
    gives("UnnamedClass|1|Named", class.XClassName, class:new().size, engine.XClass("Named").XClassName)
    assert(class:new().onEnd == Talkative.onEnd)
  )lua");
  const auto& engine = state.engine();
  EXPECT_TRUE(engine.logging && engine.showsDebugInfo);
  EXPECT_EQ(engine.viewport->inner->clearColor, 0);
  EXPECT_FALSE(engine.viewport->inner->clears);
}

TEST_F(Gestures, CallTheClickRegistrationsInOrderUntilTheyAreRemoved) {
  runChecks(state, R"lua(
    local gestures, a, b = engineui.GestureManager, {name = "A"}, {name = "B"}
    local function tell(object, point) print((object and object.name or "nobody") .. point.x) end
    local function click() g_pXEngine:Click(V2(7, 9)); return printed() end

    gestures:On(gestures.TOUCH_MOVE, tell, a)
    gestures:On(gestures.TOUCH_ROTATE_EVENT, tell, g_pXWindow)
    gestures:Off(g_pXWindow)
    gives("0|1", #gestures.touchRotateEvent_action, #gestures.touchMove_action, click())
    for _, object in ipairs{a, a, b} do gestures:On(gestures.CLICK, tell, object) end
    gestures:On("click_action", tell)
    gives("A7.0|A7.0|B7.0|nobody7.0", click())
    gestures:Off(gestures.CLICK, tell)
    gives("A7.0|A7.0|B7.0", click())
    gestures:Off(a)
    gives("0|B7.0", #gestures.touchMove_action, click())

    gestures:Clear()
    gives("nothing", click())
    gestures:On(gestures.CLICK, function(self)
      gestures:Off(self)
      gestures:On(gestures.CLICK, tell, a)
    end, a)
    gestures:On(gestures.CLICK, tell, b)
    gives("B7.0", click())
    gives("B7.0|A7.0", click())
  )lua");
}

TEST_F(AudioFacade, DrivesTheEnginesMusicAndEffects) {
  runChecks(state, R"lua(
    local facade, native = audio.AudioEngine:getInstance(), engine.Audio
    local function music() return facade:isBackgroundMusicPlaying(), facade:getBackgroundMusicCurrentPosition() end
    native.DeclareDuration("song", 10)
    gives("nothing", facade:preloadBackgroundMusic("song"))
    facade:playBackgroundMusic("song", true)
    facade:SetBackgroundMusicCurrentPosition(9)
    g_pXEngine:Tick(3)
    gives("10|true|2", facade:getBackgroundMusicDuration(), music())
    facade:pauseBackgroundMusic()
    g_pXEngine:Tick(3)
    gives("false|2", music())
    facade:rewindBackgroundMusic()
    facade:resumeBackgroundMusic()
    gives("true|0", music())
    facade:stopBackgroundMusic()
    facade:setBackgroundMusicVolume(0.5)
    facade:setEffectsVolume(0.25)
    gives("0.5|0.25|false|0", facade:getBackgroundMusicVolume(), facade:getEffectsVolume(), music())

    local rain, bell = facade:playEffect("rain", true, 1.2, 0.5), facade:playEffect("bell", false, 1, 0, 0.75)
    facade:pauseAllEffects()
    facade:resumeEffect(rain)
    gives("rain|true|1|false", native.GetEffect(rain))
    gives("bell|false|0.75|true", native.GetEffect(bell))
    facade:stopEffect(rain)
    facade:unloadEffect("bell")
    facade:preloadEffect("wind")
    gives("nil|nil|true", native.GetEffect(rain), native.GetEffect(bell), native.IsEffectLoaded("wind"))
  )lua");
}

TEST_F(Patches, KeepDelegatesAndListenersAlive) {
  runChecks(state, R"lua(
    for class, setter in pairs{VirtualListView = "SetVirtualListDelegate", EditBox = "SetDelegate",
                               DynamicListView = "SetDynamicListDelegate"} do
      local view = engine[class]:Create()
      view[setter](view, {class})
      collectgarbage()
      assert(view:GetDelegate()[1] == class and view._m_delegate == view:GetDelegate())
      view._m_delegate = nil
      collectgarbage()
      assert(view:GetDelegate() == nil)
    end
    local controller, listener = engine.AnimController:Create(), {}
    controller:AddListener(listener)
    controller:AddListener({})
    collectgarbage()
    assert(controller[listener] == listener and controller:GetListenerCount() == 2)
  )lua");
}

TEST_F(Patches, CreateAndCloneActors) {
  runChecks(state, R"lua(
    local world = g_pXEngine:CreateWorld()
    local actor, root = world:CreateActor("hat")
    assert(root == actor:GetRootComponent())
    root:SetLocation(V3(1, 2, 3))
    local named = world:CloneActor(actor, "cap")
    gives("V{1 2 3}|hat_2", named:GetRootComponent():GetLocation(), world:CloneActor(actor, 5):GetName())
    assert(world:FindActor("cap") == named)
    g_pXEngine:DeleteWorld(world)
    gives("nothing", world:CreateActor("late"))
  )lua");
}

TEST_F(Patches, AddAccessorsAndStandInForRetiredOperations) {
  runChecks(state, R"lua(
    assert(engine.PlatformWindow:GetGlobal() == g_pXWindow and engine.UIManager:GetGlobal() == g_pXUIManager)
    assert(engine.PlatformWindow.GetViewport() == _G_Director:GetViewport())
    assert(engine.EventDispatcher:GetInstance() == _G_Director:GetEventDispatcher())
    assert(engine.Utility.GetXEEngineInstanceForWorld() == g_pXEngine)
    assert(engine.Subview.SubviewPrimitive.LINES == SubviewPrimitive.LINES)
    g_pXEngine:Tick(1.5)
    gives("1500|a/b|3", engine.Scheduler.time(), engine.FileUtility:FilePath("a/b"),
          engine.AnimController.EPlayControlState.PS_STOP)
    gives("nothing", g_pXEngine:GetNativeViewRenderSize())
    engine.Physics2DManager:GetGlobal():Init()
    g_pIX2DPhysicalManager:Release()
  )lua");
  EXPECT_THAT(warnings, ElementsAre("Physics2DManager:Init 无效API", "Physics2DManager:Release 无效API"));
}

TEST(SupportModules, ExtendWhatIsThereAndDoWithoutThePhysicsClass) {
  const EffectState state({}, R"lua(
    audio, engineui = {AudioEngine = {kept = 1}}, {GestureManager = {CLICK = "own"}}
    engine.App, engine.Physics2DManager, math.mod = {kept = 2}, nil, "own"
  )lua");
  runChecks(state, R"lua(
    local gestures = engineui.GestureManager
    gives("1|2|own|own|nil", audio.AudioEngine.kept, engine.App.kept, math.mod, gestures.CLICK, gestures.TOUCH_MOVE)
    assert(gestures.On and audio.AudioEngine.playEffect)
  )lua");
}

TEST_F(BindingAids, ReachFieldsByNameOrSaySo) {
  runChecks(state, R"lua(
    binding.setObjectField(g_pXWindow, "title", "main")
    gives("main", binding.getObjectField(g_pXWindow, "title"))
    gives("nothing", binding.getObjectField(g_pXWindow))
    binding.setObjectField(nil, "title", 1)
    gives("binding.getObjectField, field name not found!\tnil|binding.setObjectField, field name not found!\ttitle",
          printed())
  )lua");
}

TEST_F(BindingAids, ForwardTheOperationsThatAClassLacks) {
  runChecks(state, R"lua(
    Hat = XLuaClass("Hat", {Clone = function() return "inherited" end})
    XEMultipleInheritanceRegister(Hat, nil, "actor")
    XEMultipleInheritanceRegister(Hat, engine.Actor, "actor")
    XEMultipleInheritanceRegister(Hat, setmetatable({}, {Echo = print, size = 1}), "actor")
    local hat = XLuaClass("hat", Hat, {actor = g_pXEngine:CreateWorld():CreateActor("straw")})
    gives("straw|inherited|nil", hat:GetName(), hat:Clone(), Hat.size)

    function hat.actor:Echo(...) return self == hat.actor, ... end
    gives("true|1|nil|3|4|5|6|7|8|9", hat:Echo(1, nil, 3, 4, 5, 6, 7, 8, 9))
    gives("nothing", hat:Echo(table.unpack(upTo(10))))
    fails("value expected", "Hat.GetName()")
  )lua");
}

}  // namespace
}  // namespace vexa::effects
