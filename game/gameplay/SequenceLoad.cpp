/*
 * Runs the boot steps one at a time, ticked by Logic. A step signals its end through the function
 * handed to it in Init; OnEnd then advances `id` and begins the next step within that same call.
 * Logic watches the current step for failure and time-out, and runs the completion once `id` has
 * passed the last step. After a failure nothing more happens until Load is called again.
 */
#include "game/gameplay/SequenceLoad.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "game/gameplay/InitLoader_Audio.h"
#include "game/gameplay/InitLoader_Doc.h"
#include "game/gameplay/InitLoader_GameInit.h"
#include "game/gameplay/InitLoader_GlobalRes.h"

namespace game {

void SequenceLoad::Load(GameEnter* context, std::function<void()> _callback) {
    callback = std::move(_callback);
    engine::Log::Info(engine::Format("SequenceLoad begins at {0} s", engine::Time::realtimeSinceStartup));
    id = 0;
    failed_ = false;
    endedSteps.clear();
    initLoaders.clear();
    initLoaders.push_back(std::make_unique<InitLoader_Audio>());
    initLoaders.push_back(std::make_unique<InitLoader_Doc>());
    initLoaders.push_back(std::make_unique<InitLoader_GlobalRes>());
    initLoaders.push_back(std::make_unique<InitLoader_GameInit>());
    // The steps keep a function that captures `this`, so this object must stay at its address
    // while they can still call it.
    for (auto& step : initLoaders) step->Init(context, [this] { OnEnd(); });
    // The first step's Begin does nothing; its time-out counts from here.
    stepStart_ = engine::Time::unscaledTime;
}

void SequenceLoad::Logic() {
    if (failed_) return;
    const int count = static_cast<int>(initLoaders.size());
    if (id >= 0 && id < count) {
        InitLoader& step = *initLoaders[static_cast<size_t>(id)];
        if (!step.Failed()) {
            if (engine::Time::unscaledTime - stepStart_ > step.TimeoutSeconds()) {
                Fail(step, engine::Format("did not finish within {0} seconds", step.TimeoutSeconds()));
                return;
            }
            // This may call OnEnd and advance `id`. `step` still refers to the step that ran, so a
            // failure in the next step's Begin is picked up on the next tick.
            step.Logic();
        }
        // A step may fail in its Begin (run inside the previous step's End) or in Logic.
        if (step.Failed()) Fail(step, step.Error());
        return;
    }
    // Before Load, `id` is 0 and there are no steps, so this test keeps an early tick from
    // counting as completion.
    if (id != 0 && callback) {
        engine::Log::Info(engine::Format("SequenceLoad ends at {0} s", engine::Time::realtimeSinceStartup));
        // Moved out and cleared before the call, so a Load made from inside it can set a new
        // callback that is not wiped afterwards.
        std::function<void()> done = std::move(callback);
        callback = nullptr;
        done();
    }
}

void SequenceLoad::OnEnd() {
    if (id >= 0 && id < static_cast<int>(initLoaders.size()))
        endedSteps.emplace_back(initLoaders[static_cast<size_t>(id)]->Name());
    ++id;
    if (id < static_cast<int>(initLoaders.size())) {
        stepStart_ = engine::Time::unscaledTime;
        initLoaders[static_cast<size_t>(id)]->Begin();
    }
}

void SequenceLoad::Fail(const InitLoader& step, const std::string& why) {
    failed_ = true;
    callback = nullptr;
    const std::string message = std::string(step.Name()) + ": " + why;
    engine::Log::Error("Boot stopped. " + message);
    if (auto report = std::move(onFail)) report(message);
}

// Finished steps count 1 and later ones 0: with four steps, `id` 1 and that step at 0.5, the
// result is 1.5 / 4 = 0.375.
float SequenceLoad::GetPercent() const {
    if (initLoaders.empty()) return 0;
    float sum = 0;
    for (size_t i = 0; i < initLoaders.size(); ++i)
        sum += static_cast<int>(i) < id ? 1.0f : (static_cast<int>(i) == id ? initLoaders[i]->GetPercent() : 0.0f);
    return sum / static_cast<float>(initLoaders.size());
}

}  // namespace game
