// engine/ui/UIValueEvent.h
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

namespace engine {

/// How a control's new value reaches content-wired calls that have no argument of their own.
inline MessageArg ToMessageArg(bool v) { return v ? 1 : 0; }
inline MessageArg ToMessageArg(int v) { return v; }
inline MessageArg ToMessageArg(float v) { return v; }
inline MessageArg ToMessageArg(const std::string& v) { return v; }
inline MessageArg ToMessageArg(const Vector2&) { return {}; }  ///< Not expressible: wired calls get none.
/// An event that carries its control: wired calls get it as their object argument.
inline MessageArg ToMessageArg(Object* v) { return v; }

/// A control's value-changed event: the content-wired calls (given the value when they
/// wire no argument), then the code listeners in the order added.
template <class T>
class UIValueEvent {
public:
    std::vector<PersistentCall> persistentCalls;
    void AddListener(std::function<void(const T&)> f) { listeners_.push_back(std::move(f)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(const T& value) const {
        if (!persistentCalls.empty()) {
            MessageArg arg = ToMessageArg(value);
            for (const auto& call : persistentCalls) call.Invoke(arg);
        }
        for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i](value);  // listeners may add more
    }

private:
    std::vector<std::function<void(const T&)>> listeners_;
};

template <class T>
struct FieldCodec<UIValueEvent<T>> {
    static bool Read(UIValueEvent<T>& out, const nlohmann::json& j, FieldReadContext& ctx) {
        return ReadPersistentCalls(out.persistentCalls, j, ctx);
    }
    static void Write(const UIValueEvent<T>& v, nlohmann::json& out, FieldWriteContext& ctx) {
        FieldCodec<std::vector<PersistentCall>>::Write(v.persistentCalls, out, ctx);
    }
};

}  // namespace engine
