/*
 * Checks ray and swept-sphere queries against a small scene whose distances can be worked out by
 * hand. The fixture builds five colliders before each test; a table of casts then runs through one
 * loop, and further tests cover contact points, ordered multi-hit queries, switched-off colliders
 * and scaled parents. No frame runs between a change and the next cast, so a query must see
 * transforms and enabled flags as they stand at the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {
namespace {

// A small scene in front of the origin (+z): box A, a box E behind it on its own layer, a sphere B,
// a box C turned 45 degrees about y, and a sphere D stretched three times along y.
class CastScene : public ::testing::Test {
protected:
    // The boxes reach 0.5 from their centre, so A's front face lies at z 4.5 and E's at z 9.5. The
    // helpers return the collider so that C and D can be turned or scaled in the same statement.
    void SetUp() override {
        Box("A", {0, 0, 5}, 0);
        Box("E", {0, 0, 10}, 3);
        Sphere("B", {3, 0, 5}, 1);
        Box("C", {-3, 0, 5}, 0)->transform()->set_localEulerAngles({0, 45, 0});
        Sphere("D", {0, 3, 5}, 2)->transform()->set_localScale({1, 3, 1});
    }
    BoxCollider* Box(const char* name, Vector3 at, int layer) {
        auto* go = GameObject::Create(name);
        go->transform()->set_position(at);
        go->set_layer(layer);
        return go->AddComponent<BoxCollider>();
    }
    SphereCollider* Sphere(const char* name, Vector3 at, int layer) {
        auto* go = GameObject::Create(name);
        go->transform()->set_position(at);
        go->set_layer(layer);
        return go->AddComponent<SphereCollider>();
    }
    // A hit without a collider gives the empty name, which is what the miss rows of the table
    // expect.
    static std::string NameOf(const RaycastHit& hit) {
        return hit.collider ? hit.collider->gameObject()->name() : "";
    }
    // Constructed with the fixture, so it exists before SetUp creates objects, and every test
    // starts from a new one.
    Runtime rt;
};

struct CastCase {
    const char* label;
    Vector3 origin;
    // Need not have length 1: {0, 0, 7} still reports 4.5 to A, so distances are world units, not
    // multiples of this vector.
    Vector3 direction;
    float radius;  ///< 0: a ray
    float maxDistance;
    // Bit n selects layer n: 1 << 3 leaves only E, -1 sets all bits, and 0 selects nothing.
    int mask;
    const char* expected;  ///< "" for no hit
    float distance;
};

constexpr float kInf = Physics::kInfinity;
// Must stay above kCases, which copies it: objects in one source file are initialised in order of
// definition.
const Vector3 kFwd{0, 0, 1};

// Expected distances of the less obvious rays: C's corner points at the ray, half a diagonal from
// its centre, so 5 - 0.7071 = 4.2929; 0.6 to the side the face has receded to 5 - 0.1071 = 4.8929.
// D acts as a sphere of radius 0.5 * 3 = 1.5, and a ray 1.4 above its centre enters at 5 -
// sqrt(0.29), about 4.4615.
const CastCase kCases[] = {
    {"straight at A", {0, 0, 0}, kFwd, 0, kInf, -1, "A", 4.5f},
    {"direction need not be unit", {0, 0, 0}, {0, 0, 7}, 0, kInf, -1, "A", 4.5f},
    {"stops short of A", {0, 0, 0}, kFwd, 0, 4.0f, -1, "", 0},
    {"max distance reaches A exactly", {0, 0, 0}, kFwd, 0, 4.5f, -1, "A", 4.5f},
    {"mask skips A, finds E behind", {0, 0, 0}, kFwd, 0, kInf, 1 << 3, "E", 9.5f},
    {"empty mask sees nothing", {0, 0, 0}, kFwd, 0, kInf, 0, "", 0},
    {"sphere B", {3, 0, 0}, kFwd, 0, kInf, -1, "B", 4.5f},
    {"sphere B off its layer", {3, 0, 0}, kFwd, 0, kInf, 1 << 0, "", 0},
    {"turned box C edge on", {-3, 0, 0}, kFwd, 0, kInf, -1, "C", 5.0f - std::sqrt(0.5f)},
    {"turned box C face", {-2.4f, 0, 0}, kFwd, 0, kInf, -1, "C", 5.0f - (std::sqrt(0.5f) - 0.6f)},
    {"between A and C", {-1.5f, 0, 0}, kFwd, 0, kInf, -1, "", 0},
    {"stretched sphere D uses its largest scale",
     {0, 4.4f, 0},
     kFwd,
     0,
     kInf,
     -1,
     "D",
     5.0f - std::sqrt(1.5f * 1.5f - 1.4f * 1.4f)},
    {"origin inside A does not hit A", {0, 0, 5}, kFwd, 0, kInf, -1, "E", 4.5f},
    {"looking away", {0, 0, 0}, {0, 0, -1}, 0, kInf, -1, "", 0},
    {"zero direction", {0, 0, 0}, {0, 0, 0}, 0, kInf, -1, "", 0},
    {"from above down onto A", {0, 1, 5}, {0, -1, 0}, 0, kInf, -1, "A", 0.5f},
    // Swept spheres of radius 0.5.
    {"sweep face of A", {0.3f, 0, 0}, kFwd, 0.5f, kInf, -1, "A", 4.0f},
    {"sweep edge of A", {0.9f, 0, 0}, kFwd, 0.5f, kInf, -1, "A", 4.2f},
    {"sweep corner of A", {0.8f, 0.8f, 0}, kFwd, 0.5f, kInf, -1, "A", 4.5f - std::sqrt(0.07f)},
    {"sweep passes beside A and B", {1.8f, 0, 0}, kFwd, 0.5f, kInf, -1, "", 0},
    {"sweep grazes sphere B", {3, 0.8f, 0}, kFwd, 0.5f, kInf, -1, "B", 4.4f},
    {"sweep starting inside A's reach skips A", {0, 0, 4.2f}, kFwd, 0.5f, kInf, -1, "E", 4.8f},
    {"sweep within max distance only", {0.3f, 0, 0}, kFwd, 0.5f, 3.9f, -1, "", 0},
};

// Sweep distances tell how far the sphere's centre travels until contact. Against A's edge at x
// 0.5 a centre at x 0.9 is 0.4 off, so it stops sqrt(0.25 - 0.16) = 0.3 before the face plane, at
// 4.2. For B the radii add up to 1, and an offset of 0.8 gives 5 - 0.6 = 4.4. A sphere that
// already overlaps A at the start passes on to E: 10 - 0.5 - 0.5 - 4.2 = 4.8.
TEST_F(CastScene, CastTable) {
    for (const CastCase& c : kCases) {
        SCOPED_TRACE(c.label);
        RaycastHit hit;
        bool found = c.radius > 0
                         ? Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.maxDistance, c.mask)
                         : Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        EXPECT_EQ(found, std::string(c.expected) != "");
        EXPECT_EQ(NameOf(hit), c.expected);
        // A miss must skip the checks below, since they dereference the collider.
        if (!found) {
            EXPECT_EQ(hit.collider, nullptr) << "a miss leaves the hit cleared";
            continue;
        }
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The reported point lies on the collider and the normal faces back along the cast.
        EXPECT_NEAR(Vector3::Distance(hit.collider->ClosestPoint(hit.point), hit.point), 0.0f, 1e-4f);
        EXPECT_NEAR(hit.normal.Magnitude(), 1.0f, 1e-4f);
        // Only the sign counts here, because the direction may be longer than 1; the small
        // tolerance admits a normal at right angles to the cast.
        EXPECT_LE(Vector3::Dot(hit.normal, c.direction), 1e-5f);
        if (c.radius == 0) {
            // The overload without a hit must agree with the one that fills it; only rows that
            // found something get this far.
            EXPECT_TRUE(Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask));
        }
    }
}

TEST_F(CastScene, HitPointsAndNormalsOfAxisAlignedShapes) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.2f, 0.1f, 0}, kFwd, hit));
    EXPECT_NEAR(Vector3::Distance(hit.point, {0.2f, 0.1f, 4.5f}), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(hit.normal, {0, 0, -1}), 0.0f, 1e-5f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());

    // The point is the contact on the box, not the sphere's centre. The centre stops at (0.9, 0,
    // 4.2), and from the edge at (0.5, 0, 4.5) to it is (0.4, 0, -0.3), which divided by the
    // radius 0.5 gives the normal.
    ASSERT_TRUE(Physics::SphereCast({0.9f, 0, 0}, 0.5f, kFwd, hit));
    EXPECT_NEAR(Vector3::Distance(hit.point, {0.5f, 0, 4.5f}), 0.0f, 1e-4f) << "touches the edge";
    EXPECT_NEAR(Vector3::Distance(hit.normal, {0.8f, 0, -0.6f}), 0.0f, 1e-4f);

    // The centre stops at z 4.4, so the contact lies 0.5 from B's centre along (0, 0.8, -0.6): (3,
    // 0.4, 4.7).
    ASSERT_TRUE(Physics::SphereCast({3, 0.8f, 0}, 0.5f, kFwd, hit));
    EXPECT_NEAR(Vector3::Distance(hit.point, {3, 0.4f, 4.7f}), 0.0f, 1e-4f);
}

// Casting back from z 20 meets the far faces first: E's at 10.5 after 9.5 and A's at 5.5 after
// 14.5. A limit of 5 ends before either.
TEST_F(CastScene, RaycastAllListsEveryHitNearestFirst) {
    auto hits = Physics::RaycastAll({0, 0, 20}, {0, 0, -1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(NameOf(hits[0]), "E");
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-5f);
    EXPECT_EQ(NameOf(hits[1]), "A");
    EXPECT_NEAR(hits[1].distance, 14.5f, 1e-5f);
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 20}, {0, 0, -1}, 5.0f).empty());
}

TEST_F(CastScene, DisabledCollidersAndInactiveObjectsAreNotHit) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, kFwd, hit));
    // Kept in its own variable because the misses below clear the hit.
    auto* b = hit.collider;
    b->set_enabled(false);
    EXPECT_FALSE(Physics::Raycast({3, 0, 0}, kFwd, hit));
    b->set_enabled(true);
    EXPECT_TRUE(Physics::Raycast({3, 0, 0}, kFwd, hit));
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({3, 0, 0}, kFwd, hit));
    b->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({3, 0, 0}, kFwd, hit));
}

// The parent's scale of 2 acts on the child's position and on the box centre: z is 2 * 2 + 2 * 1 =
// 6, and the half size 1 puts the front face at 5. Moving only the parent by 1 must shift the next
// cast's result to 6. The height of -10 keeps the ray clear of the fixture's shapes.
TEST_F(CastScene, CollidersFollowTheirObjectAndParentScale) {
    RaycastHit hit;
    auto* parent = GameObject::Create("Parent");
    parent->transform()->set_position({0, -10, 0});
    parent->transform()->set_localScale({2, 2, 2});
    auto* child = GameObject::Create("Child", parent->transform());
    child->transform()->set_localPosition({0, 0, 2});
    child->AddComponent<BoxCollider>()->center = {0, 0, 1};  // world: z 6, half size 1
    ASSERT_TRUE(Physics::Raycast({0, -10, 0}, kFwd, hit));
    EXPECT_EQ(NameOf(hit), "Child");
    EXPECT_NEAR(hit.distance, 5.0f, 1e-5f);
    parent->transform()->set_position({0, -10, 1});
    ASSERT_TRUE(Physics::Raycast({0, -10, 0}, kFwd, hit));
    EXPECT_NEAR(hit.distance, 6.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
