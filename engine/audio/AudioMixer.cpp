/*
 * Keeps the groups in a flat vector that forms a tree through parent indices, and named parameters
 * that each point at one group's volume. AddGroup only appends, and stores a parent before its
 * children, so an index stays good until Load swaps the whole set. Both raise the version number
 * when they change the groups, which tells holders of indices to look them up again. Volumes are
 * stored in decibels and become linear gains on request, multiplied up the parent chain.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr float kMaxDecibels = 20.0f;

// The character before the tail must be a slash, so "Music" matches "Master/Music" but not
// "Master/BattleMusic". The path must be strictly longer than the tail, or the index of that slash
// would wrap below zero.
bool EndsWithSegment(std::string_view path, std::string_view tail) {
    return path.size() > tail.size() && path.substr(path.size() - tail.size()) == tail &&
           path[path.size() - tail.size() - 1] == '/';
}
}  // namespace

AudioMixer::AudioMixer() {
    // The root sits at index 0, where AddGroup starts its walk; its parent of -1 ends the walk in
    // EffectiveGain.
    groups_.push_back({"Master", "Master", -1, 0.0f});
}

bool AudioMixer::Load(const nlohmann::json& setup, const std::string& file) {
    auto fail = [&](const std::string& why) {
        Log::Error(file + ": " + why);
        return false;
    };
    if (!setup.is_object()) return fail("an audio mixer is a JSON object");
    // Everything is built in a scratch mixer, so an error halfway through leaves this one
    // untouched.
    AudioMixer loaded;
    if (auto it = setup.find("groups"); it != setup.end()) {
        if (!it->is_array()) return fail("\"groups\" is not an array");
        for (const auto& g : *it) {
            if (!g.is_string()) return fail("\"groups\" holds a value that is not a path");
            if (loaded.AddGroup(g.get<std::string>()) < 0) return fail("bad group path " + g.dump());
        }
    }
    // Parameters are read after the groups because a parameter can only be exposed for a group
    // that exists.
    if (auto it = setup.find("parameters"); it != setup.end()) {
        if (!it->is_object()) return fail("\"parameters\" is not an object");
        for (const auto& [name, group] : it->items()) {
            if (!group.is_string()) return fail("parameter \"" + name + "\" does not name a group");
            if (!loaded.ExposeParameter(name, group.get<std::string>()))
                return fail("cannot expose parameter \"" + name + "\"");
        }
    }
    // The assignment below overwrites version_ with the scratch mixer's own count, which might
    // equal a number some holder has already seen. Counting on from the old value avoids that: 5
    // here and 2 in the scratch mixer give 6.
    const int version = version_;
    *this = std::move(loaded);
    version_ = version + 1;  // group indices held elsewhere are stale now
    return true;
}

// Walks down the path, reusing each group it finds and appending each one it does not. With only
// the root present, "Master/Music/Battle" first yields the prefix "Master/Music" and then the full
// path, so two groups are added and the index of the second is returned. "Master" alone skips the
// loop and returns 0.
int AudioMixer::AddGroup(std::string_view path) {
    const bool rooted = path == "Master" || path.starts_with("Master/");
    // An empty segment would otherwise become a group with no name.
    const bool wellFormed = !path.ends_with("/") && path.find("//") == std::string_view::npos;
    if (!rooted || !wellFormed) {
        Log::Error("AudioMixer: bad group path '" + std::string(path) + "' (groups live under \"Master\")");
        return -1;
    }
    int parent = 0;
    size_t at = std::string_view("Master").size();
    while (at < path.size()) {
        // On the last segment find gives npos, which min turns into the path's length.
        const size_t end = std::min(path.find('/', at + 1), path.size());
        const std::string_view prefix = path.substr(0, end);
        int index = -1;
        for (size_t i = 0; i < groups_.size(); ++i)
            if (groups_[i].path == prefix) index = static_cast<int>(i);
        if (index < 0) {
            groups_.push_back(
                {std::string(path.substr(at + 1, end - at - 1)), std::string(prefix), parent, 0.0f});
            index = static_cast<int>(groups_.size()) - 1;
            ++version_;
        }
        parent = index;
        at = end;
    }
    return parent;
}

int AudioMixer::FindGroup(std::string_view path) const {
    // Two passes let an exact match win over an earlier suffix match: "Master/Music" is found even
    // if "Master/Master/Music" was added before it.
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].path == path) return static_cast<int>(i);
    for (size_t i = 0; i < groups_.size(); ++i)
        if (EndsWithSegment(groups_[i].path, path)) return static_cast<int>(i);
    return -1;
}

std::vector<int> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<int> out;
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].path == subPath || EndsWithSegment(groups_[i].path, subPath))
            out.push_back(static_cast<int>(i));
    return out;
}

const AudioMixerGroup* AudioMixer::group(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= groups_.size()) return nullptr;
    return &groups_[static_cast<size_t>(index)];
}

bool AudioMixer::ExposeParameter(std::string name, std::string_view groupPath) {
    const int index = FindGroup(groupPath);
    if (index < 0) {
        Log::Error("AudioMixer: cannot expose '" + name + "': no group '" + std::string(groupPath) + "'");
        return false;
    }
    if (FindParameter(name)) {
        Log::Error("AudioMixer: the parameter '" + name + "' is already exposed");
        return false;
    }
    parameters_.push_back({std::move(name), index});
    return true;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* p = FindParameter(name);
    // NaN has to be refused here, because clamp would pass it through to the volume.
    if (!p || std::isnan(decibels)) return false;
    groups_[static_cast<size_t>(p->group)].volumeDb = std::clamp(decibels, kSilenceDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    decibels = groups_[static_cast<size_t>(p->group)].volumeDb;
    return true;
}

float AudioMixer::EffectiveGain(int index) const {
    float gain = 1.0f;
    // A group at -20 dB under a root at -20 dB gets 0.1 × 0.1 = 0.01. group() returns null for -1,
    // which ends the loop above the root and also gives an index that names no group a gain of 1.
    for (const AudioMixerGroup* g = group(index); g; g = group(g->parent))
        gain *= DecibelsToGain(g->volumeDb);
    return gain;
}

void AudioMixer::EffectiveGains(std::vector<float>& out) const {
    out.resize(groups_.size());
    for (size_t i = 0; i < groups_.size(); ++i) out[i] = EffectiveGain(static_cast<int>(i));
}

}  // namespace engine
