/*
 * Holds geometry as separate CPU arrays and uploads it lazily as interleaved vertices and one
 * joined index list. Edits mark the mesh dirty; NativeId then packs and uploads it, recording
 * where each submesh lies in the joined list for subMeshRange. Bounds and normals are not kept up
 * to date automatically: they change when the Recalculate methods are called. The file also builds
 * quads and cubes and parses OBJ text into the same arrays.
 */
#include "engine/render/Mesh.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

Mesh::~Mesh() {
    // Ids belong to the generation they were made in; a stale one must not reach the present
    // device.
    if (id_ && generation_ == Graphics::generation() && Graphics::device())
        Graphics::device()->DestroyMesh(id_);
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles, int subMesh) {
    if (subMesh < 0) return;
    // Setting submesh 2 on an empty mesh also creates empty submeshes 0 and 1.
    if (static_cast<size_t>(subMesh) >= subMeshes_.size())
        subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    // Drops a trailing incomplete triangle: 8 indices become 6.
    triangles.resize(triangles.size() / 3 * 3);
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(triangles);
    dirty_ = true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
    // The return type is a reference, so a bad index needs an empty list that outlives the call.
    static const std::vector<std::uint32_t> none;
    return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes_[static_cast<size_t>(subMesh)] : none;
}

std::vector<std::uint32_t> Mesh::triangles() const {
    std::vector<std::uint32_t> all;
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

bool Mesh::AddBlendShapeFrame(std::string shapeName, std::vector<Vector3> deltaVertices,
                              std::vector<Vector3> deltaNormals) {
    // Deltas pair with vertices by index, so the vertices must be in place first. A name can be
    // added once; the normal deltas may be left out.
    if (GetBlendShapeIndex(shapeName) >= 0 || deltaVertices.size() != vertices.size() ||
        (!deltaNormals.empty() && deltaNormals.size() != vertices.size()))
        return false;
    blendShapes.push_back({std::move(shapeName), std::move(deltaVertices), std::move(deltaNormals)});
    return true;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    // Submeshes are emptied but not removed, so subMeshCount stays the same.
    for (auto& s : subMeshes_) s.clear();
    blendShapes.clear();
    dirty_ = true;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    const auto n = static_cast<std::uint32_t>(vertices.size());
    for (const auto& s : subMeshes_)
        for (size_t i = 0; i + 2 < s.size(); i += 3) {
            std::uint32_t a = s[i], b = s[i + 1], c = s[i + 2];
            if (a >= n || b >= n || c >= n) continue;
            // Clockwise winding in a left-handed frame: this cross product points out of the front.
            Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // The cross product is left unnormalised, so its length is twice the triangle's area
            // and larger faces weigh more. Vertices shared between faces come out smooth, while
            // separate ones keep a hard edge.
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    for (auto& v : normals) v = v.Normalized();
    dirty_ = true;
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

// Reads the ranges recorded by the last upload, so call NativeId first; an index outside them
// gives a default Range.
Mesh::Range Mesh::subMeshRange(int subMesh) const {
    return subMesh >= 0 && static_cast<size_t>(subMesh) < ranges_.size()
               ? ranges_[static_cast<size_t>(subMesh)]
               : Range{};
}

MeshId Mesh::NativeId() {
    Device* device = Graphics::device();
    if (!device) return 0;
    // On a new device the old id means nothing: forget it and force a full upload.
    if (generation_ != Graphics::generation()) {
        id_ = 0;
        generation_ = Graphics::generation();
        dirty_ = true;
    }
    if (!id_) id_ = device->CreateMesh();
    if (dirty_) {
        uploadVertices_.resize(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            Vertex& v = uploadVertices_[i];
            v.position = vertices[i];
            // Attribute arrays may be shorter than the vertices. The gaps are filled with zero, or
            // with white for colour so that multiplying by it changes nothing.
            v.normal = i < normals.size() ? normals[i] : Vector3::Zero();
            v.uv = i < uv.size() ? uv[i] : Vector2::Zero();
            v.color = i < colors.size() ? colors[i] : Color32{255, 255, 255, 255};
        }
        uploadIndices_.clear();
        ranges_.clear();
        const auto n = static_cast<std::uint32_t>(vertices.size());
        for (const auto& s : subMeshes_) {
            // Submeshes of 6 and 3 indices become the ranges {0, 6} and {6, 3}. An empty submesh
            // still gets a range, so that range numbers match submesh numbers.
            Range r{static_cast<std::uint32_t>(uploadIndices_.size()), 0};
            for (size_t i = 0; i + 2 < s.size(); i += 3) {
                // Skips a triangle that names a missing vertex, so uploaded indices stay within
                // the uploaded vertices. The range count is taken afterwards and leaves it out.
                if (s[i] >= n || s[i + 1] >= n || s[i + 2] >= n) continue;
                uploadIndices_.insert(uploadIndices_.end(), {s[i], s[i + 1], s[i + 2]});
            }
            r.count = static_cast<std::uint32_t>(uploadIndices_.size()) - r.first;
            ranges_.push_back(r);
        }
        device->UpdateMesh(id_, uploadVertices_.data(), static_cast<int>(uploadVertices_.size()),
                           uploadIndices_.data(), static_cast<int>(uploadIndices_.size()), dynamic);
        dirty_ = false;
    }
    return id_;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    // Corners run clockwise as seen from -z, the side the normals point to.
    m->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->normals.assign(4, Vector3::Back());
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    // Each face: its normal and two axes (right, up) as seen from outside.
    const Vector3 faces[6][3] = {
        {Vector3::Back(), Vector3::Right(), Vector3::Up()},
        {Vector3::Forward(), Vector3::Left(), Vector3::Up()},
        {Vector3::Right(), Vector3::Forward(), Vector3::Up()},
        {Vector3::Left(), Vector3::Back(), Vector3::Up()},
        {Vector3::Up(), Vector3::Right(), Vector3::Forward()},
        {Vector3::Down(), Vector3::Right(), Vector3::Back()},
    };
    std::vector<std::uint32_t> tris;
    for (const auto& f : faces) {
        auto base = static_cast<std::uint32_t>(m->vertices.size());
        Vector3 c = f[0] * 0.5f, r = f[1] * 0.5f, u = f[2] * 0.5f;
        // Faces do not share vertices, giving 24 in all, because each needs its own normal and uv.
        // For the first face the corners start at (-0.5, -0.5, -0.5).
        m->vertices.insert(m->vertices.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
        m->uv.insert(m->uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        m->normals.insert(m->normals.end(), 4, f[0]);
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m->SetTriangles(std::move(tris));
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Mesh::LoadObj(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Error("Mesh: cannot open " + path.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto mesh = ParseObj(text.str(), path.string(), error);
    if (!mesh) Log::Error("Mesh: " + error);
    return mesh;
}

// Reads the text in one pass, turning each face corner into a vertex of its own, then mirrors z
// and fills in submeshes, normals and bounds. On failure it returns null with the reason in
// `error`. Lines with other tags are ignored.
std::shared_ptr<Mesh> Mesh::ParseObj(const std::string& text, const std::string& fileName,
                                     std::string& error) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::filesystem::path(fileName).stem().string();
    std::vector<std::vector<std::uint32_t>> subs(1);
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = fileName + ":" + std::to_string(lineNo) + ": " + why;
        return nullptr;
    };
    // OBJ indices are 1-based, negative ones count back from the end.
    auto resolve = [](long i, size_t count, size_t& out) {
        long n = static_cast<long>(count);
        // With 8 entries, 1 gives 0 and -1 gives 7, while 9 and -9 fail. The count is of entries
        // read so far, so a face cannot refer to data further down the file.
        long r = i > 0 ? i - 1 : n + i;
        if (i == 0 || r < 0 || r >= n) return false;
        out = static_cast<size_t>(r);
        return true;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        std::istringstream ls(line);
        std::string tag;
        ls >> tag;
        if (tag == "v") {
            Vector3 p;
            if (!(ls >> p.x >> p.y >> p.z)) return fail("bad vertex");
            positions.push_back(p);
        } else if (tag == "vt") {
            Vector2 t;
            if (!(ls >> t.x >> t.y)) return fail("bad texture coordinate");
            uvs.push_back(t);
        } else if (tag == "vn") {
            Vector3 n;
            if (!(ls >> n.x >> n.y >> n.z)) return fail("bad normal");
            normals.push_back(n);
        } else if (tag == "usemtl") {
            // A new submesh starts only if the current one has triangles, so a usemtl before the
            // first face adds no empty one. The material name itself is not read.
            if (!subs.back().empty()) subs.emplace_back();
        } else if (tag == "f") {
            std::vector<std::uint32_t> corners;
            std::string corner;
            while (ls >> corner) {
                // Slots are vertex, texture coordinate and normal; 0 means absent, as OBJ has no
                // index 0. "7//3" splits into 7, an empty part and 3, giving {7, 0, 3}.
                long idx[3] = {0, 0, 0};
                int slot = 0;
                std::string part;
                std::istringstream cs(corner);
                while (slot < 3 && std::getline(cs, part, '/')) {
                    if (!part.empty()) {
                        try {
                            idx[slot] = std::stol(part);
                        } catch (...) {
                            return fail("bad face index \"" + part + "\"");
                        }
                    }
                    ++slot;
                }
                size_t p = 0, t = 0, n = 0;
                if (!resolve(idx[0], positions.size(), p)) return fail("face refers to a missing vertex");
                mesh->vertices.push_back(positions[p]);
                if (idx[1] != 0) {
                    if (!resolve(idx[1], uvs.size(), t))
                        return fail("face refers to a missing texture coordinate");
                    mesh->uv.push_back(uvs[t]);
                } else {
                    // A placeholder keeps uv the same length as vertices, so later corners still
                    // line up.
                    mesh->uv.push_back(Vector2::Zero());
                }
                if (idx[2] != 0) {
                    if (!resolve(idx[2], normals.size(), n)) return fail("face refers to a missing normal");
                    mesh->normals.push_back(normals[n]);
                } else {
                    mesh->normals.push_back(Vector3::Zero());
                }
                corners.push_back(static_cast<std::uint32_t>(mesh->vertices.size() - 1));
            }
            // Larger faces are split as a fan from the first corner, which suits convex ones:
            // corners 0 to 3 give (0, 2, 1) and (0, 3, 2).
            if (corners.size() < 3) return fail("face with fewer than three corners");
            // OBJ is right-handed with counter-clockwise fronts. Mirroring z (below) brings it
            // into our left-handed frame, where fronts wind clockwise: reverse the corners.
            for (size_t i = 1; i + 1 < corners.size(); ++i)
                subs.back().insert(subs.back().end(), {corners[0], corners[i + 1], corners[i]});
        }
    }
    // Corners were copied into vertices of their own, so a position used by several faces is still
    // mirrored once per copy.
    for (auto& v : mesh->vertices) v.z = -v.z;
    for (auto& n : mesh->normals) n.z = -n.z;
    // Only faces add vertices, so a file with nothing but "v" lines ends here too.
    if (mesh->vertices.empty()) {
        error = fileName + ": no faces";
        return nullptr;
    }
    for (size_t i = 0; i < subs.size(); ++i) mesh->SetTriangles(std::move(subs[i]), static_cast<int>(i));
    bool hasNormals = false;
    for (const auto& n : mesh->normals) hasNormals |= n.SqrMagnitude() > 0;
    // Computed only when no corner brought a usable normal. This needs the triangles set and z
    // mirrored already; as faces share no vertices, the result is flat shading.
    if (!hasNormals) mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
