#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/events/core_events.h"
#include "core/pooling/i_poolable.h"
#include "core/pooling/pooling_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace PoolingTests {

namespace fs = std::filesystem;
using namespace KelvraCore::Pooling;

// Counts the life steps of a pooled copy (or of one of its children).
class Probe : public Engine::Component, public IPoolable {
public:
    int awake = 0, enabled = 0, disabled = 0, activations = 0;
    Engine::Vector3 enabledAt;  // where the copy stood when it last became active
    void OnActivation() override { ++activations; }

protected:
    void Awake() override { ++awake; }
    void OnEnable() override {
        ++enabled;
        enabledAt = transform().GetPosition();
    }
    void OnDisable() override { ++disabled; }
};

// A plain child component, so that a copy's IPoolable is found among others.
class Marker : public Engine::Component {};

// A runtime with an assets folder of its own holding the pool assets a test writes, templates
// "Test/A", "Test/B" and "Test/C" (a root scaled 2 with a Marker and a Probe, and a child with a
// Probe), and scenes 0 and 1 whose loads are announced as the framework root does.
class PoolingFixture : public testing::Test {
protected:
    PoolingFixture() {
        std::string pattern = (fs::temp_directory_path() / "jm-pooling-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        dir_ = pattern;
        fs::create_directories(dir_ / "assets" / Pool::kResourceFolder);
        Engine::Log::SetConsoleEnabled(false);
    }
    ~PoolingFixture() override {
        PoolingSystem::ResetState();
        runtime_.reset();
        Engine::Log::SetConsoleEnabled(true);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void WritePool(const std::string& name, const std::string& json) {
        std::ofstream(dir_ / "assets" / Pool::kResourceFolder / (name + ".json")) << json;
    }
    // A pool asset of the Agent tag unless the test says otherwise.
    void WritePool(const std::string& templates, int stackingType, int startCapacity,
                   bool isAutoExpand, int tag = 0) {
        WritePool("Pool" + std::to_string(tag),
                  "{\"poolTag\":" + std::to_string(tag) + ",\"templates\":[" + templates +
                      "],\"stackingType\":" + std::to_string(stackingType) +
                      ",\"startCapacity\":" + std::to_string(startCapacity) + ",\"isAutoExpand\":" +
                      (isAutoExpand ? "true" : "false") + ",\"hideInEditor\":false}");
    }

    // The runtime and its templates; the pooling system is set up and scene 0 is loaded.
    void Start(const std::string& assetsDir = {}) {
        PoolingSystem::ResetState();
        runtime_.reset();  // one runtime at a time: a table's next case starts over
        Engine::RuntimeOptions options;
        options.assetsDir = assetsDir.empty() ? (dir_ / "assets").string() : assetsDir;
        options.fixedStepMode = true;
        options.seed = 7;
        runtime_ = std::make_unique<Engine::Runtime>(options);
        for (const char* path : {"Test/A", "Test/B", "Test/C"})
            runtime_->resources().RegisterTemplate(path, [](Engine::GameObject& root) {
                root.transform().localScale = {2.f, 2.f, 1.f};
                root.AddComponent<Marker>();
                root.AddComponent<Probe>();
                root.runtime().CreateObject("Child", &root).AddComponent<Probe>();
            });
        for (int scene : {0, 1}) runtime_->RegisterScene(scene, {"Scene", [](Engine::Runtime&) {}});
        runtime_->AddSceneLoadedListener(
            [](const Engine::Scene&) { KelvraCore::Events::CoreEvents::OnSceneLoaded.Invoke(); });
        runtime_->AddStartupOperation(&PoolingSystem::InitializeSystem);
        runtime_->Boot(0);
    }

    void LoadScene(int buildIndex) {
        runtime_->LoadScene(buildIndex);
        runtime_->Step(0.f);
    }

    Engine::Runtime& runtime() { return *runtime_; }
    static const Pool& PoolOf(PoolTags tag) { return *PoolingSystem::PoolsMap().at(tag); }
    static Probe& ProbeOf(Engine::GameObject& copy) { return *copy.GetComponent<Probe>(); }
    static Probe& ChildProbeOf(Engine::GameObject& copy) {
        return *copy.transform().GetChild(0)->gameObject().GetComponent<Probe>();
    }

    fs::path dir_;

private:
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace PoolingTests
