// game/foundation/FrameworkTools.cpp
#include "game/foundation/FrameworkTools.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextMesh.h"
#include "engine/ui/Text.h"

namespace game {

// Every character of flag is a separator on its own, and empty items are kept: "1,,2" split at ","
// gives "1", "" and "2", and an empty text gives one empty item. The items are views into text,
// which must outlive them.
std::vector<std::string_view> FrameworkTools::Split(std::string_view text, std::string_view flag) {
    std::vector<std::string_view> items;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (flag.find(text[i]) == std::string_view::npos) continue;
        items.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    // After a trailing separator start equals the length, which substr allows; the last item is
    // then empty.
    items.push_back(text.substr(start));
    return items;
}

// An empty item counts as 0, so "1,,2" gives 1, 0, 2 and an empty text gives a single 0. One
// unreadable item rejects the whole text.
std::optional<std::vector<int>> FrameworkTools::stringToIntArray(std::string_view text,
                                                                 std::string_view flag) {
    auto items = Split(text, flag);
    std::vector<int> values(items.size(), 0);
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].empty() && !engine::TryParseInt(items[i], values[i])) return std::nullopt;
    return values;
}

// Fills the caller's array in place. Items beyond its size are not even checked, and elements with
// an empty or absent item keep their value: 7, 8, 9 with "1,," becomes 1, 8, 9.
bool FrameworkTools::stringToIntArray(std::string_view text, std::span<int> array, std::string_view flag) {
    auto items = Split(text, flag);
    size_t n = std::min(array.size(), items.size());
    int parsed = 0;
    for (size_t i = 0; i < n; ++i)  // check every used item first, so a failure changes nothing
        if (!items[i].empty() && !engine::TryParseInt(items[i], parsed)) return false;
    for (size_t i = 0; i < n; ++i)
        if (!items[i].empty()) engine::TryParseInt(items[i], array[i]);
    return true;
}

std::optional<std::vector<bool>> FrameworkTools::stringToBoolArray(std::string_view text,
                                                                   std::string_view flag) {
    auto items = Split(text, flag);
    std::vector<bool> values(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        // Parsed into a local because an element of std::vector<bool> is a packed bit and cannot
        // be passed as a bool reference.
        bool v = false;
        if (items[i].empty()) continue;
        if (!engine::TryParseBool(items[i], v)) return std::nullopt;
        values[i] = v;
    }
    return values;
}

// The result can be read back by stringToIntArray with "," as the flag, except that an empty array
// gives an empty text, which reads back as a single 0.
std::string FrameworkTools::IntArrayToString(std::span<const int> array) {
    std::string out;
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(array[i]);
    }
    return out;
}

// The argument type picks the overload: Random(1.0f) draws a float, Random(1) an int.
float FrameworkTools::Random(float max) {
    return engine::Random::Range(0.0f, max);
}
float FrameworkTools::Random(float min, float max) {
    return engine::Random::Range(min, max);
}
int FrameworkTools::Random(int max) {
    return engine::Random::Range(0, max);
}
int FrameworkTools::Random(int min, int max) {
    return engine::Random::Range(min, max);
}

// Walks the running total of the weights and returns the first index where it reaches random. With
// weights 10, 30, 60 a random of 35 passes 10, stops at 40 and gives 1. For odds that match the
// weights, random must be drawn from 1 to their sum.
int FrameworkTools::GetRandomId(std::span<const int> prob, int random) {
    // Wider than the weights, so that adding many large ones does not overflow.
    int64_t sum = 0;
    for (size_t i = 0; i < prob.size(); ++i) {
        sum += prob[i];
        if (sum >= random) return static_cast<int>(i);
    }
    // Reached for an empty list or a random above the total, and not distinguishable from a real
    // pick of index 0.
    return 0;
}

// Only the angle is random: the direction is scaled to radius and turned around normal, so with
// the two at right angles the point lies on the rim of the circle. A near-zero direction gives the
// zero vector.
engine::Vector3 FrameworkTools::RanomdInCircle(float radius, const engine::Vector3& zeroDirection,
                                               const engine::Vector3& normal) {
    engine::Vector3 dir =
        zeroDirection.Magnitude() <= 0.00001f ? engine::Vector3::Zero() : zeroDirection.Normalized() * radius;
    return engine::Quaternion::AngleAxis(Random(360.0f), normal) * dir;
}

// The axis passes through the origin. To turn around another pivot, subtract it from source first
// and add it to the result.
engine::Vector3 FrameworkTools::V3RotateAround(const engine::Vector3& source, const engine::Vector3& axis,
                                               float angle) {
    return engine::Quaternion::AngleAxis(angle, axis) * source;
}

// Height is ignored: (0, 5, 0) and (3, 9, 4) are 5 apart.
float FrameworkTools::DistanceXZ(const engine::Vector3& a, const engine::Vector3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// A screen point alone describes a whole line into the scene; worldPoint serves only to fix the
// depth along it, and its own screen position is not used.
engine::Vector3 FrameworkTools::ConvertScreenToWorld(const engine::Vector2& screenPoint,
                                                     const engine::Vector3& worldPoint,
                                                     const engine::Camera& camera) {
    // A screen point's z is its distance in front of the camera.
    float depth = camera.WorldToScreenPoint(worldPoint).z;
    return camera.ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y, depth));
}

engine::Vector3 FrameworkTools::ConvertScreenToWorld(const engine::Vector2& screenPoint,
                                                     const engine::Transform& transform,
                                                     const engine::Camera& camera) {
    return ConvertScreenToWorld(screenPoint, transform.position(), camera);
}

// Uses the depth of the world origin, so the result depends on where the camera stands relative to
// it.
engine::Vector3 FrameworkTools::ConvertScreenToWorld(const engine::Vector2& screenPoint,
                                                     const engine::Camera& camera) {
    return ConvertScreenToWorld(screenPoint, engine::Vector3::Zero(), camera);
}

// Only x and y of the mouse are taken; the depth comes from the transform, which suits dragging an
// object at its present distance.
engine::Vector3 FrameworkTools::ConvertMouseToWorld(const engine::Transform& transform,
                                                    const engine::Camera& camera) {
    engine::Vector3 mouse = engine::Input::mousePosition();
    return ConvertScreenToWorld(engine::Vector2(mouse.x, mouse.y), transform, camera);
}

namespace {

/// The summed glyph advances of `message` in `font` (the default font when null) at `fontSize`.
float AdvancesOf(std::string_view message, std::shared_ptr<engine::Font> font, float fontSize) {
    if (!font) font = engine::Font::Default();
    // Text without a usable font measures 0, which also keeps the final division away from a zero
    // bake size.
    if (!font || font->bakeSize() <= 0) return 0;
    float advances = 0;
    // The loop has no increment of its own: DecodeUtf8 moves i past the character it read, which
    // may be several bytes long.
    for (size_t i = 0; i < message.size();)
        advances += font->GetGlyph(engine::DecodeUtf8(message, i)).advance;
    // Advances are measured at the bake size and scaled to the wanted one: a sum of 120 baked at
    // 48 is 60 at size 24.
    return advances * fontSize / font->bakeSize();
}

}  // namespace

// Measures the message as one line: the advances are simply added, and a line break does not start
// a new sum.
float FrameworkTools::CalculateLengthOfText(std::string_view message, const engine::TextMesh& text) {
    return AdvancesOf(message, text.font, text.fontSize);
}

// The height of one line, whatever the message holds; wrapped or multi-line text is not accounted
// for.
float FrameworkTools::CalculateHeightOfText(std::string_view /*message*/, const engine::TextMesh& text) {
    return text.fontSize;
}

float FrameworkTools::CalculateLengthOfText(std::string_view message, const engine::Text& text) {
    return AdvancesOf(message, text.font(), text.fontSize());
}

float FrameworkTools::CalculateHeightOfText(std::string_view /*message*/, const engine::Text& text) {
    return text.fontSize();
}

// Asks Find on the transform itself before descending, then searches the children in order, each
// with its whole subtree. When several descendants share the name, the first one met this way
// wins.
engine::Transform* FrameworkTools::GetChild(engine::Transform* transform, std::string_view name) {
    if (!transform) return nullptr;
    if (engine::Transform* direct = transform->Find(name)) return direct;
    for (int i = 0; i < transform->childCount(); ++i)
        if (engine::Transform* found = GetChild(transform->GetChild(i), name)) return found;
    return nullptr;
}

engine::Transform* FrameworkTools::GetChild(engine::GameObject* object, std::string_view name) {
    return object ? GetChild(object->transform(), name) : nullptr;
}

void FrameworkTools::ClearChild(engine::Transform* parent) {
    if (!parent) return;
    // The rising index needs the children to stay attached while the loop runs. If Destroy
    // detached them at once, every second child would be passed over.
    for (int i = 0; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i)->gameObject());
}

void FrameworkTools::ClearChildNow(engine::Transform* parent) {
    if (!parent) return;
    // Here the count must shrink with each call, or the loop would not end. Taking the last child
    // leaves the indices of the others unchanged.
    while (parent->childCount() > 0)
        engine::Runtime::Get().DestroyImmediate(parent->GetChild(parent->childCount() - 1)->gameObject());
}

// Rounds to len decimals in the current rounding mode, by default with halves to even: 0.125 with
// len 2 scales to 12.5, rounds to 12 and gives 0.12. A negative len rounds before the decimal
// point: 1234 with -2 gives 1200.
double FrameworkTools::FixFloat(double value, int len) {
    double scale = std::pow(10.0, len);
    return std::nearbyint(value * scale) / scale;
}

// The first number in statm is the total size and is read only to reach the second, the resident
// pages. The result is in MiB: 25600 pages of 4096 bytes are 100. Where the file cannot be read
// the answer is 0.
double FrameworkTools::GetProcessUsedMemory() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0 / 1024.0;
}

// Items are not quoted or escaped, so one that contains a comma cannot be told from two when the
// text is split again.
std::string FrameworkTools::StringArrayToString(std::span<const std::string> array) {
    std::string out;
    for (size_t i = 0; i < array.size(); ++i) out += (i ? "," : "") + array[i];
    return out;
}

std::string FrameworkTools::FloatArrayToString(std::span<const float> array) {
    std::string out;
    for (size_t i = 0; i < array.size(); ++i) out += (i ? "," : "") + engine::ToText(array[i]);
    return out;
}

// Reads the first bracketed group, as in "(1,2,3)". Text around the brackets and items after the
// third are ignored.
bool FrameworkTools::stringToVector3(std::string_view text, engine::Vector3& out) {
    size_t open = text.find('(');
    if (open == std::string_view::npos) return false;
    size_t close = text.find(')', open + 1);
    if (close == std::string_view::npos) return false;
    auto items = Split(text.substr(open + 1, close - open - 1), ",");
    if (items.size() < 3) return false;
    // Parsed into a local first, so out keeps its old value when a later component fails.
    engine::Vector3 v;
    for (int i = 0; i < 3; ++i)
        if (!engine::TryParseFloat(items[static_cast<size_t>(i)], v[i])) return false;
    out = v;
    return true;
}

// As with the int form, an empty item counts as 0 and an empty text gives a single 0. The caller's
// vector is replaced only once every item has been read.
bool FrameworkTools::stringToFloatArray(std::string_view text, std::vector<float>& out,
                                        std::string_view flag) {
    std::vector<float> values;
    for (std::string_view item : Split(text, flag)) {
        float v = 0;
        if (!item.empty() && !engine::TryParseFloat(item, v)) return false;
        values.push_back(v);
    }
    out = std::move(values);
    return true;
}

// Searches from the end, so "Cube (3) (Clone)" gives "Clone". A text without an opening bracket
// before its last closing one comes back whole, not empty.
std::string FrameworkTools::GetStringInBrackets(std::string_view text) {
    size_t open = text.rfind('(');
    size_t close = text.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::string(text);
    return std::string(text.substr(open + 1, close - open - 1));
}

// Returns what lies between the first start mark and the next end mark: "a=5;b=7" with "a=" and
// ";" gives "5". A missing mark and an empty value both give an empty string, so the caller cannot
// tell them apart.
std::string FrameworkTools::GetValue(std::string_view text, std::string_view start, std::string_view end) {
    size_t from = text.find(start);
    if (from == std::string_view::npos) return {};
    // Moving past the start mark lets both marks be the same text: "|x|" with "|" twice gives "x".
    from += start.size();
    size_t to = text.find(end, from);
    if (to == std::string_view::npos) return {};
    return std::string(text.substr(from, to - from));
}

namespace {
/// The content folder as text, with forward slashes and no trailing slash.
std::string ContentFolder() {
    // The loop below stops at one character so that the root folder "/" is not reduced to nothing.
    std::string path = engine::Application::contentPath.generic_string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}
}  // namespace

// Each listed platform's path ends in a slash, so a relative file name can be appended directly.
// On Android the files sit inside the package, which the "jar:" form with "!/assets/" addresses. A
// platform not listed gives an empty string.
std::string FrameworkTools::GetCurrentDataPath() {
    switch (engine::Application::platform) {
        case engine::RuntimePlatform::Android:
            return "jar:file://" + ContentFolder() + "!/assets/";
        case engine::RuntimePlatform::IPhonePlayer:
            return ContentFolder() + "/Raw/";
        case engine::RuntimePlatform::LinuxPlayer:
        case engine::RuntimePlatform::WindowsEditor:
            return ContentFolder() + "/";
    }
    return {};
}

std::string FrameworkTools::GetCurrentDataPathInWebRequset() {
    switch (engine::Application::platform) {
        case engine::RuntimePlatform::Android:
            return ContentFolder();
        case engine::RuntimePlatform::IPhonePlayer:
            return "file://" + ContentFolder() + "/Raw/";
        case engine::RuntimePlatform::LinuxPlayer:
        case engine::RuntimePlatform::WindowsEditor:
            return "file://" + ContentFolder() + "/";
    }
    return {};
}

// The object is untyped here, so the caller must make sure it really is of the given type; nothing
// checks it. An unknown field is logged and leaves out untouched.
bool FrameworkTools::WriteFieldByName(const engine::TypeInfo& type, const void* object,
                                      std::string_view field, nlohmann::json& out,
                                      engine::FieldWriteContext& ctx) {
    const engine::FieldInfo* info = type.FindField(field);
    if (!info) {
        engine::Log::Error(engine::Format("{0} has no registered field \"{1}\"", type.name, field));
        return false;
    }
    info->write(object, out, ctx);
    return true;
}

// Looks up the type, then the method, then checks the object, and logs the first step that fails.
// True means only that the method was called, not that it succeeded.
bool FrameworkTools::CallReflection(std::string_view className, std::string_view methodName,
                                    engine::Object* object, const engine::MessageArg& arg) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(className);
    if (!type) {
        engine::Log::Error(engine::Format("CallReflection: no registered type \"{0}\"", className));
        return false;
    }
    const engine::MethodInfo* method = type->FindMethod(methodName);
    if (!method) {
        engine::Log::Error(
            engine::Format("CallReflection: {0} has no registered method \"{1}\"", type->name, methodName));
        return false;
    }
    // An object of a derived type passes as well. The check has to come before the call, which has
    // no other guard against a dead or unrelated object.
    if (!object || !object->IsAlive() || !object->GetType().IsA(*type)) {
        engine::Log::Error(
            engine::Format("CallReflection: {0}.{1} needs a live {0}", type->name, methodName));
        return false;
    }
    method->call(object, arg);
    return true;
}

// Each source field travels through a JSON value into the destination field of the same name, so
// the two types need not be related. Fields without a counterpart are skipped and do not count as
// failure.
bool FrameworkTools::CopyFieldsByName(const engine::TypeInfo& destinationType, void* destination,
                                      const engine::TypeInfo& sourceType, const void* source) {
    bool ok = true;
    sourceType.ForEachField([&](const engine::FieldInfo& from) {
        const engine::FieldInfo* to = destinationType.FindField(from.name);
        // The visit is not cut short; after a failed read the remaining fields are merely passed
        // over. Those copied before it keep their new values, so a false result can leave the
        // destination partly changed.
        if (!ok || !to) return;
        nlohmann::json value;
        engine::FieldWriteContext write;
        from.write(source, value, write);
        engine::FieldReadContext read(sourceType.name + " to " + destinationType.name);
        // The two contexts are separate objects, so whatever the writer recorded outside the JSON
        // value has to be handed to the reader before it starts.
        read.externals = write.externals;
        ok = to->read(destination, value, read);
    });
    return ok;
}

}  // namespace game
