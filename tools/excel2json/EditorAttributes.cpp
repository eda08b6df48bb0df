// tools/excel2json/EditorAttributes.cpp
#include "tools/excel2json/EditorAttributes.h"

namespace game {

// Registers the annotation records under text names and pairs each listed field name with a
// pointer to the member that holds it. Each block stands by itself and lists the data members of
// one record. The names are separate strings, so renaming a C++ member does not change the name it
// is registered under.
GP_REGISTER(ClassVariableSelect, "ClassVariableSelect", "ClassVariableSelect") {
    t.Field("Class", &ClassVariableSelect::Class)
        .Field("Filter", &ClassVariableSelect::Filter)
        .Field("NameFilter", &ClassVariableSelect::NameFilter)
        .Field("MatchValue", &ClassVariableSelect::MatchValue);
}

GP_REGISTER(ComponentSelectAttribute, "ComponentSelectAttribute", "ComponentSelectAttribute") {
    t.Field("type", &ComponentSelectAttribute::type)
        .Field("includeChildren", &ComponentSelectAttribute::includeChildren)
        .Field("style", &ComponentSelectAttribute::style);
}

GP_REGISTER(ConstStringSelectAttribute, "ConstStringSelectAttribute", "ConstStringSelectAttribute") {
    t.Field("isAutoClose", &ConstStringSelectAttribute::isAutoClose);
}

// The body is empty because the record has no data; its presence is the whole message.
GP_REGISTER(ConstStringContentAttribute, "ConstStringContentAttribute", "ConstStringContentAttribute") {}

// Each factory function fills one of these two fields and leaves the other empty.
GP_REGISTER(CustomLabelListAttribute, "CustomLabelListAttribute", "CustomLabelListAttribute") {
    t.Field("EnumType", &CustomLabelListAttribute::EnumType)
        .Field("FieldName", &CustomLabelListAttribute::FieldName);
}

GP_REGISTER(ShowTimeStampAttribute, "ShowTimeStampAttribute", "ShowTimeStampAttribute") {
    t.Field("format", &ShowTimeStampAttribute::format)
        .Field("coefficient", &ShowTimeStampAttribute::coefficient)
        .Field("isLocal", &ShowTimeStampAttribute::isLocal);
}

GP_REGISTER(AssetCreatorAttribute, "AssetCreatorAttribute", "AssetCreatorAttribute") {
    t.Field("Title", &AssetCreatorAttribute::Title);
}

}  // namespace game
