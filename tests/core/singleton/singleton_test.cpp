#include "core/singleton/singleton.h"

#include <gtest/gtest.h>

namespace {

using Engine::Runtime;

class Manager : public Singleton<Manager> {
public:
    int awakes = 0;

protected:
    void Awake() override {
        Singleton<Manager>::Awake();
        ++awakes;
    }
};

class Keeper : public PersistentSingleton<Keeper> {};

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
    rt.RegisterScene(0, {"Main", [](Runtime& r) {
                             r.CreateObject("First").AddComponent<Manager>();
                             r.CreateObject("Second").AddComponent<Manager>();
                         }});
    rt.Boot();
    Manager* first = rt.FindObject("First")->GetComponent<Manager>();
    auto second = rt.FindObject("Second")->Weak();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(second.IsAlive());
    rt.Step(0.f);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(Manager::Instance(), first);  // cleared by the copy's destruction, found by search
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
