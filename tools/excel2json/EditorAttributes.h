// tools/excel2json/EditorAttributes.h
#pragma once
#include <string>

#include "engine/core/Reflect.h"

// Annotations that choose how the authoring side draws a field or a class. Nothing in the
// game reads them; types are held by their registered names.
namespace game {

/// A field that picks a member of `Class` whose type is `Filter`.
struct ClassVariableSelect {
    GP_RECORD(ClassVariableSelect)
    ClassVariableSelect() = default;
    ClassVariableSelect(std::string classType, std::string filter, std::string nameFilter,
                        std::string matchValue)
        : Class(std::move(classType)),
          Filter(std::move(filter)),
          NameFilter(std::move(nameFilter)),
          MatchValue(std::move(matchValue)) {}
    std::string Class;
    std::string Filter;
    std::string NameFilter;
    std::string MatchValue;
};

/// A field that picks a component of `type` on the object (and its children when asked).
struct ComponentSelectAttribute {
    GP_RECORD(ComponentSelectAttribute)
    ComponentSelectAttribute() = default;
    ComponentSelectAttribute(bool includeChildren_, std::string type_, int style_ = 0)
        : type(std::move(type_)), includeChildren(includeChildren_), style(style_) {}
    std::string type;
    bool includeChildren = false;
    int style = 0;
};

/// A text field chosen from a class's constant texts.
struct ConstStringSelectAttribute {
    GP_RECORD(ConstStringSelectAttribute)
    ConstStringSelectAttribute() = default;
    explicit ConstStringSelectAttribute(bool isAutoClose_) : isAutoClose(isAutoClose_) {}
    bool isAutoClose = false;
};

/// Marks a class whose constant texts ConstStringSelectAttribute offers.
struct ConstStringContentAttribute {
    GP_RECORD(ConstStringContentAttribute)
};

/// A list whose items are labelled by an enumeration's names or by a field of each item.
struct CustomLabelListAttribute {
    GP_RECORD(CustomLabelListAttribute)
    static CustomLabelListAttribute FromEnumType(std::string enumType) {
        CustomLabelListAttribute a;
        a.EnumType = std::move(enumType);
        return a;
    }
    static CustomLabelListAttribute FromFieldName(std::string fieldName) {
        CustomLabelListAttribute a;
        a.FieldName = std::move(fieldName);
        return a;
    }
    std::string EnumType;
    std::string FieldName;
};

/// Shows an int field as a date: the value times `coefficient` seconds, in `format`.
struct ShowTimeStampAttribute {
    GP_RECORD(ShowTimeStampAttribute)
    static constexpr const char* kDefaultFormat = "yyyy-MM-dd HH:mm:ss";

    ShowTimeStampAttribute() = default;
    ShowTimeStampAttribute(std::string format_, int coefficient_, bool isLocal_)
        : format(std::move(format_)), coefficient(coefficient_), isLocal(isLocal_) {}
    ShowTimeStampAttribute(std::string format_, bool isLocal_)
        : ShowTimeStampAttribute(std::move(format_), 1, isLocal_) {}
    ShowTimeStampAttribute(int coefficient_, bool isLocal_)
        : ShowTimeStampAttribute(kDefaultFormat, coefficient_, isLocal_) {}
    explicit ShowTimeStampAttribute(bool isLocal_) : ShowTimeStampAttribute(kDefaultFormat, 1, isLocal_) {}

    std::string format = kDefaultFormat;
    int coefficient = 1;
    bool isLocal = false;
};

/// Marks a settings asset the authoring side can create, under `Title`.
struct AssetCreatorAttribute {
    GP_RECORD(AssetCreatorAttribute)
    std::string Title = "2";
};

}  // namespace game
