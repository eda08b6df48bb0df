#include "game/meta/devtools/TextMaterialTest.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/format/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/VxDebug.h"
#include "game/meta/devtools/TextMeshWireframe.h"

namespace game {

GP_REGISTER(TextMaterialTest, "TextMaterialTest", "TextMaterialTest") {
    t.Field("Root", &TextMaterialTest::Root)
        .Field("TexImage", &TextMaterialTest::TexImage)
        .Method("ChangeUI", &TextMaterialTest::ChangeUI);
}

namespace {

// Without a material the image keeps what it showed; a material without a texture clears it.
void ShowTexture(engine::RawImage* image, const engine::Material* material) {
    if (!image || !material) return;
    engine::Texture* texture = material->mainTexture();
    image->set_texture(texture ? texture->shared_from_this() : nullptr);
}

std::string Rgba(const engine::Color& c) {
    return engine::Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", c.r, c.g, c.b, c.a);
}

}  // namespace

std::string TextMaterialTest::DisplayName(std::string name) {
    // The suffix is removed in a loop because it can pile up: "Gold (Instance) (Instance)" becomes
    // "Gold".
    constexpr std::string_view kSuffix = " (Instance)";
    while (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
    const size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // Both ends are positions in the string, hence the + 1: for "  Gold " first is 2 and the last
    // letter is at 5, which gives a length of 4.
    return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

void TextMaterialTest::Start() {
    engine::Ref<TextMaterialTest> self(this);
    const engine::Material* first = nullptr;
    int index = 0;
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        const engine::Transform* parent = text->transform()->parent();
        // Rewriting a button's own label would lose its caption. The skip comes before the index
        // is raised, so these labels take no number.
        if (parent && parent->gameObject()->name().find("Button") != std::string::npos) continue;
        const engine::Material* material = text->materialForRendering();
        // A text without a material is blanked, since its name comes out empty.
        const std::string name = material ? DisplayName(material->name) : std::string();
        text->set_text(name);
        VxDebug::Info(name);
        // Remembers the first material found, so that the image has something to show before any
        // click.
        if (!first) first = material;
        if (auto* button = text->gameObject()->GetComponentInChildren<engine::Button>(true)) {
            engine::Ref<engine::Text> clicked(text);
            // A copy for the listener, because index keeps rising as the loop goes on.
            const int i = index;
            button->onClick.AddListener([self, clicked, i] {
                if (TextMaterialTest* test = self.get(); test && clicked) test->OnClick(clicked.get(), i);
            });
        }
        // Texts without a button are registered too, one for each step of index, which keeps the
        // two numberings aligned when the list starts empty.
        if (TextMeshWireframe* wireframe = TextMeshWireframe::I.get()) wireframe->AddText(text);
        ++index;
    }
    ShowTexture(TexImage.get(), first);
}

void TextMaterialTest::OnClick(engine::Text* text, int index) {
    if (!text) return;
    const engine::Material* material = text->materialForRendering();
    // Only the material's lines depend on it; the UVs are logged either way.
    if (material) {
        VxDebug::Info(engine::Format("Color={0}", Rgba(material->color())));
        VxDebug::Info(engine::Format("Cull={0}", material->GetFloat("_Cull")));
        // This alpha is the text's own colour, not the material's, which is logged above.
        VxDebug::Info(engine::Format("Alpha={0}", text->color().a));
        VxDebug::Info(engine::Format("FaceColor={0}", Rgba(material->GetColor("_FaceColor"))));
    }
    VxDebug::Info("******UV-Begin******");
    const auto& vertices = text->mesh().vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto& uv = vertices[i].uv0;
        VxDebug::Info(engine::Format(" i={0}  uv={1}", static_cast<int>(i),
                                     engine::Format("({0}, {1})", uv.x, uv.y)));
    }
    VxDebug::Info("******UV-End******");
    if (TextMeshWireframe* wireframe = TextMeshWireframe::I.get()) wireframe->DrawUIId = index;
    ShowTexture(TexImage.get(), material);
}

void TextMaterialTest::ChangeUI() {
    if (engine::GameObject* root = Root.get()) root->SetActive(!root->activeSelf());
}

}  // namespace game
