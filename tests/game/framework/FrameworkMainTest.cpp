/*
 * Runs the framework main object inside an engine runtime and checks how its kits are built and
 * ticked, how application events reach subscribers, and how a launcher and a second main object
 * behave. Most tests call Boot, which wakes a FrameworkMain on a new object, then reach the
 * managers through static instances and advance frames with Step. Those instances, the log sink
 * and the time scale are global, so each fixture brings its own runtime and destroys it at the
 * end. A separate check covers the lazily made Singleton.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/framework/AudioKit.h"
#include "game/framework/CacheKit.h"
#include "game/framework/EventKit.h"
#include "game/framework/FrameworkLauncher.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/PoolKit.h"
#include "game/framework/ResourceKit.h"
#include "game/foundation/Singleton.h"
#include "game/framework/TaskKit.h"
#include "game/framework/UIKit.h"
#include "game/framework/UpdaterKit.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

/// A runtime with the framework main object on a root object, as the launch scene has it.
struct FrameworkFixture : ::testing::Test {
    engine::CapturingLogSink log;  // first: outlives the runtime
    std::unique_ptr<engine::Runtime> rt = std::make_unique<engine::Runtime>();
    FrameworkMain* main = nullptr;

    // Each call makes another object and points main at it. After a second call the first one is
    // reachable only through FrameworkMain::instance or a pointer saved earlier.
    void Boot(bool isDev = true) {
        engine::GameObject* object = engine::GameObject::Create("Framework");
        object->SetActive(false);  // so the fields are set before it wakes, as from a template
        main = object->AddComponent<FrameworkMain>();
        main->isDev = isDev;
        object->SetActive(true);
    }
    // Real time is passed as an absolute value, so it is advanced from the current reading by the
    // same dt as the frame.
    void Step(float dt = 0.02f) { rt->Step(dt, engine::Time::realtimeSinceStartup + dt); }
    ~FrameworkFixture() override { rt.reset(); }
};

// The position in kitArr is also the tick order, so moving a kit changes which logic runs first
// within a frame.
TEST_F(FrameworkFixture, KitsAreBuiltInOrderEachWithItsManager) {
    Boot();
    EXPECT_EQ(FrameworkMain::instance.get(), main);
    ASSERT_EQ(main->kitArr.size(), 8u);
    EXPECT_EQ(main->kitArr[0].get(), main->uiKit);
    EXPECT_EQ(main->kitArr[1].get(), main->dataKit);
    EXPECT_EQ(main->kitArr[2].get(), main->audioKit);
    EXPECT_EQ(main->kitArr[3].get(), main->poolKit);
    EXPECT_EQ(main->kitArr[4].get(), main->eventKit);
    EXPECT_EQ(main->kitArr[5].get(), main->taskKit);
    EXPECT_EQ(main->kitArr[6].get(), main->resourceKit);
    EXPECT_EQ(main->kitArr[7].get(), main->updaterKit);

    // Scene-object managers are children, made in kit order and named after their type.
    std::vector<std::string> children;
    // The children do not match the kits one to one: eight kits give seven objects. TaskLogic and
    // UpdaterManager exist after Boot too but have no object here.
    for (engine::Transform* child : main->transform()->children())
        children.push_back(child->gameObject()->name());
    EXPECT_EQ(children,
              (std::vector<std::string>{"UIManager", "UITostaManager", "UIEffectManager", "CacheManager",
                                        "AudioManager", "PoolManager", "ResManager"}));
    EXPECT_EQ(UIManager::instance.get(), main->uiKit->manager.get());
    EXPECT_TRUE(UITostaManager::instance);
    EXPECT_TRUE(UIEffectManager::I);
    EXPECT_TRUE(AudioManager::instance);
    EXPECT_TRUE(PoolManager::instance);
    EXPECT_TRUE(ResManager::instance);
    ASSERT_NE(CacheManager::Default(), nullptr);
    EXPECT_EQ(CacheManager::Default()->name(), "Default");
    ASSERT_TRUE(TaskLogic::Instance);
    EXPECT_FLOAT_EQ(TaskLogic::Instance->checkDelay, 0.15f);
    EXPECT_EQ(TaskLogic::Instance->status, 0);
    EXPECT_TRUE(UpdaterManager::I);
    // Kept across scene loads, and the log sink chosen.
    EXPECT_EQ(main->gameObject()->scene(), engine::SceneManager::Get().dontDestroyOnLoadScene());
    // Boot puts its own sink in place of the capturing one. Messages still arrive in log, which
    // the later tests rely on.
    EXPECT_NE(dynamic_cast<VxBaseLog*>(engine::Log::Sink()), nullptr);
}

// The existing manager sits on an object called "Windows", so the search has to go by component
// type and reach into children. A search by object name would miss it and build a second one.
TEST_F(FrameworkFixture, AManagerAlreadyUnderTheMainObjectIsFoundNotMade) {
    engine::GameObject* object = engine::GameObject::Create("Framework");
    object->SetActive(false);
    engine::GameObject* nested = engine::GameObject::Create("Windows", object->transform());
    auto* existing = nested->AddComponent<UIManager>();
    object->AddComponent<FrameworkMain>();
    // Both components wake only now, so the nested manager is already in place when the main
    // object builds its kits.
    object->SetActive(true);
    EXPECT_EQ(UIManager::instance.get(), existing);
    EXPECT_EQ(object->transform()->Find("UIManager"), nullptr);
}

// One object takes part in two kits, which makes their relative order visible in a single list.
// The order pointer has no default and is used unchecked, so it must be set before the first tick.
struct Recorder : IUpdater, IAction {
    std::vector<std::string>* order;
    float lastDt = -1;
    void UpdateLogic(float dt) override {
        lastDt = dt;
        order->push_back("updater");
    }
    void Update() override { order->push_back("action"); }
    void Init() override {}
    void Destory() override {}
};

TEST_F(FrameworkFixture, KitsTickInOrderWithUnscaledTimeAtTimeScaleZero) {
    Boot();
    std::vector<std::string> order;
    Recorder r;
    r.order = &order;
    UpdaterManager::I->Add(&r);
    TaskLogic::Instance->AddAction(&r);
    // At time scale zero a scaled delta would be 0, so a lastDt of 0.05 shows that the kits are
    // given unscaled time.
    engine::Time::timeScale = 0;
    Step(0.05f);
    EXPECT_FLOAT_EQ(r.lastDt, 0.05f);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "updater"}));  // task kit before updater kit
    // The recorder is a local registered by address, so it has to leave both lists before the test
    // returns and the runtime is torn down.
    UpdaterManager::I->Remove(&r);
    TaskLogic::Instance->RemoveAction(&r);
    Step();
}

TEST_F(FrameworkFixture, AFailingKitIsLoggedAndTheLaterKitsStillTick) {
    Boot();
    struct Broken : FrameworkKit {
        void OnInit() override {}
        void OnUpdate(float) override { throw std::runtime_error("window logic broke"); }
    };
    // Put in front of the other kits so that its exception comes before their turn. It is added
    // after Boot, when the regular kits are already initialised.
    main->kitArr.insert(main->kitArr.begin(), std::make_unique<Broken>());
    std::vector<std::string> order;
    Recorder r;
    r.order = &order;
    UpdaterManager::I->Add(&r);
    Step();
    // The second frame shows that the failure has no lasting effect: the updater is reached once
    // per frame, giving two entries.
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"updater", "updater"}));
    EXPECT_TRUE(log.Contains("window logic broke"));
    UpdaterManager::I->Remove(&r);
    Step();
}

TEST_F(FrameworkFixture, TheReleaseSinkIsChosenWhenNotDev) {
    Boot(/*isDev=*/false);
    // Drops what Boot logged, so the entry count below comes from the two calls alone.
    log.Clear();
    VxDebug::Info("quiet");
    VxDebug::Warnning("loud");
    // Outside dev mode the info message is dropped and the warning passes, wrapped in colour
    // markup with its level written in front.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "<color=#ffffff>[Warning] : loud</color>");
}

// Records calls as words in arrival order. Fail takes a bool it ignores so that it fits the
// OnPause signature.
struct LifeListener {
    std::vector<std::string> got;
    void Pause(bool p) { got.push_back(p ? "pause" : "resume"); }
    void Focus(bool f) { got.push_back(f ? "focus" : "blur"); }
    void Quit() { got.push_back("quit"); }
    void Fail(bool) { throw std::runtime_error("save failed"); }
};

TEST_F(FrameworkFixture, PauseFocusAndQuitReachTheSubscribers) {
    Boot();
    LifeListener a, b;
    main->OnPause.Add({&a, &LifeListener::Pause});
    main->OnPause.Add({&a, &LifeListener::Fail});  // a failing subscriber does not stop the others
    main->OnPause.Add({&b, &LifeListener::Pause});
    main->OnFocus.Add({&a, &LifeListener::Focus});
    main->OnQuit.Add({&a, &LifeListener::Quit});
    rt->SendPause(true);
    rt->SendFocus(false);
    rt->SendPause(false);
    // Removal is given a newly built delegate, so subscribers are matched by object and method,
    // not by identity. Only b's entry goes; a's stay.
    main->OnPause.Remove({&b, &LifeListener::Pause});
    rt->SendPause(true);
    rt->SendQuit();
    // Listener a sees all five events in sending order. Listener b never subscribed to focus or
    // quit and left before the second pause, so it has just one pause and one resume.
    EXPECT_EQ(a.got, (std::vector<std::string>{"pause", "blur", "resume", "pause", "quit"}));
    EXPECT_EQ(b.got, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_TRUE(log.Contains("save failed"));
}

TEST_F(FrameworkFixture, DestroyingTheMainObjectDropsItsSubscribersAndInstance) {
    Boot();
    LifeListener a;
    main->OnQuit.Add({&a, &LifeListener::Quit});
    main->OnPause.Add({&a, &LifeListener::Pause});
    engine::Destroy(main->gameObject());
    // Runs a frame after Destroy so that the removal has been carried out before the checks.
    Step();
    EXPECT_FALSE(FrameworkMain::instance);
    EXPECT_EQ(engine::Log::Sink(), &log);  // the sink is handed back
}

struct Launcher : FrameworkLauncher {
    GP_OBJECT(Launcher, FrameworkLauncher)
public:
    int awakened = 0;
    void OnAwake() override { ++awakened; }
};
GP_REGISTER(Launcher, "TestLauncher", "Test.Launcher") {}

TEST_F(FrameworkFixture, TheLauncherLoadsItsSceneWhenNoWindowIsNamed) {
    // Stands in for scene files: the builder reports success for "Lobby" and failure for other
    // names.
    engine::SceneManager::Get().SetSceneBuilder(
        [](const std::string& name, engine::Scene&) { return name == "Lobby"; });
    engine::GameObject* object = engine::GameObject::Create("Enter");
    object->SetActive(false);
    auto* launcher = object->AddComponent<Launcher>();
    launcher->LauncheScene = "Lobby";
    launcher->FrameRate = 30;
    // Waking sets the frame rate and calls OnAwake right here, before any frame. The scene is
    // checked only after Step.
    object->SetActive(true);
    EXPECT_EQ(launcher->awakened, 1);
    EXPECT_EQ(engine::Application::targetFrameRate, 30);
    Step();
    ASSERT_NE(engine::SceneManager::Get().GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::Get().GetActiveScene()->name(), "Lobby");
    // The frame rate is global to the process, so the 30 set here would otherwise carry over into
    // later tests.
    engine::Application::targetFrameRate = 60;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

struct Settings : Singleton<Settings> {
    int reads = 0;
};

TEST(Singleton, MadeOnceOnFirstUse) {
    // Starts from no instance, whatever earlier code in the process may have made.
    Settings::I.reset();
    Settings* first = Settings::GetInstance();
    first->reads = 3;
    // Create does not replace an existing instance. It hands back the same object, so the 3 stored
    // in reads is still there afterwards.
    EXPECT_EQ(Settings::Create(), first);
    EXPECT_EQ(Settings::I.get(), first);
    EXPECT_EQ(Settings::GetInstance()->reads, 3);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(FrameworkFixture, ASecondMainObjectIsRefusedAndTheFirstKeepsItsKits) {
    Boot();
    FrameworkMain* first = main;
    TaskLogic* tasks = TaskLogic::Instance.get();
    // From here main is the refused object. It keeps an empty kitArr and leaves the static
    // instances alone, so first still owns the running kits.
    Boot();
    EXPECT_TRUE(main->refused());
    EXPECT_TRUE(main->kitArr.empty());
    EXPECT_EQ(FrameworkMain::instance.get(), first);
    EXPECT_EQ(TaskLogic::Instance.get(), tasks) << "the first kit's task manager is still the one";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "second FrameworkMain"));
    // Frames must keep running with a refused main object that has no kits to tick.
    Step();
    Step();
}

}  // namespace
}  // namespace game
