// game/foundation/DataProgress.cpp
#include "game/foundation/DataProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "game/foundation/StoreTools.h"

namespace game {

void DataProgress::Init(int start, int stepLen_, std::string key_) {
    key = std::move(key_);
    auto stored = StoreTools::GetIntArray(key);
    if (stored && stored->size() >= 2) {
        // The stored length wins as well, so a changed stepLen argument has no effect where a pair
        // is already stored.
        step = (*stored)[0];
        stepLen = (*stored)[1];
        active = step >= stepLen;
        return;
    }
    if (stored)
        engine::Log::Warning(engine::Format(
            "DataProgress: \"{0}\" holds {1} value(s), not a step pair; starting from {2} of {3}", key,
            static_cast<int>(stored->size()), start, stepLen_));
    step = start;
    stepLen = stepLen_;
    active = false;
}

// A full counter stays full until the next call. With a length of 3 the steps run 1, 2, 3
// (active), then 1 again.
void DataProgress::Step() {
    if (step >= stepLen) {
        step = 0;
        active = false;
    }
    step += 1;
    active = step >= stepLen;
    Store();
}

void DataProgress::SetStep(int step_) {
    step = step_;
    active = step >= stepLen;
    Store();
}

// Without isSave the stored pair keeps the old count, and a later Init brings it back.
void DataProgress::Reset(bool isSave) {
    active = false;
    step = 0;
    if (isSave) Store();
}

float DataProgress::GetPercent() const {
    return static_cast<float>(step) / static_cast<float>(stepLen);
}

float DataProgress::GetLastPercent() const {
    // std::clamp needs an upper bound no lower than the lower one, hence the max for a negative
    // length.
    int last = std::clamp(step - 1, 0, std::max(stepLen, 0));
    return static_cast<float>(last) / static_cast<float>(stepLen);
}

void DataProgress::Store() const {
    const int pair[2] = {step, stepLen};
    StoreTools::SetIntArray(key, pair);
}

}  // namespace game
