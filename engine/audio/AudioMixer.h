// engine/audio/AudioMixer.h
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One bus of the mixer: a node in the tree under "Master", named by its path
/// ("Master/Music").
struct AudioMixerGroup {
    std::string name;    ///< The last path segment ("Music").
    std::string path;    ///< From the root ("Master/Music").
    int parent = -1;     ///< Index of the parent group; -1 for "Master".
    float volumeDb = 0;  ///< The group's own attenuation.
};

/// A tree of groups with exposed float parameters in decibels. Each exposed parameter
/// drives one group's volume; a group's effective gain is the product of the gains
/// (10^(dB/20), silence at -80 dB and below) along its path to "Master".
class AudioMixer {
public:
    AudioMixer();  ///< Holds "Master" only.

    /// Replaces the groups and parameters with a set-up read from JSON:
    ///   {"groups": ["Master/Music", "Master/Sound"],
    ///    "parameters": {"Music": "Master/Music", "Sound": "Master/Sound"}}
    /// On any error (logged, naming `file`) the mixer is left as it was and false returned.
    bool Load(const nlohmann::json& setup, const std::string& file);

    /// Adds the group at `path` (and any missing group above it); the path starts at
    /// "Master". Returns its index, or -1 (with an error) for a malformed path.
    int AddGroup(std::string_view path);
    /// The group with exactly this path, else the first whose path ends in "/" + `path`
    /// ("Music" finds "Master/Music"); -1 when none.
    int FindGroup(std::string_view path) const;
    /// Every group whose path is `subPath` or ends with "/" + `subPath`, in tree order.
    std::vector<int> FindMatchingGroups(std::string_view subPath) const;
    /// Null for an index that names no group.
    const AudioMixerGroup* group(int index) const;
    int groupCount() const { return static_cast<int>(groups_.size()); }

    /// Exposes the volume of the group at `groupPath` as the parameter `name`; false
    /// (with an error) when the group is unknown or the name is taken.
    bool ExposeParameter(std::string name, std::string_view groupPath);
    /// Sets an exposed parameter in decibels (clamped to [-80, 20]); false when no
    /// parameter has that name.
    bool SetFloat(std::string_view name, float decibels);
    /// Reads an exposed parameter in decibels; false when no parameter has that name.
    bool GetFloat(std::string_view name, float& decibels) const;

    /// The linear gain a voice routed to the group gets: the product down its path.
    float EffectiveGain(int index) const;
    /// Effective gains of every group by index, written into `out` (resized).
    void EffectiveGains(std::vector<float>& out) const;

    /// Bumped whenever groups are added, so holders of group indices can re-resolve.
    int structureVersion() const { return version_; }

private:
    struct Parameter {
        std::string name;
        int group;
    };
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<AudioMixerGroup> groups_;
    std::vector<Parameter> parameters_;
    int version_ = 0;
};

}  // namespace engine
