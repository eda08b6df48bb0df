// tests/game/foundation/FrameworkToolsTest.cpp
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/math/Random.h"
#include "game/foundation/FrameworkTools.h"
#include "game/foundation/StringExtents.h"
#include "game/foundation/VxLerpAnimation.h"

namespace game {

// Source record of the reflection tests. Its four fields have different types, so the typed
// getters can be tried on both a matching and a wrong type.
struct ReflectRecord {
    GP_RECORD(ReflectRecord)
    int count = 0;
    float speed = 0;
    std::string label;
    std::vector<int> ids;
};
// The strings given here are what the lookups compare with, not the C++ member names as such. A
// renamed string breaks the tests that ask for it.
GP_REGISTER(ReflectRecord, "ReflectRecord", "Test.ReflectRecord") {
    t.Field("count", &ReflectRecord::count)
        .Field("speed", &ReflectRecord::speed)
        .Field("label", &ReflectRecord::label)
        .Field("ids", &ReflectRecord::ids);
}

/// Shares two field names with ReflectRecord and has one of its own.
struct ReflectModel {
    GP_RECORD(ReflectModel)
    int count = -1;
    // The defaults differ from the values in Sample(), so a copied field can be told from an
    // untouched one.
    std::string label = "none";
    double extra = 9;
};
// The fields are listed in another order than in ReflectRecord, so a mapping by position would
// fail and only one by name gives the expected values.
GP_REGISTER(ReflectModel, "ReflectModel", "Test.ReflectModel") {
    t.Field("label", &ReflectModel::label)
        .Field("count", &ReflectModel::count)
        .Field("extra", &ReflectModel::extra);
}

/// A namesake field of another type: "count" as text.
struct ReflectMismatch {
    GP_RECORD(ReflectMismatch)
    std::string label = "kept";
    // Both fields start as "kept", which makes even a partial copy visible.
    std::string count = "kept";
};
// "label" comes before "count" on purpose of the test below: a mapper that walked this list and
// copied as it went would have changed the label before it met the field that cannot be copied.
GP_REGISTER(ReflectMismatch, "ReflectMismatch", "Test.ReflectMismatch") {
    t.Field("label", &ReflectMismatch::label).Field("count", &ReflectMismatch::count);
}

// Component whose counter shows from outside whether a call by name took place, and with which
// argument.
class ReflectTarget : public engine::Component {
    GP_OBJECT(ReflectTarget, engine::Component)

public:
    void Bump() { ++bumps; }
    void Add(int n) { bumps += n; }
    int bumps = 0;
};
// Bump takes no argument and Add takes one, so both shapes of registered method are covered.
GP_REGISTER(ReflectTarget, "ReflectTarget", "Test.ReflectTarget") {
    t.Field("bumps", &ReflectTarget::bumps)
        .Method("Bump", &ReflectTarget::Bump)
        .Method("Add", &ReflectTarget::Add);
}

namespace {

// The speed 2.5 is exact in binary, so it can be compared with ==, and it is not whole, so reading
// it as an int has to fail.
ReflectRecord Sample() {
    ReflectRecord r;
    r.count = 5;
    r.speed = 2.5f;
    r.label = "car";
    r.ids = {3, 1};
    return r;
}

TEST(FrameworkToolsTest, CollectionHelpers) {
    const int ints[] = {4, 8, 15};
    EXPECT_TRUE(FrameworkTools::IndexOf<int>(ints, 8));
    EXPECT_FALSE(FrameworkTools::IndexOf<int>(ints, 16));
    const float floats[] = {0.5f};
    EXPECT_TRUE(FrameworkTools::IndexOf<float>(floats, 0.5f));
    int a = 1, b = 2;
    const int* objects[] = {&a};
    EXPECT_TRUE(FrameworkTools::IndexOf<const int*>(objects, &a));
    EXPECT_FALSE(FrameworkTools::IndexOf<const int*>(objects, &b));  // by identity, not by value

    // An empty span gives the default value of the type, here 0, instead of an error.
    EXPECT_EQ(FrameworkTools::RandomValueWithArray<int>({}), 0);
    const int one[] = {42};
    EXPECT_EQ(FrameworkTools::RandomValueWithArray<int>(one), 42);
    // The fixed seed makes the draws repeatable, so the coverage check below cannot fail now and
    // then.
    engine::Random::InitState(3);
    std::vector<int> drawn;
    for (int i = 0; i < 60; ++i) drawn.push_back(FrameworkTools::RandomValueWithArray<int>(ints));
    // Each of the three values has to turn up among the 60 draws, the last one included, which
    // catches an upper bound that is one too low.
    for (int v : ints) EXPECT_NE(std::find(drawn.begin(), drawn.end(), v), drawn.end()) << v;
    // Setting the same seed again must replay the same 60 values. A private generator inside the
    // helper would break this.
    engine::Random::InitState(3);
    for (int v : drawn)
        EXPECT_EQ(FrameworkTools::RandomValueWithArray<int>(ints), v);  // the shared generator

    std::vector<int> list = {1, 2, 3};
    // The values are overwritten in place and the size stays at 3; without a second argument the
    // fill value is 0.
    FrameworkTools::ArrayClean<int>(list, 7);
    EXPECT_EQ(list, (std::vector<int>{7, 7, 7}));
    FrameworkTools::ArrayClean<int>(list);
    EXPECT_EQ(list, (std::vector<int>{0, 0, 0}));
    std::vector<int> copy = FrameworkTools::listToArray(list);
    copy[0] = 1;
    EXPECT_EQ(list[0], 0);
    FrameworkTools::Swap(a, b);
    // One number checks both variables: after the swap a is 2 and b is 1, which gives 21.
    EXPECT_EQ(a * 10 + b, 21);
}

/// Sets the content folder and platform for one test, and puts them back.
class ContentPathTest : public ::testing::Test {
protected:
    // The path is made up and does not have to exist on the machine that runs the test.
    void SetUp() override { engine::Application::contentPath = "/home/dev/gridpark/content"; }
    // Runs after a failed check too, so the static settings do not leak into other tests.
    void TearDown() override {
        engine::Application::contentPath = savedPath;
        engine::Application::platform = savedPlatform;
    }
    // The member initializers run when the fixture is built, which is before SetUp, so they still
    // see the values from before the test.
    std::filesystem::path savedPath = engine::Application::contentPath;
    engine::RuntimePlatform savedPlatform = engine::Application::platform;
};

// Both path forms are derived from the content folder and the current platform, so each row sets
// the platform before it asks for them.
TEST_F(ContentPathTest, DataFolderPerPlatform) {
    using P = engine::RuntimePlatform;
    struct Case {
        P platform;
        const char* path;
        const char* web;
    };
    const Case cases[] = {
        {P::Android, "jar:file:///home/dev/gridpark/content!/assets/", "/home/dev/gridpark/content"},
        {P::IPhonePlayer, "/home/dev/gridpark/content/Raw/", "file:///home/dev/gridpark/content/Raw/"},
        {P::LinuxPlayer, "/home/dev/gridpark/content/", "file:///home/dev/gridpark/content/"},
        {P::WindowsEditor, "/home/dev/gridpark/content/", "file:///home/dev/gridpark/content/"},
    };
    for (const Case& c : cases) {
        engine::Application::platform = c.platform;
        EXPECT_EQ(FrameworkTools::GetCurrentDataPath(), c.path) << c.path;
        EXPECT_EQ(FrameworkTools::GetCurrentDataPathInWebRequset(), c.web) << c.web;
    }
    // The platform is still WindowsEditor from the last row. The slash must not be doubled.
    engine::Application::contentPath = "/home/dev/gridpark/content/";  // a trailing slash changes nothing
    EXPECT_EQ(FrameworkTools::GetCurrentDataPath(), "/home/dev/gridpark/content/");
}

// The project folder is the parent of the content folder, so a project path starts with
// "content/". For paths inside the project the two functions undo each other.
TEST_F(ContentPathTest, ProjectPathsBothWays) {
    EXPECT_EQ(StringExtents::Format2AssetPath("/home/dev/gridpark/content/UI/UIShop.json"),
              "content/UI/UIShop.json");
    EXPECT_EQ(StringExtents::AssetPath2Real("content/UI/UIShop.json"),
              "/home/dev/gridpark/content/UI/UIShop.json");
    // Paths outside the project, or in a folder that only starts with its name, stay as they are.
    EXPECT_EQ(StringExtents::Format2AssetPath("/tmp/UIShop.json"), "/tmp/UIShop.json");
    // A plain prefix test on "/home/dev/gridpark" would match this path as well, so the match has
    // to end at a folder boundary.
    EXPECT_EQ(StringExtents::Format2AssetPath("/home/dev/gridpark2/content/a.json"),
              "/home/dev/gridpark2/content/a.json");
}

TEST(FrameworkToolsReflectionTest, FieldValuesByName) {
    // Collects what is logged while it lives, so the test can require silence from good lookups
    // and an error from each bad one.
    engine::CapturingLogSink log;
    const ReflectRecord r = Sample();
    EXPECT_EQ(FrameworkTools::GetClassValueByNameInt(r, "count"), 5);
    EXPECT_EQ(FrameworkTools::GetClassValueByNameFloat(r, "speed"), 2.5f);
    EXPECT_EQ(FrameworkTools::GetClassValueByNameFloat(r, "count"), 5.0f);  // an int reads as a float
    EXPECT_EQ(FrameworkTools::GetClassValueByNameString(r, "label"), "car");
    EXPECT_EQ(FrameworkTools::GetClassValueByName<std::vector<int>>(r, "ids"), (std::vector<int>{3, 1}));
    // Has to come before the failing lookups, which fill the log.
    EXPECT_TRUE(log.Entries().empty());

    // A failed lookup gives an empty optional instead of a zero, so a caller can tell a missing
    // field from a field that holds 0.
    EXPECT_EQ(FrameworkTools::GetClassValueByNameInt(r, "speed"), std::nullopt);  // 2.5 is no int
    EXPECT_EQ(FrameworkTools::GetClassValueByNameString(r, "count"), std::nullopt);
    EXPECT_EQ(FrameworkTools::GetClassValueByNameInt(r, "Count"), std::nullopt);  // names are exact
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ReflectRecord has no registered field \"Count\""));
    // One error for each of the three failed lookups above.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);

    // Scene objects answer by their own type, base fields included.
    engine::Runtime rt;
    auto* anim = engine::GameObject::Create("Anim")->AddComponent<VxLerpAnimation>();
    anim->time = 0.35f;
    anim->percent = 0.5f;
    // The static type is only the base class here, so finding "time" proves that the lookup goes
    // by the type of the object itself.
    const engine::Component& asComponent = *anim;
    EXPECT_EQ(FrameworkTools::GetClassValueByNameFloat(asComponent, "time"), 0.35f);
    EXPECT_EQ(FrameworkTools::GetClassValueByNameFloat(asComponent, "percent"), 0.5f);
}

// A call needs a known type, a method registered for it and a non-null object of that type. If one
// of these is missing, the result is false, an error is logged and the object stays as it was.
TEST(FrameworkToolsReflectionTest, CallsOnlyRegisteredMethodsOnTheirOwnType) {
    engine::Runtime rt;
    engine::CapturingLogSink log;
    auto* target = engine::GameObject::Create("Target")->AddComponent<ReflectTarget>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<VxLerpAnimation>();
    struct Case {
        const char* type;
        const char* method;
        engine::Object* object;
        engine::MessageArg arg;
        bool called;
        // Running total after the row, not the change made by it: 1 after Bump, 1 + 3 = 4 after
        // Add, then 4 for the rows that must not call. The rows therefore depend on their order.
        int bumps;
    };
    const Case cases[] = {
        {"ReflectTarget", "Bump", target, {}, true, 1},
        {"Test.ReflectTarget", "Add", target, 3, true, 4},  // full names work too
        {"NoSuchType", "Bump", target, {}, false, 4},
        {"ReflectTarget", "Explode", target, {}, false, 4},
        {"ReflectTarget", "Bump", nullptr, {}, false, 4},
        {"ReflectTarget", "Bump", other, {}, false, 4},  // a method is never called on another type
        {"Component", "Bump", target, {}, false, 4},     // nor found through a base that lacks it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameworkTools::CallReflection(c.type, c.method, c.object, c.arg), c.called)
            << c.type << "." << c.method;
        EXPECT_EQ(target->bumps, c.bumps) << c.type << "." << c.method;
    }
    // One error for each of the five rows that are refused.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 5);
}

TEST(FrameworkToolsReflectionTest, MapperCopiesNamesakesAllOrNothing) {
    engine::CapturingLogSink log;
    const ReflectRecord r = Sample();
    // Only the target type is named and the source type is deduced. The result is an optional,
    // since the mapping can fail.
    std::optional<ReflectModel> model = FrameworkTools::Mapper<ReflectModel>(r);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->count, 5);
    EXPECT_EQ(model->label, "car");
    EXPECT_EQ(model->extra, 9);  // no namesake: the default stays

    ReflectModel existing;
    // Set to 1 rather than the default 9, so the check below shows that the existing object was
    // filled in and not replaced by a new one.
    existing.extra = 1;
    EXPECT_TRUE(FrameworkTools::MapperToModel(existing, r));
    EXPECT_EQ(existing.count, 5);
    EXPECT_EQ(existing.extra, 1);

    // Without a template argument the target type is the source type, which makes this a field by
    // field copy.
    std::optional<ReflectRecord> same = FrameworkTools::Mapper(r);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->ids, r.ids);
    EXPECT_EQ(same->speed, r.speed);
    EXPECT_TRUE(log.Entries().empty());

    // "label" would copy, "count" cannot: nothing is copied.
    ReflectMismatch mismatch;
    EXPECT_FALSE(FrameworkTools::MapperToModel(mismatch, r));
    EXPECT_EQ(mismatch.label, "kept");
    EXPECT_EQ(mismatch.count, "kept");
    // The form that returns a new object reports the same failure as an empty optional.
    EXPECT_FALSE(FrameworkTools::Mapper<ReflectMismatch>(r));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace game
