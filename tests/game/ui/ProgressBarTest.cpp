// Progress bars: the full mark, the number's rounding, following a source named on the bus,
// each variant's view of the fraction (with guarded totals, NaN and overflow), the tile bars,
// the numbered steps and the status images.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/framework/NotifacitionManager.h"
#include "game/ui/UIProgressBar_Fill_RawImage.h"
#include "game/ui/UIProgressBar_Fill_TextFlag.h"
#include "game/ui/UIProgressBar_Lerp.h"
#include "game/ui/UIProgressBar_Tile.h"
#include "game/ui/UIProgressBar_TileColor.h"
#include "game/ui/UIProgress_NumberNode.h"
#include "game/ui/UIStatusImage.h"

namespace game {
namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Vector2;

/// A progress source for the bus tests.
class ProgressSource : public engine::Component, public IUIProgressObserve {
    GP_OBJECT(ProgressSource, engine::Component)
public:
    // Tests write this directly, and a bar following the source reads it through GetPercent.
    float value = 0;
    float GetPercent() override { return value; }
};
GP_REGISTER(ProgressSource, "ProgressSource", "Test.ProgressSource") {}

// MakeBar builds an inactive bar that the test finishes wiring and then activates, and Frames
// moves tweens and delayed destruction forward.
class ProgressBarTest : public ::testing::Test {
protected:
    // The notification manager is shared by the whole process, so observers would otherwise stay
    // on into the next test. This body runs before the members are destroyed, so the runtime still
    // exists while the list is cleared.
    ~ProgressBarTest() override { NotifacitionManager::getInstance()->ClearObserver(); }
    static engine::Image* AddImage(GameObject* parent, const char* name) {
        auto* go = GameObject::Create(name, parent->transform());
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Image>();
    }
    /// A bar with a full mark and a number; tags are set before the components wake.
    template <class T>
    T* MakeBar(const std::string& tag = {}) {
        auto* go = GameObject::Create("Bar");
        // Inactive while it is being put together, so the components wake only when the test calls
        // SetActive(true). Until then the test can add fills and tiles that the bar needs on
        // waking.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        auto* bar = go->AddComponent<T>();
        bar->pTag = tag;
        // icon and text belong to the bar made last. A test with several bars has to go through
        // each bar's own fields.
        icon = AddImage(go, "Max");
        text = GameObject::Create("Num", go->transform())->AddComponent<VxTextNumber>();
        bar->maxIcon = icon;
        bar->number = text;
        return bar;
    }
    void Frames(int n, float dt = 1.0f / 60) {
        // At the default step, 40 frames are about 0.67 s, enough for a half-second fade to
        // finish.
        for (int i = 0; i < n; ++i) rt.Step(dt, realtime_ += dt);
    }
    engine::Runtime rt;
    engine::Image* icon = nullptr;
    VxTextNumber* text = nullptr;
    double realtime_ = 0;
};

TEST_F(ProgressBarTest, FillShowsTheFractionAndTheFullMarkOnlyWhenFull) {
    auto* bar = MakeBar<UIProgressBar_Fill>();
    auto* fill = AddImage(bar->gameObject(), "Fill");
    fill->set_type(engine::Image::Type::Filled);
    bar->fill = fill;
    bar->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(icon->color().a, 0) << "Init before the first frame hides the mark";

    // 3 / 4 gives 0.75, and the default convert of 100 turns it into 75.
    bar->SetPercent(3, 4);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.75f);
    EXPECT_EQ(text->number(), 75);
    // 99.9 would already round to 100 in the number, but the mark depends on the fraction itself
    // and stays hidden below 1.
    bar->SetPercent(0.999f);
    Frames(40);
    EXPECT_EQ(icon->color().a, 0);
    bar->SetPercent(1.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(icon->color().a, 1) << "faded in over half a second";
}

TEST_F(ProgressBarTest, NumberRoundsHalvesToEven) {
    auto* bar = MakeBar<UIProgressBar_Fill>();
    bar->gameObject()->SetActive(true);
    // The fractions 0.125 and 0.5 are exact in binary, so the products are true halves: 12.5 goes
    // to 12, 13.5 to 14 and -12.5 to -12. The 12.6 row shows that other values go to the nearest
    // number.
    struct Case {
        float percent;
        int convert, shows;
    } cases[] = {{0.125f, 100, 12}, {0.5f, 27, 14}, {0.5f, 25, 12}, {0.126f, 100, 13}, {-0.125f, 100, -12}};
    for (const Case& c : cases) {
        bar->convert = c.convert;
        bar->SetPercent(c.percent);
        EXPECT_EQ(text->number(), c.shows) << c.percent << " x " << c.convert;
    }
}

TEST_F(ProgressBarTest, AnimationReachesFullAndStopsThere) {
    auto* bar = MakeBar<UIProgressBar_Fill>();
    bar->gameObject()->SetActive(true);
    Frames(1);
    engine::Tween tween = bar->AnimationTo(4, 4, 0.5f);
    ASSERT_TRUE(tween.IsActive());
    // A sixth of a second into a half-second animation, so the bar has to be somewhere between the
    // ends.
    Frames(10);
    EXPECT_GT(bar->percent, 0);
    EXPECT_LT(bar->percent, 1);
    // One more second covers the rest of the animation and then the half-second fade of the mark,
    // which starts only when the bar reaches 1.
    Frames(60);
    // Compared exactly, because a last step that stopped just under 1 would leave the mark hidden.
    EXPECT_EQ(bar->percent, 1) << "the last step writes the exact end";
    EXPECT_EQ(text->number(), 100);
    EXPECT_FLOAT_EQ(icon->color().a, 1) << "so the full mark faded in";
    EXPECT_FALSE(bar->AnimationTo(0.5f, 1).IsActive()) << "a full bar does not animate";
    EXPECT_FALSE(bar->AnimationTo(1, 0, 1).IsActive());
}

// Totals of 0 or less and NaN show 0 on every variant; 1.5 shows what each view can show.
TEST_F(ProgressBarTest, GuardedFractionsOnEveryVariant) {
    auto* fillBar = MakeBar<UIProgressBar_Fill>();
    auto* fillImage = AddImage(fillBar->gameObject(), "Fill");
    fillBar->fill = fillImage;
    auto* rawBar = MakeBar<UIProgressBar_Fill_RawImage>();
    auto* raw = GameObject::Create("Raw", rawBar->transform())->AddComponent<RawFillImage>();
    rawBar->fill = raw;
    auto* lerpBar = MakeBar<UIProgressBar_Lerp>();
    auto* lerp = lerpBar->gameObject()->AddComponent<VxLerpBase>();
    lerpBar->vxLerpBase = lerp;
    auto* tileBar = MakeBar<UIProgressBar_Tile>();
    // Added before the activation below, because the tile bars gather the images under them when
    // they wake.
    for (int i = 0; i < 3; ++i) AddImage(tileBar->gameObject(), "Tile");
    auto* colorBar = MakeBar<UIProgressBar_TileColor>();
    colorBar->fill = Color(0, 1, 0, 1);
    colorBar->max = Color(1, 0, 0, 1);
    for (int i = 0; i < 3; ++i) AddImage(colorBar->gameObject(), "Tile");
    UIProgressBar* bars[] = {fillBar, rawBar, lerpBar, tileBar, colorBar};
    for (auto* b : bars) b->gameObject()->SetActive(true);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto* b : bars) {
        // Without a guard these would be infinity and about -0.67. Both totals give exactly 0.
        b->SetPercent(2, 0);
        EXPECT_EQ(b->percent, 0) << b->GetType().name;
        b->SetPercent(2, -3);
        EXPECT_EQ(b->percent, 0) << b->GetType().name;
        // NaN fails every ordered comparison, so a plain clamp may let it through to the fill or
        // into the conversion to int.
        b->SetPercent(nan);
        EXPECT_EQ(b->percent, 0) << b->GetType().name;
        b->UpdateNumber();
        EXPECT_EQ(b->number->number(), 0) << b->GetType().name;
    }
    EXPECT_EQ(fillImage->fillAmount(), 0);
    EXPECT_EQ(raw->fillAmount(), 0);
    EXPECT_EQ(lerp->percent, 0);

    // The bar keeps a fraction above 1, so each view decides for itself what to do with it. The
    // number shows 1.5 * 100 = 150.
    for (auto* b : bars) b->SetPercent(1.5f);
    EXPECT_EQ(fillImage->fillAmount(), 1) << "an image clamps";
    EXPECT_EQ(raw->fillAmount(), 1.5f) << "a raw fill does not";
    EXPECT_EQ(lerp->percent, 1.5f);
    EXPECT_EQ(fillBar->number->number(), 150);
    // (The full mark is an image under the bar too, so it counts as a tile here.)
    EXPECT_EQ(tileBar->index, static_cast<int>(tileBar->skillArr.size())) << "every tile, and no index past them";
    EXPECT_EQ(colorBar->currentId, static_cast<int>(colorBar->tiles.size()));
    // No frame has run since SetPercent, so this variant recolours at once, and a full bar uses
    // max in place of fill.
    EXPECT_EQ(Color32(colorBar->tiles.back()->color()), (Color32{255, 0, 0, 255}));

    fillBar->SetPercent(std::numeric_limits<float>::infinity());
    EXPECT_EQ(fillBar->number->number(), 0) << "a number beyond int shows 0";
    // A negative fraction reaches no tiles and must not turn into a negative id.
    colorBar->SetPercent(-1.0f);
    EXPECT_EQ(colorBar->currentId, 0);
}

TEST_F(ProgressBarTest, FollowsOnlyASourceThatReportsProgress) {
    auto* bar = MakeBar<UIProgressBar_Fill>("Quest");
    auto* fill = AddImage(bar->gameObject(), "Fill");
    bar->fill = fill;
    bar->gameObject()->SetActive(true);
    auto* source = GameObject::Create("Source")->AddComponent<ProgressSource>();
    source->value = 0.4f;
    // A plain object with no component that reports progress.
    auto* stranger = GameObject::Create("Stranger");

    // The last argument is the command, which the bar compares with its pTag. Only a match may
    // change the source it follows.
    NotifacitionManager::Post(NotifyType::Msg_ProgressObserve, NotifySender(source), "Other");
    EXPECT_EQ(bar->progressObserve(), nullptr) << "another command";
    NotifacitionManager::Post(NotifyType::Msg_ProgressObserve, NotifySender(source), "Quest");
    ASSERT_EQ(bar->progressObserve(), source);
    // The bar reads its source when Logic runs, and the post alone only records whom to follow.
    bar->Logic();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);

    // The matching command drops the earlier source even though the new sender cannot report
    // progress. The bar does not go on following the old one.
    NotifacitionManager::Post(NotifyType::Msg_ProgressObserve, NotifySender(stranger), "Quest");
    EXPECT_EQ(bar->progressObserve(), nullptr) << "a sender without progress is not followed";
    NotifacitionManager::Post(NotifyType::Msg_ProgressObserve, NotifySender(source), "Quest");
    engine::Destroy(source->gameObject());
    // Destroy takes effect as the frame runs, so the source is checked after a step.
    Frames(1);
    EXPECT_EQ(bar->progressObserve(), nullptr) << "a destroyed source is forgotten";
    // With nothing to follow, Logic must do nothing and not reach into the destroyed source.
    bar->Logic();

    engine::Destroy(bar->gameObject());
    Frames(1);
    auto* late = GameObject::Create("Late")->AddComponent<ProgressSource>();
    // There is nothing to assert: the test passes if the post does not call into the destroyed
    // bar. The sender is alive, so the bar is the only thing missing.
    NotifacitionManager::Post(NotifyType::Msg_ProgressObserve, NotifySender(late), "Quest");  // no listener left
}

TEST_F(ProgressBarTest, TextFlagPicksTheNearestEntry) {
    auto* bar = MakeBar<UIProgressBar_Fill_TextFlag>();
    auto* label = GameObject::Create("Label", bar->transform())->AddComponent<engine::Text>();
    bar->text = label;
    bar->conent = {"Bronze", "Silver", "Gold"};
    bar->gameObject()->SetActive(true);
    // The argument is an entry index, not a fraction, and halves go to the even one: 0.5 picks 0
    // and 1.5 picks 2. The order of the rows matters, because the last three fall outside the
    // entries or are NaN and show the Silver left by the 1.4 row.
    struct Case {
        float t;
        const char* shows;
    } cases[] = {{0, "Bronze"}, {0.5f, "Bronze"}, {1.5f, "Gold"}, {1.4f, "Silver"}, {2.6f, "Silver"},
                 {-0.6f, "Silver"}, {std::nanf(""), "Silver"}};
    for (const Case& c : cases) {
        bar->ChangeContent(c.t);
        EXPECT_EQ(label->text(), c.shows) << c.t << " (outside the entries the text stays)";
    }
}

TEST_F(ProgressBarTest, LerpBarDrivesItsAnimatorWithEvents) {
    auto* bar = MakeBar<UIProgressBar_Lerp>();
    auto* lerp = bar->gameObject()->AddComponent<VxLerpBase>();
    int fired = 0;
    VxLerpEvent half;
    half.progress = 0.5f;
    // The listener goes on before push_back, which copies the event into the list.
    half.mEvent.AddListener([&] { ++fired; });
    lerp->eventData.push_back(half);
    bar->vxLerpBase = lerp;
    bar->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(icon->color().a, 1) << "the lerp bar never calls Init";
    // 0.25 lies below the event's 0.5. The next call to 0.6 passes it, and the event must fire
    // exactly once.
    bar->SetPercent(0.25f);
    EXPECT_EQ(fired, 0);
    bar->SetPercent(0.6f);
    EXPECT_FLOAT_EQ(lerp->percent, 0.6f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(text->number(), 60);
}

TEST_F(ProgressBarTest, TileBarFadesTilesInFromEitherEnd) {
    // The direction and the ten tiles are set while the object is inactive, so they are in place
    // when the bar wakes.
    auto make = [&](UIDirPos dir) {
        auto* go = GameObject::Create("Tiles");
        go->SetActive(false);
        auto* bar = go->AddComponent<UIProgressBar_Tile>();
        bar->dirStartPos = dir;
        for (int i = 0; i < 10; ++i) AddImage(go, "Tile");
        go->SetActive(true);
        return bar;
    };
    auto shown = [&](UIProgressBar_Tile* bar) {
        // Long enough for running fades to end, so a tile counts as shown only at an alpha of
        // exactly 1, and one left half way would be missing from the list.
        Frames(40);
        std::vector<int> on;
        for (size_t i = 0; i < bar->skillArr.size(); ++i)
            if (bar->skillArr[i]->color().a == 1) on.push_back(static_cast<int>(i));
        return on;
    };
    auto* top = make(UIDirPos::Top);
    EXPECT_EQ(top->skillArr.size(), 10u);
    EXPECT_EQ(top->index, 0);
    EXPECT_TRUE(shown(top).empty()) << "created transparent";
    // 0.35 * 10 = 3.5, and only whole tiles count, so three are shown.
    top->SetPercent(0.35f);
    EXPECT_EQ(shown(top), (std::vector<int>{0, 1, 2}));
    top->SetPercent(0.6f);
    EXPECT_EQ(shown(top), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    top->SetPercent(0.2f);
    EXPECT_EQ(top->index, 2) << "a lower percent only moves the index";
    // The six tiles shown at 0.6 stay on, because only Clear hides tiles.
    EXPECT_EQ(shown(top).size(), 6u);
    top->Clear();
    EXPECT_TRUE(shown(top).empty());
    EXPECT_EQ(top->index, 0);

    auto* bottom = make(UIDirPos::Bottom);
    // A bottom bar counts down from the last tile: 0.3 shows 9, 8 and 7, and the full bar ends at
    // -1, one before the first tile. Loops over its index must allow for that value.
    EXPECT_EQ(bottom->index, 9);
    bottom->SetPercent(0.3f);
    EXPECT_EQ(shown(bottom), (std::vector<int>{7, 8, 9}));
    bottom->SetPercent(1.0f);
    EXPECT_EQ(shown(bottom).size(), 10u);
    EXPECT_EQ(bottom->index, -1);
    bottom->SetPercent(0.5f);
    EXPECT_EQ(bottom->index, -1) << "a full bottom bar stays until Clear";

    // Left is neither of the two directions this bar handles, so even a full percent shows
    // nothing.
    auto* inert = make(UIDirPos::Left);
    inert->SetPercent(1);
    EXPECT_TRUE(shown(inert).empty());
}

TEST_F(ProgressBarTest, ColorTilesRecolourAndPulseTheTilesReached) {
    auto* go = GameObject::Create("Tiles");
    go->SetActive(false);
    auto* bar = go->AddComponent<UIProgressBar_TileColor_Circle>();
    bar->normal = Color(0.2f, 0.2f, 0.2f, 1);
    bar->fill = Color(0, 1, 0, 1);
    bar->max = Color(1, 0.8f, 0, 1);
    for (int i = 0; i < 4; ++i) AddImage(go, "Tile");
    go->SetActive(true);
    ASSERT_EQ(bar->tiles.size(), 4u);
    // Compared as bytes, so small float errors left by the colour tweens do not matter.
    auto colors = [&] {
        std::vector<Color32> out;
        for (const auto& t : bar->tiles) out.push_back(Color32(t->color()));
        return out;
    };
    const Color32 n(bar->normal), f(bar->fill), m(bar->max);
    EXPECT_EQ(colors(), (std::vector<Color32>{n, n, n, n}));

    // 0.5 * 4 = 2, so tiles 0 and 1 take the fill colour and the others keep normal.
    bar->SetPercent(0.5f);
    Frames(60);
    EXPECT_EQ(colors(), (std::vector<Color32>{f, f, n, n}));
    // A full bar gives every tile the max colour, including the two already filled, but only the
    // newly reached tiles 2 and 3 change scale.
    bar->SetPercent(1.0f);
    Frames(13);  // about half way through the pulse of tiles 2 and 3
    EXPECT_GT(bar->tiles[3]->transform()->localScale().x, 1.1f);
    EXPECT_EQ(bar->tiles[1]->transform()->localScale().x, 1) << "tiles already reached do not pulse";
    EXPECT_NE(Color32(bar->tiles[3]->color()), m) << "still moving from normal";
    Frames(30);
    EXPECT_EQ(colors(), (std::vector<Color32>{m, m, m, m}));
    EXPECT_FLOAT_EQ(bar->tiles[3]->transform()->localScale().x, 1);
    bar->Clear();
    // Read without a frame in between, so Clear sets the colours at once and not through a tween.
    EXPECT_EQ(colors(), (std::vector<Color32>{n, n, n, n}));
    // Unlike the tile bar, whose Clear puts its index back to the start. A caller that clears this
    // bar cannot take the id as 0.
    EXPECT_EQ(bar->currentId, 4) << "Clear keeps the id";
}

TEST_F(ProgressBarTest, NumberNodesShowTheGroupOfThree) {
    auto* go = GameObject::Create("Steps");
    go->SetActive(false);
    auto* row = go->AddComponent<UIProgress_NumberNode>();
    for (int i = 0; i < 3; ++i) {
        // The steps are added while the row is inactive, and it collects them in nodes when it
        // wakes.
        auto* step = GameObject::Create("Step", go->transform());
        auto* data = step->AddComponent<UIProgress_NumberNodeData>();
        data->text = GameObject::Create("Text", step->transform())->AddComponent<engine::Text>();
        data->image = AddImage(step, "Lit");
    }
    go->SetActive(true);
    ASSERT_EQ(row->nodes.size(), 3u);
    const Color32 lit{249, 184, 35, 255}, unlit{122, 89, 168, 255};
    // In these rows the group shown is the one holding current + 1, and numbers up to that are
    // lit. For 4 the target is 5, so 4, 5 and 6 are shown with the first two lit. For 8 it is 9,
    // which lights the whole group.
    struct Case {
        int current;
        const char* texts[3];
        bool lit[3];
    } cases[] = {{4, {"4", "5", "6"}, {true, true, false}},
                 {0, {"1", "2", "3"}, {true, false, false}},
                 {8, {"7", "8", "9"}, {true, true, true}}};
    for (const Case& c : cases) {
        row->SetNumber(c.current);
        for (int k = 0; k < 3; ++k) {
            const auto* node = row->nodes[static_cast<size_t>(k)].get();
            EXPECT_EQ(node->text->text(), c.texts[k]) << c.current;
            EXPECT_EQ(Color32(node->text->color()), c.lit[k] ? lit : unlit) << c.current << " node " << k;
            // The text switches between two colours and always stays visible, while the image is
            // shown or hidden through its alpha.
            EXPECT_EQ(node->image->color().a, c.lit[k] ? 1 : 0);
        }
    }
}

// The sprite covers its whole texture, so its own size is exactly w x h. The sizing tests depend
// only on that, not on the pixels.
std::shared_ptr<engine::Sprite> SpriteOf(int w, int h) {
    return engine::Sprite::Create(std::make_shared<engine::Texture>(w, h), {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

TEST_F(ProgressBarTest, AjustSpriteFitsItsLongerSideAndNeverGrows) {
    auto* go = GameObject::Create("Icon");
    auto* rect = go->AddComponent<engine::RectTransform>();
    auto* img = go->AddComponent<UIImage_AjustSprite>();
    // One scale, never above 1, comes from the longer side: 200 x 100 in a box of 100 gives 0.5,
    // so 100 x 50. 80 x 160 shrinks to 50 x 100, and 50 x 80 already fits. The square is measured
    // by its height, so it keeps its width of 100 in a box 60 wide.
    struct Case {
        int sw, sh;
        float w, h;
        Vector2 size;
    } cases[] = {{200, 100, 100, 100, {100, 50}}, {50, 80, 100, 100, {50, 80}},
                 {80, 160, 100, 100, {50, 100}},  {100, 100, 60, 100, {100, 100}}};
    for (const Case& c : cases) {
        auto sprite = SpriteOf(c.sw, c.sh);
        img->SetSpriteWithRect(sprite, c.w, c.h);
        EXPECT_EQ(img->sprite(), sprite);
        EXPECT_EQ(rect->sizeDelta(), c.size) << c.sw << " x " << c.sh;
    }
    // Without a box the rect takes the sprite's own size.
    img->SetSprite(SpriteOf(30, 40));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{30, 40}));
    // From here neither setter touches the rect, whatever the sprite or the box.
    img->useConentSize = true;
    img->SetSprite(SpriteOf(300, 400));
    img->SetSpriteWithRect(SpriteOf(300, 400), 10, 10);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{30, 40})) << "the template's size stays";
}

TEST_F(ProgressBarTest, StatusImageSwitchesSpritesByIndex) {
    auto* go = GameObject::Create("Reason");
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({10, 10});
    auto* img = go->AddComponent<UIStatusImage>();
    auto moves = SpriteOf(64, 32), time = SpriteOf(40, 48);
    // Entry 1 is null on purpose: an index inside the list with no sprite has to behave like one
    // outside it.
    img->status = {moves, nullptr, time};
    img->isAjustSprite = true;
    img->SetStatus(2);
    EXPECT_EQ(img->sprite(), time);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{40, 48})) << "at the sprite's proportions";
    EXPECT_EQ(img->color().a, 1);
    for (int outside : {1, 3, -1}) {
        img->SetStatus(outside);
        EXPECT_EQ(img->index, outside);
        EXPECT_EQ(img->sprite(), time) << "the old sprite stays";
        EXPECT_EQ(img->color().a, 0) << "hidden at " << outside;
    }
    // Only the sprite changes now. The rect keeps the 40 x 48 of the earlier sprite instead of
    // taking 64 x 32, and a valid index brings the alpha back to 1.
    img->isAjustSprite = false;
    img->SetStatus(0);
    EXPECT_EQ(img->sprite(), moves);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{40, 48})) << "plainly set";
    EXPECT_EQ(img->color().a, 1);

    img->isAutoHide = false;
    UICommpentExtensionMethodes::SetAlpha(img, 0.5f);
    // A missing status followed by a valid one: with auto-hide these would set the alpha to 0 and
    // then 1, and here both leave 0.5.
    img->SetStatus(7);
    img->SetStatus(2);
    EXPECT_EQ(img->color().a, 0.5f) << "without auto-hide the alpha is never touched";
}

TEST_F(ProgressBarTest, TemplatesWireTheBarsByName) {
    // The refs name children that come later in the JSON, so they can be wired only once those
    // objects exist. Num is used twice, as the number and as the text, because its one component
    // serves both fields.
    auto j = nlohmann::json::parse(R"({"name": "Bar", "components": [
        {"$type": "RectTransform"},
        {"$type": "UIProgressBar_Fill_TextFlag", "maxIcon": {"ref": "Max"}, "pTag": "Box", "percent": 0.5,
         "convert": 10, "number": {"ref": "Num"}, "fill": {"ref": "Fill"}, "text": {"ref": "Num"},
         "conent": ["a", "b"]}],
        "children": [
          {"name": "Max", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]},
          {"name": "Fill", "components": [{"$type": "RectTransform"}, {"$type": "SlicedFillImage", "type": 3}]},
          {"name": "Num", "components": [{"$type": "RectTransform"}, {"$type": "VxTextNumber"}]},
          {"name": "Steps", "components": [{"$type": "UIProgressBar_TileColor_Circle", "normal": "#101010",
            "fill": "#00FF00", "max": "#FF0000", "currentId": 0}, {"$type": "UIProgress_NumberNode"}]},
          {"name": "Status", "components": [{"$type": "RectTransform"},
            {"$type": "UIStatusImage", "isAjustSprite": true, "index": 1, "isAutoHide": false,
             "useConentSize": true, "status": [null]}]}]})");
    engine::FieldReadContext ctx("UI/Sample.json");
    GameObject* root = engine::ObjectTree::Build(j, nullptr, ctx);
    ASSERT_TRUE(root);
    // Errors()[0] is evaluated only when the check fails, so an empty error list is not indexed.
    ASSERT_TRUE(ctx.Ok()) << ctx.Errors()[0];
    auto* bar = root->GetComponent<UIProgressBar_Fill_TextFlag>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->pTag, "Box");
    EXPECT_EQ(bar->convert, 10);
    EXPECT_FLOAT_EQ(bar->percent, 0.5f);
    EXPECT_TRUE(bar->maxIcon && bar->number && bar->fill && bar->text);
    EXPECT_EQ(bar->conent.size(), 2u);
    // Found through the base type, although the template names the Circle variant.
    auto* steps = root->transform()->Find("Steps")->gameObject()->GetComponent<UIProgressBar_TileColor>();
    ASSERT_TRUE(steps);
    // The template's colour has no alpha digits and is read as opaque.
    EXPECT_EQ(Color32(steps->fill), (Color32{0, 255, 0, 255}));
    auto* status = root->transform()->Find("Status")->gameObject()->GetComponent<UIStatusImage>();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->isAjustSprite && status->useConentSize);
    // The template gives false here, so the check shows that the value was read and did not stay
    // at a default of true.
    EXPECT_FALSE(status->isAutoHide);
    EXPECT_EQ(status->index, 1);
    EXPECT_TRUE(engine::TypeRegistry::Instance().Find("UIDefine"));
}

}  // namespace
}  // namespace game
