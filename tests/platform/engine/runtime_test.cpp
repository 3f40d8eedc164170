/*
 * Drives a Runtime frame by frame without a window and compares what its components, scenes and
 * sequences did with exact lists. A typical test registers a scene under build index 0, calls Boot
 * to build it, then calls Step once for each frame. Probe components write their life steps into a
 * shared Journal, which the test clears between phases so that it compares only the steps of the
 * phase at hand. The last test makes and destroys several runtimes to check which of them is the
 * current one.
 */
#include "platform/engine/runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::Runtime;

// Records every life step of every probe into one shared journal.
struct Journal {
    std::vector<std::string> steps;
};

// Pushes its tag and the step's name into the journal for each life step except Update, which is
// only counted, so that frames do not flood the list.
class Probe : public Component {
public:
    Probe(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    int updates = 0;

protected:
    void Awake() override { journal_.steps.push_back(tag_ + ":Awake"); }
    void OnEnable() override { journal_.steps.push_back(tag_ + ":OnEnable"); }
    void Start() override { journal_.steps.push_back(tag_ + ":Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { journal_.steps.push_back(tag_ + ":OnDisable"); }
    void OnDestroy() override { journal_.steps.push_back(tag_ + ":OnDestroy"); }

private:
    // Held by reference, so the journal must outlive the probe. The tests declare it before the
    // runtime, which therefore is destroyed first.
    Journal& journal_;
    std::string tag_;
};

class Other : public Component {};

// With the fixed step a frame lasts 1/60 s whatever time Step is given, which is why most tests
// pass 0.
Engine::RuntimeOptions Options() {
    Engine::RuntimeOptions o;
    o.fixedStepMode = true;
    o.minimumAsyncLoadSeconds = 0.f;
    return o;
}

TEST(RuntimeTest, NewSceneRunsAllCreationStepsBeforeAnyStart) {
    Journal j;
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [&](Runtime& r) {
                             r.CreateObject("A").AddComponent<Probe>(j, "A");
                             auto& b = r.CreateObject("B");
                             b.AddComponent<Probe>(j, "B1");
                             b.AddComponent<Probe>(j, "B2");
                             // Inactive objects wait for activation before their creation step.
                             auto& c = r.CreateObject("C");
                             c.AddComponent<Probe>(j, "C");
                             // C has not run Awake yet, as the scene is still being built, so
                             // switching it off here keeps it out of both lists below.
                             c.SetActive(false);
                         }});
    rt.Boot();
    // Awake and OnEnable run as a pair for one component before the next has its turn; it is not
    // all Awakes first.
    EXPECT_EQ(j.steps, (std::vector<std::string>{"A:Awake", "A:OnEnable", "B1:Awake", "B1:OnEnable",
                                                 "B2:Awake", "B2:OnEnable"}));
    j.steps.clear();
    rt.Step(0.f);
    EXPECT_EQ(j.steps, (std::vector<std::string>{"A:Start", "B1:Start", "B2:Start"}));
    // Start and the first Update fall in the same frame.
    EXPECT_EQ(rt.FindObjectOfType<Probe>()->updates, 1);
}

TEST(RuntimeTest, ComponentAddedAtRunTimeAwakensAtOnceAndStartsNextFrame) {
    Journal j;
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.Boot();
    auto& o = rt.CreateObject("Late");
    // The scene is already running, so AddComponent itself runs Awake and OnEnable before it
    // returns; only Start is left for the next Step.
    auto& p = o.AddComponent<Probe>(j, "L");
    EXPECT_EQ(j.steps, (std::vector<std::string>{"L:Awake", "L:OnEnable"}));
    rt.Step(0.f);
    EXPECT_EQ(j.steps.back(), "L:Start");
    EXPECT_EQ(p.updates, 1);
    o.SetActive(false);
    EXPECT_EQ(j.steps.back(), "L:OnDisable");
    rt.Step(0.f);
    // The count stays at 1 because a component of an inactive object gets no Update.
    EXPECT_EQ(p.updates, 1);
}

// Enables the given probe's object from its own Start: an enabling in the middle of the start walk.
class Enabler : public Component {
public:
    explicit Enabler(GameObject& target) : target_(target) {}

protected:
    void Start() override { target_.SetActive(true); }

private:
    // The target belongs to the runtime and must still exist when Start runs.
    GameObject& target_;
};

TEST(RuntimeTest, AComponentEnabledAfterQuietFramesStillStartsTheNextFrame) {
    Journal j;
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.Boot();
    auto& early = rt.CreateObject("Early");  // before the enabler in the walk
    auto& sleeper = early.AddComponent<Probe>(j, "E");
    // The two probes are put to sleep in different ways: this one through its object, the next
    // through its own enabled flag. Both have had Awake and OnEnable but no Start.
    early.SetActive(false);
    auto& disabled = rt.CreateObject("Disabled").AddComponent<Probe>(j, "D");
    disabled.SetEnabled(false);
    j.steps.clear();
    // Idle frames give the runtime the chance to conclude that no Start is pending; the enabling
    // below has to undo that.
    for (int i = 0; i < 3; ++i) rt.Step(0.f);
    EXPECT_TRUE(j.steps.empty());

    disabled.SetEnabled(true);
    rt.Step(0.f);
    EXPECT_EQ(j.steps.back(), "D:Start");
    EXPECT_EQ(disabled.updates, 1);

    // Enabled by a Start later in the same walk: it starts the frame after.
    rt.CreateObject("Enabler").AddComponent<Enabler>(early);
    j.steps.clear();
    rt.Step(0.f);
    // Early comes before the enabler in the walk and was passed by already, so its Start has to
    // wait. D started earlier and adds nothing.
    EXPECT_EQ(j.steps, (std::vector<std::string>{"E:OnEnable"}));
    rt.Step(0.f);
    EXPECT_EQ(j.steps.back(), "E:Start");
    // The frame that enabled it gave no Update; the one counted here belongs to the frame of its
    // Start.
    EXPECT_EQ(sleeper.updates, 1);
}

TEST(RuntimeTest, AnObjectPassedByForHavingNoFrameStepsRunsTheStepsOfANewComponent) {
    Journal j;
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.Boot();
    auto& quiet = rt.CreateObject("Quiet");
    quiet.AddComponent<Other>();
    for (int i = 0; i < 3; ++i) rt.Step(0.f);  // learns that Other has no Update

    // The object may have been dropped from the frame walk by now, so adding a component has to
    // bring it back. Two steps must then give two updates.
    auto& late = quiet.AddComponent<Probe>(j, "P");
    rt.Step(0.f);
    rt.Step(0.f);
    EXPECT_EQ(late.updates, 2);
}

TEST(RuntimeTest, DestructionTakesEffectAtTheEndOfTheFrame) {
    Journal j;
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [&](Runtime& r) {
                             auto& parent = r.CreateObject("Parent");
                             parent.AddComponent<Probe>(j, "P");
                             r.CreateObject("Child", &parent).AddComponent<Probe>(j, "C");
                         }});
    rt.Boot();
    rt.Step(0.f);
    GameObject* parent = rt.FindObject("Parent");
    // A weak handle can be asked about the child after it is gone, where a plain pointer would
    // dangle.
    auto weakChild = rt.FindObject("Child")->Weak();
    j.steps.clear();
    rt.Destroy(*parent);
    // Destroy only marks the object; OnDisable and OnDestroy wait for the end of the next Step.
    EXPECT_TRUE(j.steps.empty());
    EXPECT_NE(rt.FindObjectOfType<Probe>(), nullptr);  // still live until the frame ends
    rt.Step(0.f);
    // The child goes before its parent, and on each object OnDisable comes before OnDestroy.
    EXPECT_EQ(j.steps, (std::vector<std::string>{"C:OnDisable", "C:OnDestroy", "P:OnDisable",
                                                 "P:OnDestroy"}));
    EXPECT_FALSE(weakChild.IsAlive());
    // The argument true includes inactive components, so a null result means the probes are gone
    // and not just switched off.
    EXPECT_EQ(rt.FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(rt.objectCount(), 0u);
}

TEST(RuntimeTest, PersistentObjectsSurviveAReloadAndSceneObjectsAreRebuilt) {
    Journal j;
    Runtime rt(Options());
    int builds = 0;
    rt.RegisterScene(0, {"Game", [&](Runtime& r) {
                             ++builds;
                             r.CreateObject("SceneThing").AddComponent<Probe>(j, "S");
                         }});
    rt.Boot();
    // Made outside the scene's builder, so a reload cannot build it again: finding it later proves
    // that it survived.
    auto& keeper = rt.CreateObject("Keeper");
    keeper.AddComponent<Other>();
    rt.DontDestroyOnLoad(keeper);
    auto firstScene = rt.FindObject("SceneThing")->Weak();
    // The reload uses the same build index, so only the handle can tell the new scene from the old
    // one.
    int firstHandle = rt.GetActiveScene().handle;
    std::vector<int> loaded;
    rt.AddSceneLoadedListener([&](const Engine::Scene& s) { loaded.push_back(s.buildIndex); });

    rt.LoadScene(0);
    EXPECT_TRUE(firstScene.IsAlive());  // the reload happens at the end of the frame
    rt.Step(0.f);
    EXPECT_FALSE(firstScene.IsAlive());
    EXPECT_EQ(builds, 2);
    EXPECT_NE(rt.GetActiveScene().handle, firstHandle);
    // The same address shows that the object itself was kept, not replaced by one of the same
    // name.
    EXPECT_EQ(rt.FindObject("Keeper"), &keeper);
    // The listener was added after Boot, so it hears of the reload alone.
    EXPECT_EQ(loaded, std::vector<int>{0});
}

TEST(RuntimeTest, SearchFindsInactiveComponentsOnlyWhenAsked) {
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime& r) {
                             auto& root = r.CreateObject("Root");
                             root.SetActive(false);
                             // The child is active in itself and hidden only by its inactive root,
                             // which is enough to keep it out of a plain search.
                             r.CreateObject("Child", &root).AddComponent<Other>();
                         }});
    rt.Boot();
    EXPECT_EQ(rt.FindObjectOfType<Other>(), nullptr);
    Other* found = rt.FindObjectOfType<Other>(true);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), "Child");
    EXPECT_EQ(rt.FindObjectsOfType<Other>(true).size(), 1u);
}

TEST(RuntimeTest, TemplatesAreNamedAsClonesAndMissingOnesNameThePath) {
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.resources().RegisterTemplate("Some/Folder/Thing",
                                    [](GameObject& root) { root.AddComponent<Other>(); });
    rt.Boot();
    GameObject& made = rt.Instantiate("Some/Folder/Thing");
    // The name is the last part of the path with "(Clone)" added.
    EXPECT_EQ(made.name(), "Thing(Clone)");
    EXPECT_NE(made.GetComponent<Other>(), nullptr);
    // Caught by hand because the message is examined too; EXPECT_THROW would check only the type.
    try {
        rt.Instantiate("No/Such/Template");
        FAIL() << "expected a failure";
    } catch (const Engine::MissingResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("No/Such/Template"), std::string::npos);
    }
    EXPECT_THROW(rt.resources().LoadData("No/Such/Asset"), Engine::MissingResourceError);
}

// Notes the frame number on entry and after each of two waits, so a full run leaves three entries
// and a cut one fewer. The vector is a reference and must outlive the sequence.
Engine::Sequence CountFrames(std::vector<long>& frames) {
    frames.push_back(Engine::Time::frameCount());
    co_await Engine::NextFrame{};
    frames.push_back(Engine::Time::frameCount());
    co_await Engine::WaitSeconds{0.1f};
    frames.push_back(Engine::Time::frameCount());
}

TEST(RuntimeTest, SequencesWaitFramesAndSecondsAndEndWithTheirOwner) {
    Runtime rt(Options());  // fixed 1/60 s frames
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.Boot();
    std::vector<long> frames;
    auto& owner = rt.CreateObject("Owner").AddComponent<Other>();
    auto id = rt.StartSequence(CountFrames(frames), &owner);
    EXPECT_EQ(frames, std::vector<long>{0});  // ran to its first wait at once
    for (int i = 0; i < 10; ++i) rt.Step(0.f);
    // The first Step still counts as frame 0 when it ends the NextFrame wait. From there 0.1 s is
    // six frames of 1/60 s, hence 6.
    EXPECT_EQ(frames, (std::vector<long>{0, 0, 6}));  // started before the first frame
    EXPECT_FALSE(rt.IsSequenceRunning(id));

    std::vector<long> cut;
    id = rt.StartSequence(CountFrames(cut), &owner);
    rt.Destroy(owner.gameObject());
    // Ten frames are more than the 0.1 s wait needs, so a missing third entry can only come from
    // the owner's end.
    for (int i = 0; i < 10; ++i) rt.Step(0.f);
    // The owner lives until the end of frame 10, so the sequence sees that frame and no later one.
    EXPECT_EQ(cut, (std::vector<long>{10, 10}));
    EXPECT_FALSE(rt.IsSequenceRunning(id));
}

// Throws at its start or after a frame's wait, a standard error or anything else.
Engine::Sequence Throwing(bool atStart, bool standard, int& resumed) {
    // Without this wait the body runs, and throws, inside StartSequence itself; with it the error
    // comes up in a later Step.
    if (!atStart) co_await Engine::NextFrame{};
    // Counted before the throw: a sequence that was run again after failing would show 2.
    ++resumed;
    if (standard) throw std::runtime_error("the sequence broke");
    // An int has no message, so the logged line ends without a detail.
    throw 42;
}

TEST(RuntimeTest, WhateverASequenceThrowsIsLoggedAndEndsOnlyThatSequence) {
    struct Case {
        bool atStart, standard;
        const char* logged;
    };
    const Case cases[] = {
        {true, true, "Unhandled error in a sequence: the sequence broke"},
        {true, false, "Unhandled error in a sequence"},
        {false, true, "Unhandled error in a sequence: the sequence broke"},
        {false, false, "Unhandled error in a sequence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.atStart ? "at its start, " : "after a wait, ") +
                     (c.standard ? "a standard error" : "an int"));
        // A new runtime and log capture for each case keep the errors of one case out of the next.
        Runtime rt(Options());
        rt.RegisterScene(0, {"Main", [](Runtime&) {}});
        rt.Boot();
        Engine::Log::Capture log;
        std::vector<long> frames;
        auto& owner = rt.CreateObject("Owner").AddComponent<Other>();
        // Started first, so it is in the middle of a wait when the other one throws, in all four
        // cases.
        auto beside = rt.StartSequence(CountFrames(frames), &owner);
        int resumed = 0;
        Runtime::SequenceId id = 0;
        // Even an error before the first wait must stay inside StartSequence, which still has to
        // return an id.
        EXPECT_NO_THROW(id = rt.StartSequence(Throwing(c.atStart, c.standard, resumed)));
        for (int i = 0; i < 10; ++i) EXPECT_NO_THROW(rt.Step(0.f));
        EXPECT_EQ(resumed, 1);
        EXPECT_FALSE(rt.IsSequenceRunning(id));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.logged});
        EXPECT_EQ(frames.size(), 3u) << "the sequence beside it ran to its end";
        EXPECT_FALSE(rt.IsSequenceRunning(beside));
    }
}

TEST(RuntimeTest, AnUnknownSceneIsLoggedByBothLoadsAndTheActiveSceneStays) {
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime& r) { r.CreateObject("Thing"); }});
    rt.Boot();
    const int handle = rt.GetActiveScene().handle;
    Engine::Log::Capture log;
    rt.LoadScene(7);
    std::shared_ptr<Engine::AsyncOperation> op;
    EXPECT_NO_THROW(op = rt.LoadSceneAsync(8));
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->isDone) << "a caller waiting on it does not wait for ever";
    EXPECT_GE(op->progress, 0.9f);
    // A load takes effect at the end of a frame, so some frames must pass before an unchanged
    // scene means anything.
    for (int i = 0; i < 3; ++i) rt.Step(0.f);
    // A reload would give a new handle even for the same scene, so an equal one shows that nothing
    // was loaded.
    EXPECT_EQ(rt.GetActiveScene().handle, handle);
    EXPECT_NE(rt.FindObject("Thing"), nullptr);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Scene with build index 7 is not registered",
                                        "Scene with build index 8 is not registered"}));
}

TEST(RuntimeTest, FixedStepClockAdvancesExactly) {
    Runtime rt(Options());
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.Boot();
    // The 5 seconds passed here are ignored: 60 frames of 1/60 s make 1 second.
    for (int i = 0; i < 60; ++i) rt.Step(5.f);
    EXPECT_NEAR(rt.time().time, 1.0, 1e-5);
    EXPECT_FLOAT_EQ(rt.time().deltaTime, 1.f / 60.f);
    EXPECT_EQ(rt.time().frameCount, 60);
}

}  // namespace

namespace {

// A runtime replaced by a newer one (made first, the old one destroyed after) must not leave
// the current context pointing at freed memory once the newer one goes too.
TEST(RuntimeCurrentTest, TheCurrentRuntimeSurvivesOutOfOrderDestruction) {
    auto first = std::make_unique<Engine::Runtime>();
    auto second = std::make_unique<Engine::Runtime>();
    EXPECT_EQ(&Engine::Runtime::Current(), second.get());
    // The older runtime goes while the newer is current, and must not take that place away from
    // it.
    first.reset();
    EXPECT_EQ(&Engine::Runtime::Current(), second.get());
    auto third = std::make_unique<Engine::Runtime>();
    second.reset();
    EXPECT_EQ(&Engine::Runtime::Current(), third.get());
    third.reset();
    // The runtimes that were current before are gone, so the last destructor must leave none
    // instead of going back to one of them.
    EXPECT_FALSE(Engine::Runtime::HasCurrent());
}

}  // namespace
