// engine/animation/AnimationClip.cpp
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipBinding.h"
#include "engine/core/MathCodecs.h"

namespace engine {

namespace {

// Converts animation clips to and from JSON, keeps their events in time order and poses an object
// from a clip. Reading runs from AnimationClip::Read into ReadCurve and ReadEvent, which report
// problems through the context and return false, so a bad entry is left out while the others still
// load. One name table serves both parsing and writing. Changes to the event list go through
// methods that also raise its version.
struct NamedProperty {
    const char* name;
    ClipProperty property;
};

// Searched by text in ParseProperty and by value in PropertyName. A property other than Float that
// has no row here would be written with an empty name, which ReadCurve then refuses.
constexpr NamedProperty kProperties[] = {
    {"localPosition.x", ClipProperty::LocalPositionX},
    {"localPosition.y", ClipProperty::LocalPositionY},
    {"localPosition.z", ClipProperty::LocalPositionZ},
    {"localEulerAngles.x", ClipProperty::LocalEulerX},
    {"localEulerAngles.y", ClipProperty::LocalEulerY},
    {"localEulerAngles.z", ClipProperty::LocalEulerZ},
    {"localScale.x", ClipProperty::LocalScaleX},
    {"localScale.y", ClipProperty::LocalScaleY},
    {"localScale.z", ClipProperty::LocalScaleZ},
    {"active", ClipProperty::Active},
    {"color.r", ClipProperty::ColorR},
    {"color.g", ClipProperty::ColorG},
    {"color.b", ClipProperty::ColorB},
    {"color.a", ClipProperty::ColorA},
};

constexpr std::string_view kFloatPrefix = "material.";

// Takes a name or a number from 0 to 2. The result is stored only on success, so after an error
// the clip keeps the mode it had.
bool ReadWrapMode(const nlohmann::json& j, WrapMode& out, FieldReadContext& ctx) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // Three names share one mode, so a clip read with "ClampForever" is written back as
        // "Once".
        if (s == "Once" || s == "Clamp" || s == "ClampForever") {
            out = WrapMode::Clamp;
        } else if (s == "Loop") {
            out = WrapMode::Loop;
        } else if (s == "PingPong") {
            out = WrapMode::PingPong;
        } else {
            ctx.Error("unknown wrap mode '" + s + "' (Once, Loop or PingPong)");
            return false;
        }
        return true;
    }
    int v = 0;
    if (!FieldCodec<int>::Read(v, j, ctx)) return false;
    // The number is cast straight to the enum, so the range has to be checked first.
    if (v < 0 || v > 2) {
        ctx.Error("wrap mode out of range (0 once, 1 loop, 2 ping-pong)");
        return false;
    }
    out = static_cast<WrapMode>(v);
    return true;
}

const char* WrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Loop:
            return "Loop";
        case WrapMode::PingPong:
            return "PingPong";
        case WrapMode::Clamp:
            break;
    }
    return "Once";
}

// The path may be absent and then stays empty, meaning the root. A bad path does not end the read:
// the property and curve are still checked, so one pass can report several problems, but the
// result is false.
bool ReadCurve(const nlohmann::json& j, ClipCurve& out, FieldReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected a curve object {\"path\", \"property\", \"curve\"}");
        return false;
    }
    bool ok = true;
    if (auto it = j.find("path"); it != j.end()) {
        FieldPathScope scope(ctx, "path");
        // The read stands to the left of && so that it runs even if an earlier part has failed.
        ok = FieldCodec<std::string>::Read(out.path, *it, ctx) && ok;
    }
    auto property = j.find("property");
    if (property == j.end() || !property->is_string()) {
        ctx.Error("a curve needs a \"property\" name");
        return false;
    }
    if (!AnimationClip::ParseProperty(property->get_ref<const std::string&>(), out.property, out.floatName)) {
        FieldPathScope scope(ctx, "property");
        ctx.Error("unknown property '" + property->get<std::string>() + "'");
        return false;
    }
    auto curve = j.find("curve");
    if (curve == j.end()) {
        ctx.Error("a curve needs its \"curve\" keys");
        return false;
    }
    FieldPathScope scope(ctx, "curve");
    return FieldCodec<AnimationCurve>::Read(out.curve, *curve, ctx) && ok;
}

// Needs a finite time and a function name that is not empty; nothing is stored until both have
// passed. The two parameters are optional and keep their defaults when absent.
bool ReadEvent(const nlohmann::json& j, AnimationEvent& out, FieldReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an event object {\"time\", \"functionName\"}");
        return false;
    }
    auto time = j.find("time");
    auto function = j.find("functionName");
    // The type test comes before get, which throws on a value that is not a number.
    if (time == j.end() || !time->is_number() || !std::isfinite(time->get<double>())) {
        ctx.Error("an event needs a \"time\" in seconds");
        return false;
    }
    if (function == j.end() || !function->is_string() || function->get_ref<const std::string&>().empty()) {
        ctx.Error("an event needs a \"functionName\"");
        return false;
    }
    out.time = time->get<float>();
    out.functionName = function->get<std::string>();
    bool ok = true;
    if (auto it = j.find("intParameter"); it != j.end()) {
        FieldPathScope scope(ctx, "intParameter");
        ok = FieldCodec<int>::Read(out.intParameter, *it, ctx) && ok;
    }
    if (auto it = j.find("stringParameter"); it != j.end()) {
        FieldPathScope scope(ctx, "stringParameter");
        ok = FieldCodec<std::string>::Read(out.stringParameter, *it, ctx) && ok;
    }
    return ok;
}

}  // namespace

// Tries the fixed names first, then the material prefix: "material._Height" gives Float with the
// name "_Height". Fixed names clear floatName, so no earlier name lingers. When the text is
// unknown, both outputs stay as they were.
bool AnimationClip::ParseProperty(std::string_view text, ClipProperty& property, std::string& floatName) {
    for (const NamedProperty& p : kProperties)
        if (text == p.name) {
            property = p.property;
            floatName.clear();
            return true;
        }
    // The size must be strictly greater, so "material." with nothing after it is refused.
    if (text.size() > kFloatPrefix.size() && text.substr(0, kFloatPrefix.size()) == kFloatPrefix) {
        property = ClipProperty::Float;
        floatName = std::string(text.substr(kFloatPrefix.size()));
        return true;
    }
    return false;
}

// The inverse of ParseProperty: Float with "_Height" gives "material._Height". The name passed in
// is ignored for every other property.
std::string AnimationClip::PropertyName(ClipProperty property, std::string_view floatName) {
    if (property == ClipProperty::Float) return std::string(kFloatPrefix) + std::string(floatName);
    for (const NamedProperty& p : kProperties)
        if (p.property == property) return p.name;
    return {};
}

// upper_bound finds the first later event, so a new event at 0.5 added to 0.2, 0.5, 0.8 lands
// between 0.5 and 0.8. The insert can move stored events, so references taken from events() must
// not be kept across it.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
    ++eventsVersion_;
}

void AnimationClip::ClearEvents() {
    events_.clear();
    ++eventsVersion_;
}

// Id 0 marks events without an owner, so it returns early instead of removing all of those. The
// version rises only if something was removed.
void AnimationClip::RemoveEvents(int ownerId) {
    if (ownerId == 0) return;
    if (std::erase_if(events_, [ownerId](const AnimationEvent& e) { return e.ownerId == ownerId; }) > 0)
        ++eventsVersion_;
}

// Does nothing for a null root. The binding must be bound before Apply, which is given no object
// of its own.
void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    ClipBinding binding;
    binding.Bind(*this, root);
    binding.Apply(*this, time);
}

// A missing name or wrap mode leaves the present value, while curves, events and length are
// replaced. A false result does not mean an untouched clip: it holds whatever could be read.
bool AnimationClip::Read(const nlohmann::json& j, FieldReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected a clip object");
        return false;
    }
    bool ok = true;
    try {
        if (auto it = j.find("name"); it != j.end()) {
            FieldPathScope scope(ctx, "name");
            ok = FieldCodec<std::string>::Read(name, *it, ctx) && ok;
        }
        if (auto it = j.find("wrapMode"); it != j.end()) {
            FieldPathScope scope(ctx, "wrapMode");
            ok = ReadWrapMode(*it, wrapMode, ctx) && ok;
        }
        // Cleared before the lookup, so JSON without "curves" gives a clip with none.
        curves.clear();
        if (auto it = j.find("curves"); it != j.end()) {
            FieldPathScope scope(ctx, "curves");
            if (!it->is_array()) {
                ctx.Error("expected an array of curves");
                ok = false;
            } else {
                for (size_t i = 0; i < it->size(); ++i) {
                    // Adds the index to the reported path, so an error names the entry it came
                    // from.
                    FieldPathScope item(ctx, i);
                    ClipCurve c;
                    if (ReadCurve((*it)[i], c, ctx))
                        curves.push_back(std::move(c));
                    else
                        ok = false;
                }
            }
        }
        // Also drops events that live objects had added to this clip, and raises the version even
        // if the list was empty.
        ClearEvents();
        if (auto it = j.find("events"); it != j.end()) {
            FieldPathScope scope(ctx, "events");
            if (!it->is_array()) {
                ctx.Error("expected an array of events");
                ok = false;
            } else {
                for (size_t i = 0; i < it->size(); ++i) {
                    FieldPathScope item(ctx, i);
                    AnimationEvent e;
                    if (ReadEvent((*it)[i], e, ctx))
                        AddEvent(std::move(e));
                    else
                        ok = false;
                }
            }
        }
        // The length defaults to the end of the last key or event.
        float end = 0.0f;
        // Looks only at the last key, which relies on the keys being in time order. Curves ending
        // at 0.5 and 0.7 with an event at 0.8 give 0.8; no keys and no events give 0.
        for (const ClipCurve& c : curves)
            if (!c.curve.keys().empty()) end = std::max(end, c.curve.keys().back().time);
        for (const AnimationEvent& e : events_) end = std::max(end, e.time);
        // Set before the given length is looked at, so a bad one leaves this default in place.
        length = end;
        if (auto it = j.find("length"); it != j.end()) {
            FieldPathScope scope(ctx, "length");
            float given = 0.0f;
            if (!FieldCodec<float>::Read(given, *it, ctx)) {
                ok = false;
            } else if (!std::isfinite(given) || given < 0.0f) {
                ctx.Error("the length must be a number of seconds, 0 or more");
                ok = false;
            } else {
                // A given length wins even when it is shorter than the last key or event.
                length = given;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // Turns a JSON library exception into a reported error; what was read before it stays in
        // the clip.
        ctx.Error(std::string("malformed clip: ") + e.what());
        ok = false;
    }
    return ok;
}

// The length is always written, so reading the result back does not work it out again from the
// keys.
void AnimationClip::Write(nlohmann::json& out) const {
    // The curve codec's Write requires a context; nothing here looks at it afterwards.
    FieldWriteContext unused;
    out = nlohmann::json::object();
    out["name"] = name;
    out["length"] = length;
    out["wrapMode"] = WrapModeName(wrapMode);
    auto& cs = out["curves"] = nlohmann::json::array();
    for (const ClipCurve& c : curves) {
        nlohmann::json curve;
        FieldCodec<AnimationCurve>::Write(c.curve, curve, unused);
        // The library makes an object, not an array, from a list whose entries are all pairs
        // starting with a string.
        cs.push_back(
            {{"path", c.path}, {"property", PropertyName(c.property, c.floatName)}, {"curve", curve}});
    }
    auto& es = out["events"] = nlohmann::json::array();
    for (const AnimationEvent& e : events_) {
        if (e.ownerId != 0) continue;  // added at run time by a live object: not content
        nlohmann::json event = {{"time", e.time}, {"functionName", e.functionName}};
        // Parameters at their defaults are left out, and ReadEvent restores the same defaults.
        if (e.intParameter != 0) event["intParameter"] = e.intParameter;
        if (!e.stringParameter.empty()) event["stringParameter"] = e.stringParameter;
        es.push_back(std::move(event));
    }
}

// Reads into a new clip instead of the one held, so others sharing the old clip see no change. The
// new clip replaces it even when the read fails, with whatever could be read.
bool FieldCodec<std::shared_ptr<AnimationClip>>::Read(std::shared_ptr<AnimationClip>& out,
                                                      const nlohmann::json& j, FieldReadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    auto clip = std::make_shared<AnimationClip>();
    bool ok = clip->Read(j, ctx);
    out = std::move(clip);
    return ok;
}

// An empty pointer becomes null, which Read turns back into an empty pointer.
void FieldCodec<std::shared_ptr<AnimationClip>>::Write(const std::shared_ptr<AnimationClip>& v,
                                                       nlohmann::json& out, FieldWriteContext&) {
    if (!v) {
        out = nullptr;
        return;
    }
    v->Write(out);
}

}  // namespace engine
