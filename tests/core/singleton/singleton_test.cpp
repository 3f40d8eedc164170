#include "core/singleton/singleton.h"

#include <gtest/gtest.h>

namespace {

using Engine::Runtime;

class Manager : public Singleton<Manager> {
public:
    int awakes = 0;

protected:
    void InstanceAwake() override { ++awakes; }
};

class Keeper : public PersistentSingleton<Keeper> {};

// Everything a copy of a manager could do, counted across copies: its own creation and
// destruction steps, the engine's steps and the application's notifications.
struct Deeds {
    int created = 0, enabled = 0, started = 0, updated = 0, disabled = 0, destroyed = 0;
    int paused = 0, quit = 0;
};
Deeds deeds;

template <class Base>
class Busy : public Base {
protected:
    void InstanceAwake() override { ++deeds.created; }
    void OnEnable() override { ++deeds.enabled; }
    void Start() override { ++deeds.started; }
    void Update() override { ++deeds.updated; }
    void OnDisable() override { ++deeds.disabled; }
    void InstanceDestroy() override { ++deeds.destroyed; }
    void OnApplicationPause(bool) override { ++deeds.paused; }
    void OnApplicationQuit() override {
        ++deeds.quit;
        Base::OnApplicationQuit();
    }
};
class BusyManager : public Busy<Singleton<BusyManager>> {};
class BusyKeeper : public Busy<PersistentSingleton<BusyKeeper>> {};

// A plain component beside the copy: its object is condemned with it.
class Bystander : public Engine::Component {
protected:
    void OnEnable() override { ++deeds.enabled; }
};

// Reads Instance() during the creation phase, before the manager's own creation step.
class EarlyReader : public Engine::Component {
public:
    Manager* seen = nullptr;

protected:
    void Awake() override { seen = Manager::Instance(); }
};

Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions o;
    o.fixedStepMode = true;
    return o;
}

TEST(SingletonTest, ASecondCopyIsDestroyedAtTheEndOfTheFrameAndTheSurvivorIsFoundAgain) {
    Runtime rt(Options());
    Engine::WeakRef<Engine::GameObject> second;
    rt.RegisterScene(0, {"Main", [&](Runtime& r) {
                             r.CreateObject("First").AddComponent<Manager>();
                             auto& copy = r.CreateObject("Second");
                             copy.AddComponent<Manager>();
                             second = copy.Weak();
                         }});
    rt.Boot();
    Manager* first = rt.FindObject("First")->GetComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(second.IsAlive());
    EXPECT_FALSE(second.Get()->activeSelf()) << "switched off until it is gone";
    rt.Step(0.f);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(Manager::Instance(), first);  // kept through the copy's destruction
}

TEST(SingletonTest, InstanceFindsAManagerBeforeItsCreationStepAndWhileInactive) {
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime& r) {
                             r.CreateObject("Reader").AddComponent<EarlyReader>();
                             auto& m = r.CreateObject("Manager");
                             m.AddComponent<Manager>();
                             m.SetActive(false);
                         }});
    rt.Boot();
    auto* reader = rt.FindObjectOfType<EarlyReader>();
    ASSERT_NE(reader->seen, nullptr);
    EXPECT_EQ(reader->seen->awakes, 0);
    EXPECT_EQ(Manager::Instance(), reader->seen);
}

TEST(SingletonTest, InstanceIsEmptyWhenNoneExists) {
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.Boot();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(SingletonTest, PersistentCopiesInAReloadedSceneAreDestroyedEachTime) {
    Runtime rt(Options());
    rt.RegisterScene(0, {"Game", [](Runtime& r) {
                             auto& holder = r.CreateObject("Holder");
                             r.CreateObject("Keeper", &holder).AddComponent<Keeper>();
                             r.CreateObject("Scene").AddComponent<Manager>();
                         }});
    rt.Boot();
    Keeper* original = Keeper::Instance();
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->transform().parent(), nullptr);  // made a root to survive loads
    auto firstManager = Manager::Instance()->WeakSelf(Manager::Instance());
    for (int reload = 0; reload < 3; ++reload) {
        rt.LoadScene(0);
        rt.Step(0.f);  // the reload happens at the end of this frame
        rt.Step(0.f);  // the new copy is destroyed at the end of this one
        EXPECT_EQ(rt.FindObjectsOfType<Keeper>(true).size(), 1u);
        EXPECT_EQ(Keeper::Instance(), original);
    }
    EXPECT_FALSE(firstManager.IsAlive());
    EXPECT_NE(Manager::Instance(), nullptr);  // the scene-bound manager was recreated
}

TEST(SingletonTest, UnseenPersistentCopiesNeverBecomeASecondInstance) {
    Runtime rt(Options());
    rt.RegisterScene(0,
                     {"Game", [](Runtime& r) { r.CreateObject("Keeper").AddComponent<Keeper>(); }});
    rt.Boot();
    // Nobody asks for the instance between the reloads.
    for (int reload = 0; reload < 3; ++reload) {
        rt.LoadScene(0);
        rt.Step(0.f);
        rt.Step(0.f);
    }
    EXPECT_EQ(rt.FindObjectsOfType<Keeper>(true).size(), 1u);
}

TEST(SingletonTest, ADuplicateDoesNothingBeforeItIsGone) {
    for (bool persistent : {false, true}) {
        SCOPED_TRACE(persistent ? "persistent" : "scene-bound");
        auto addCopy = [persistent](Engine::GameObject& object) {
            if (persistent)
                object.AddComponent<BusyKeeper>();
            else
                object.AddComponent<BusyManager>();
            object.AddComponent<Bystander>();
        };
        deeds = {};
        Runtime rt(Options());
        rt.RegisterScene(0, {"Game", [&](Runtime& r) { addCopy(r.CreateObject("Copy")); }});
        rt.Boot();
        rt.Step(0.f);  // the one instance does all it should
        EXPECT_EQ(deeds.created, 1);
        EXPECT_EQ(deeds.enabled, 2);
        EXPECT_EQ(deeds.started, 1);
        EXPECT_EQ(deeds.updated, 1);

        // A reloaded scene (persistent) or a second object (scene-bound) brings a copy, which
        // stays silent from its creation to its destruction at the end of the next frame, through
        // a pause and the quit.
        deeds = {};
        if (persistent) {
            rt.LoadScene(0);
            rt.Step(0.f);  // the survivor's step; the scene is rebuilt at its end
        } else {
            addCopy(rt.CreateObject("Second"));
        }
        rt.NotifyPause(true);
        rt.NotifyQuit();
        rt.Step(0.f);
        EXPECT_EQ(deeds.created, 0);
        EXPECT_EQ(deeds.enabled, 0) << "neither the copy nor the component beside it";
        EXPECT_EQ(deeds.started, 0);
        EXPECT_EQ(deeds.updated, persistent ? 2 : 1) << "only the survivor steps";
        EXPECT_EQ(deeds.paused, 1);
        EXPECT_EQ(deeds.quit, 1);
        EXPECT_EQ(deeds.destroyed, 1) << "the survivor, which the quit destroys";
        EXPECT_EQ(deeds.disabled, 1);
        EXPECT_TRUE(rt.FindObjectsOfType<BusyKeeper>(true).empty());
        EXPECT_TRUE(rt.FindObjectsOfType<BusyManager>(true).empty());
    }
}

TEST(SingletonTest, QuitClearsTheInstanceAndDestroysTheObject) {
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime& r) { r.CreateObject("M").AddComponent<Manager>(); }});
    rt.Boot();
    auto weak = rt.FindObject("M")->Weak();
    rt.NotifyQuit();
    rt.Step(0.f);
    EXPECT_FALSE(weak.IsAlive());
}

}  // namespace
