/*
 * Checks the editor records in two ways. First they are built directly, to pin the defaults that
 * each constructor leaves in place. Then one is built as a loader would do it: the type is found
 * by name, its factory makes an object, and each JSON member is read through the field of the same
 * name. That second path depends on the types being registered under the names used here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/FieldContext.h"
#include "engine/core/TypeInfo.h"
#include "tools/excel2json/EditorAttributes.h"
#include "tools/excel2json/EditorSettings.h"

namespace game {
namespace {

TEST(EditorRecordsTest, ConstructionsGiveTheirDefaults) {
    const ShowTimeStampAttribute full("dd/MM", 1000, true);
    const ShowTimeStampAttribute formatOnly("HH:mm", false);
    // An integer first argument picks the coefficient and a text one picks the format. What is
    // left out becomes 1 or "yyyy-MM-dd HH:mm:ss".
    const ShowTimeStampAttribute coefficientOnly(60, true);
    const ShowTimeStampAttribute localOnly(true);
    EXPECT_EQ(full.coefficient, 1000);
    EXPECT_EQ(formatOnly.coefficient, 1);
    EXPECT_EQ(coefficientOnly.format, "yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(coefficientOnly.coefficient, 60);
    EXPECT_EQ(localOnly.format, "yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(localOnly.coefficient, 1);
    EXPECT_TRUE(localOnly.isLocal);

    EXPECT_EQ(AssetCreatorAttribute().Title, "2");
    EXPECT_TRUE(AnimationPkgNode().ApplyFootIk);
    EXPECT_TRUE(DefineSymbolsData().list.empty());
    const ComponentSelectAttribute select(true, "Animator", 2);
    EXPECT_EQ(select.type, "Animator");
    EXPECT_TRUE(select.includeChildren);
    // Both factories take a single string, so the factory's name decides which field is filled,
    // and the other stays empty.
    EXPECT_EQ(CustomLabelListAttribute::FromEnumType("PropItemID").FieldName, "");
    EXPECT_EQ(CustomLabelListAttribute::FromFieldName("name").EnumType, "");
}

TEST(EditorRecordsTest, RecordsAreFoundByNameAndReadFromJson) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find("DefineSymbolsData");
    // Stops the test here, since both the type and its factory are used without another check.
    ASSERT_TRUE(type && type->recordFactory);
    auto record = type->recordFactory();
    const auto input =
        nlohmann::json::parse(R"({"list": [{"status": true, "name": "GP_DEV", "desc": "tools"}]})");
    engine::FieldReadContext ctx("Settings/DefineSymbolsData.json");
    for (const auto& [name, value] : input.items()) {
        const engine::FieldInfo* field = type->FindField(name);
        ASSERT_TRUE(field) << name;
        EXPECT_TRUE(field->read(record.get(), value, ctx));
    }
    // The cast is unchecked and holds because the record came from the factory of the type with
    // this very name.
    const auto& data = *static_cast<DefineSymbolsData*>(record.get());
    ASSERT_EQ(data.list.size(), 1u);
    EXPECT_TRUE(data.list[0].status);
    EXPECT_EQ(data.list[0].name, "GP_DEV");
    for (const char* name :
         {"ClassVariableSelect", "ComponentSelectAttribute", "ConstStringSelectAttribute",
          "ConstStringContentAttribute", "CustomLabelListAttribute", "ShowTimeStampAttribute",
          "AssetCreatorAttribute", "VxLayerSetting", "VxQualitySetting", "AnimationPkg"})
        EXPECT_TRUE(engine::TypeRegistry::Instance().Find(name)) << name;
}

}  // namespace
}  // namespace game
