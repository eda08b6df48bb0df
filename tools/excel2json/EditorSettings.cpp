// tools/excel2json/EditorSettings.cpp
#include "tools/excel2json/EditorSettings.h"

namespace game {

// Registers the settings records under text names, pairing each field name with its member. The
// records form small trees: a container registers a single list, and the element type of that list
// has its own block, as with DefineSymbolsData and its nodes or AnimationPkg and its nodes. A new
// member needs a line in its record's block as well as its declaration to be listed here.
GP_REGISTER(DefineSymbolsDataNode, "DefineSymbolsDataNode", "DefineSymbolsDataNode") {
    t.Field("status", &DefineSymbolsDataNode::status)
        .Field("name", &DefineSymbolsDataNode::name)
        .Field("desc", &DefineSymbolsDataNode::desc);
}

GP_REGISTER(DefineSymbolsData, "DefineSymbolsData", "DefineSymbolsData") {
    t.Field("list", &DefineSymbolsData::list);
}

GP_REGISTER(VxLayerSetting, "VxLayerSetting", "VxLayerSetting") {
    t.Field("layers", &VxLayerSetting::layers)
        .Field("tags", &VxLayerSetting::tags)
        .Field("sortingLayers", &VxLayerSetting::sortingLayers);
}

// The fields follow the order of their declaration. A fresh preset has every number at 0 and every
// switch off, except lodBias, which starts at 1.
GP_REGISTER(VxQualitySetting, "VxQualitySetting", "VxQualitySetting") {
    t.Field("antiAliasing", &VxQualitySetting::antiAliasing)
        .Field("vSyncCount", &VxQualitySetting::vSyncCount)
        .Field("pixelLightCount", &VxQualitySetting::pixelLightCount)
        .Field("shadows", &VxQualitySetting::shadows)
        .Field("shadowCascades", &VxQualitySetting::shadowCascades)
        .Field("masterTextureLimit", &VxQualitySetting::masterTextureLimit)
        .Field("lodBias", &VxQualitySetting::lodBias)
        .Field("anisotropicFiltering", &VxQualitySetting::anisotropicFiltering)
        .Field("particleRaycastBudget", &VxQualitySetting::particleRaycastBudget)
        .Field("softParticles", &VxQualitySetting::softParticles)
        .Field("softVegetation", &VxQualitySetting::softVegetation)
        .Field("skinWeights", &VxQualitySetting::skinWeights)
        .Field("streamingMipmapsActive", &VxQualitySetting::streamingMipmapsActive)
        .Field("asyncUploadTimeSlice", &VxQualitySetting::asyncUploadTimeSlice)
        .Field("asyncUploadBufferSize", &VxQualitySetting::asyncUploadBufferSize)
        .Field("realtimeReflectionProbes", &VxQualitySetting::realtimeReflectionProbes)
        .Field("maxQueuedFrames", &VxQualitySetting::maxQueuedFrames);
}

// A fresh node has ApplyFootIk on and no clip, so code that uses clip must allow for null. The
// pointer is shared, so several nodes can hold the same clip.
GP_REGISTER(AnimationPkgNode, "AnimationPkgNode", "AnimationPkgNode") {
    t.Field("aniType", &AnimationPkgNode::aniType)
        .Field("ApplyFootIk", &AnimationPkgNode::ApplyFootIk)
        .Field("clip", &AnimationPkgNode::clip);
}

GP_REGISTER(AnimationPkg, "AnimationPkg", "AnimationPkg") {
    t.Field("pkgNodes", &AnimationPkg::pkgNodes);
}

}  // namespace game
