// tools/excel2json/EditorSettings.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Reflect.h"

// Settings assets that only the authoring side reads: the compile switches, the layer and
// quality presets and the animation clip package.
namespace game {

struct DefineSymbolsDataNode {
    GP_RECORD(DefineSymbolsDataNode)
    bool status = false;  ///< The switch is on.
    std::string name;
    std::string desc;
};

/// The list of compile switches.
struct DefineSymbolsData {
    GP_RECORD(DefineSymbolsData)
    std::vector<DefineSymbolsDataNode> list;
};

/// The names of the layers, tags and sorting layers.
struct VxLayerSetting {
    GP_RECORD(VxLayerSetting)
    std::vector<std::string> layers;
    std::vector<std::string> tags;
    std::vector<std::string> sortingLayers;
};

/// A rendering quality preset. These are the settings it is known to hold; the rest of the
/// preset mirrors an engine's quality switches that ours does not have.
struct VxQualitySetting {
    GP_RECORD(VxQualitySetting)
    int antiAliasing = 0;
    int vSyncCount = 0;
    int pixelLightCount = 0;
    int shadows = 0;
    int shadowCascades = 0;
    int masterTextureLimit = 0;
    float lodBias = 1;
    int anisotropicFiltering = 0;
    int particleRaycastBudget = 0;
    bool softParticles = false;
    bool softVegetation = false;
    int skinWeights = 0;
    bool streamingMipmapsActive = false;
    int asyncUploadTimeSlice = 0;
    int asyncUploadBufferSize = 0;
    bool realtimeReflectionProbes = false;
    int maxQueuedFrames = 0;
};

/// One clip of an animation package, with the kind of animation it is.
struct AnimationPkgNode {
    GP_RECORD(AnimationPkgNode)
    std::string aniType;
    bool ApplyFootIk = true;
    std::shared_ptr<engine::AnimationClip> clip;
};

struct AnimationPkg {
    GP_RECORD(AnimationPkg)
    std::vector<AnimationPkgNode> pkgNodes;
};

}  // namespace game
