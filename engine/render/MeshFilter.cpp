/*
 * Registers the sharedMesh field and fills it with an empty mesh on demand, so mesh() never
 * returns null.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/RenderFields.h"

namespace engine {

GP_REGISTER(MeshFilter, "MeshFilter", "Engine.MeshFilter") {
    t.Field("sharedMesh", &MeshFilter::sharedMesh);
}

Mesh* MeshFilter::mesh() {
    if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
    return sharedMesh.get();
}

}  // namespace engine
