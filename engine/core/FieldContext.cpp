/*
 * Keeps the bookkeeping of a JSON read: a stack of path steps, the errors, and references to wire
 * later, the last two stamped with the path current at that moment.
 */
#include "engine/core/FieldContext.h"

#include "engine/core/Log.h"

namespace engine {

std::string FieldReadContext::Path() const {
    std::string out = "$";
    for (const auto& step : path_) {
        // A null data pointer marks an index step; an empty key still counts as a key. Steps
        // "items", 2, "name" give "$.items[2].name".
        if (step.key.data()) {
            out += '.';
            out += step.key;
        } else {
            out += '[' + std::to_string(step.index) + ']';
        }
    }
    return out;
}

void FieldReadContext::PushKey(std::string_view key) { path_.push_back({key, 0}); }

void FieldReadContext::PushIndex(size_t index) { path_.push_back({std::string_view(), index}); }

void FieldReadContext::Pop() {
    if (!path_.empty()) path_.pop_back();
}

void FieldReadContext::Error(std::string_view message) {
    std::string line = (file_.empty() ? std::string("<json>") : file_) + ": " + Path() + ": " + std::string(message);
    Log::Error(line);
    errors_.push_back(std::move(line));
}

void FieldReadContext::RequestRef(std::string path, const TypeInfo* wanted, std::function<void(Object*)> assign) {
    // The path is rendered now, since the steps will have been popped by wiring time.
    pending_.push_back({std::move(path), wanted, std::move(assign), Path()});
}

}  // namespace engine
