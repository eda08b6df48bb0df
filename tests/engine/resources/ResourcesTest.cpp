/*
 * Checks how assets are found, cached, dropped and extended with new kinds. A load takes a path
 * without extension, and the loader for the wanted kind tries its own extensions. Results are
 * shared handles, cached by kind and path, so one file can be held both as text and as parsed
 * JSON. Unloading removes cache entries but leaves handles that callers still hold intact.
 * Failures give null and a logged error.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "engine/core/Log.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"

namespace engine::test {
namespace {

class ResourcesTest : public ContentTest {};

// path() keeps the name that was asked for, while file() tells which extension was found.
TEST_F(ResourcesTest, TextAssetsComeFromTxtOrJsonFiles) {
    content.Write("Data/_Index.json", R"([{"key": "GameConfig"}])");
    content.Write("Notes/Readme.txt", "hello");
    auto index = Resources::Load<TextAsset>("Data/_Index");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->text(), R"([{"key": "GameConfig"}])");
    EXPECT_EQ(index->path(), "Data/_Index");
    EXPECT_EQ(index->file(), "Data/_Index.json");
    auto notes = Resources::Load<TextAsset>("Notes/Readme");
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->bytes().size(), 5u);
    EXPECT_EQ(notes->bytes()[0], 'h');
}

// The error lists the files that were tried, in order: .txt before .json. The second load logs
// again, so a failure is not remembered.
TEST_F(ResourcesTest, MissingFileGivesNullAndOneErrorNamingThePath) {
    CapturingLogSink log;
    EXPECT_EQ(Resources::Load<TextAsset>("UI/Nowhere"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'UI/Nowhere'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/Nowhere.txt, UI/Nowhere.json"));
    log.Clear();
    EXPECT_EQ(Resources::Load("UI/Nowhere"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Handles are compared by identity, so equal content in a second object would fail the test.
TEST_F(ResourcesTest, CacheGivesTheSameHandleUntilUnloaded) {
    content.Write("Data/Shop.json", R"({"a": 1})");
    auto first = Resources::Load<TextAsset>("Data/Shop");
    ASSERT_TRUE(first);
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Shop"), first);
    EXPECT_EQ(Resources::Load("Data/Shop"), first) << "an untyped load of a .json file is its text";
    auto json = Resources::Load<JsonAsset>("Data/Shop");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->json()["a"], 1);
    EXPECT_EQ(Resources::Load<JsonAsset>("Data/Shop"), json) << "parsed once per path";

    // Rewriting the file has no effect on the cache by itself; the new value shows only after
    // Unload.
    content.Write("Data/Shop.json", R"({"a": 2})");
    // Unload takes no kind. The second call finds nothing left, so the first removed both the text
    // and the JSON entry.
    EXPECT_TRUE(Resources::Unload("Data/Shop"));
    EXPECT_FALSE(Resources::Unload("Data/Shop"));
    auto reloaded = Resources::Load<JsonAsset>("Data/Shop");
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, json);
    EXPECT_EQ(reloaded->json()["a"], 2);
    EXPECT_EQ(json->json()["a"], 1) << "a handle stays valid after unloading";
}

// Four entries are cached: two texts, the template and the template's JSON. Only A has a handle
// outside the cache, so the other three go.
TEST_F(ResourcesTest, UnloadUnusedKeepsWhatIsHeld) {
    content.Write("A.txt", "a");
    content.Write("B.txt", "b");
    content.Write("UI/Panel.json", R"({"name": "Panel"})");
    auto held = Resources::Load<TextAsset>("A");
    // The returned handle is dropped at once, which leaves the cache as the only owner.
    Resources::Load<TextAsset>("B");
    Resources::Load<Template>("UI/Panel");  // caches the template and its JSON
    EXPECT_EQ(Resources::UnloadUnused(), 3u);
    EXPECT_TRUE(Resources::IsCached("TextAsset", "A"));
    EXPECT_FALSE(Resources::IsCached("TextAsset", "B"));
    EXPECT_FALSE(Resources::IsCached("JsonAsset", "UI/Panel"));
    EXPECT_EQ(Resources::Load<TextAsset>("A"), held);
}

// The same path names a different file under each root, so a cache entry that survived the change
// would return "one" twice.
TEST_F(ResourcesTest, ChangingTheContentRootEmptiesTheCache) {
    content.Write("One/X.txt", "one");
    content.Write("Two/X.txt", "two");
    Resources::SetContentRoot(content.root() / "One");
    EXPECT_EQ(Resources::Load<TextAsset>("X")->text(), "one");
    Resources::SetContentRoot(content.root() / "Two");
    EXPECT_EQ(Resources::Load<TextAsset>("X")->text(), "two");
}

// The value is missing on the second line of the file. Text loading does not parse, so the same
// file still loads as a TextAsset.
TEST_F(ResourcesTest, InvalidJsonNamesTheFileAndLine) {
    content.Write("Data/Broken.json", "{\n  \"a\": ,\n}");
    CapturingLogSink log;
    EXPECT_EQ(Resources::Load<JsonAsset>("Data/Broken"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/Broken.json: invalid JSON"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 2"));
    EXPECT_TRUE(Resources::Load<TextAsset>("Data/Broken")) << "its text is still readable";
}

class ImageStub : public Asset {
public:
    // Ties the type to its loader: it has to equal the name passed to RegisterLoader, or the typed
    // load would not find it.
    static constexpr std::string_view kAssetKind = "TestImage";
    size_t size = 0;
};

TEST_F(ResourcesTest, RegisteredLoadersAddKindsByExtension) {
    // Counts the loader's runs; it stays at 1 because the untyped load is served from the cache.
    int made = 0;
    Resources::RegisterLoader("TestImage", {".png"},
                              [&made](const AssetSource& source) -> std::shared_ptr<Asset> {
                                  std::string bytes;
                                  // A loader reports a failed read by returning null.
                                  if (!source.ReadAll(bytes)) return nullptr;
                                  auto image = std::make_shared<ImageStub>();
                                  image->size = bytes.size();
                                  ++made;
                                  return image;
                              });
    // The escape ends at the P, which is no hex digit, so this is 1 + 3 + 4 = 8 bytes, the size
    // expected below.
    content.Write("Texture/HeadTexture.png", "\x89PNG....");
    auto image = Resources::Load<ImageStub>("Texture/HeadTexture");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, 8u);
    EXPECT_EQ(image->kind(), "TestImage");
    EXPECT_EQ(Resources::Load("Texture/HeadTexture"), image) << "untyped loads find the kind by extension";
    EXPECT_EQ(made, 1);

    CapturingLogSink log;
    // The cached image under the same path does not satisfy a load of another kind.
    EXPECT_EQ(Resources::Load<TextAsset>("Texture/HeadTexture"), nullptr) << "text kinds read no .png";
    EXPECT_EQ(Resources::LoadKind("NoSuchKind", "Texture/HeadTexture"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no loader for the kind NoSuchKind"));
}

}  // namespace
}  // namespace engine::test
