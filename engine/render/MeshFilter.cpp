#include "engine/render/MeshFilter.h"

namespace engine {

GP_REGISTER(MeshFilter, "MeshFilter", "Engine.MeshFilter") {}

Mesh* MeshFilter::mesh() {
    if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
    return sharedMesh.get();
}

}  // namespace engine
