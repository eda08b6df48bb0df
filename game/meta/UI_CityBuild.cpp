/*
 * Spends the saved hammers on the building under way and carries it through to completion. A held
 * finger sets isPress, Update then launches hammers at the EffectDelay pace, and LaunchHammer
 * charges the node at once, while the left label drops when a landing command arrives. When the
 * label reaches zero, StartNextBuild runs NextBuild, which advances the node and either scales in
 * the next building or grants and shows the city reward. `status` gates launching, while inFlight_
 * and completing_ keep one building from being completed twice.
 */
#include "game/meta/UI_CityBuild.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_Building.h"
#include "game/data/SettingNode_Shop.h"
#include "game/foundation/FrameworkTools.h"
#include "game/foundation/MathTools.h"
#include "game/foundation/ObjectToggle.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/PoolNode_Hammer.h"
#include "game/gameplay/TakePiece.h"
#include "game/meta/LevelEvn_ObjRenderBlack.h"
#include "game/meta/LevelGroundConfig_Main.h"
#include "game/meta/UI_CityBuildReward.h"
#include "game/ui/VxTextNumber.h"

namespace game {

GP_REGISTER(UI_CityBuild, "UI_CityBuild", "UI_CityBuild") {
    t.Field("Text_Title", &UI_CityBuild::Text_Title)
        .Field("Text_BuildHammer", &UI_CityBuild::Text_BuildHammer)
        .Field("Text_BuildLeft", &UI_CityBuild::Text_BuildLeft)
        .Field("Animation", &UI_CityBuild::Animation)
        .Field("TipAnimation", &UI_CityBuild::TipAnimation)
        .Field("Ground", &UI_CityBuild::Ground)
        .Field("CanBuild", &UI_CityBuild::CanBuild)
        .Field("bg", &UI_CityBuild::bg)
        .Field("EffectDelay", &UI_CityBuild::EffectDelay)
        .Field("SoundEffectDelay", &UI_CityBuild::SoundEffectDelay)
        .Field("BuildReward", &UI_CityBuild::BuildReward);
}

namespace {
void SetTip(VxLerpBase* tip, float value) {
    if (tip) tip->SetInterpolation(value);
}
void SetCanBuild(SceneObjectsToggle* toggle, bool value) {
    if (toggle) toggle->set_isActive(value);
}
}  // namespace

void UI_CityBuild::Start() {
    TakeNode();
    if (!Sn_Build) VxDebug::Error("UI_CityBuild: the building node is not registered; the city panel builds nothing");
    NotifacitionManager::AddObserver(NotifyType::Msg_GameUiCmd, {this, &UI_CityBuild::OnGameUiCmd});
    // Remembers that the observer was added, so OnDestroy removes it just when Start has run.
    listening_ = true;
    if (bg) bg->raycastTarget = false;
    // The town behind the lobby shows the saved progress from the first frame, not only
    // after the lobby's first refresh (which waits for the level behind it).
    UpdateBuildInfo();
}

void UI_CityBuild::OnDestroy() {
    if (listening_) NotifacitionManager::RemoveObserver(NotifyType::Msg_GameUiCmd, {this, &UI_CityBuild::OnGameUiCmd});
    listening_ = false;
}

// --- Show, hide, refresh ---

engine::Tween UI_CityBuild::Show() {
    if (bg) bg->raycastTarget = true;
    // Set before CompleteIfPaid, because a completion started there takes status to 3; writing 1
    // after it could allow launches while the building is being finished.
    status = 1;
    CompleteIfPaid();
    return Animation ? Animation->AnimationTo(1, kSlideSeconds) : engine::Tween();
}

engine::Tween UI_CityBuild::Hide() {
    // Cleared at once, so a finger still down does not go on launching hammers while the panel
    // slides out.
    isPress = false;
    // Runs at the end of the slide, or immediately without an Animation. The refresh after a
    // claimed city waits until here, so the title, counters and town change once the panel is out.
    auto done = [this] {
        if (bg) bg->raycastTarget = false;
        status = 0;
        if (isRefreshAfterComplete) {
            isRefreshAfterComplete = false;
            UpdateBuildInfo();
        }
    };
    if (!Animation) {
        done();
        return {};
    }
    return Animation->AnimationTo(0, kSlideSeconds).OnComplete(done);
}

void UI_CityBuild::TakeNode() {
    if (!Sn_Build && GlobalSetting::I) Sn_Build = GlobalSetting::I->Get<SettingNode_Building>();
}

void UI_CityBuild::UpdateBuildInfo() {
    // The lobby's first refresh may come in the frame the panel was made, before its start.
    TakeNode();
    if (!Sn_Build) return;
    if (Text_Title) Text_Title->set_text(Sn_Build->CityName());
    if (Text_BuildHammer) Text_BuildHammer->set_number(Sn_Build->BuildHammer);
    if (Text_BuildLeft) Text_BuildLeft->set_number(Sn_Build->LeftAmount());
    if (Ground) Ground->UpdateInfo(*Sn_Build);
    PlaceLeftLabel();
    const bool citiesLeft = !Sn_Build->isAllComplete();
    // Every city built: no hammer is needed anywhere, so no count stands over the town.
    if (Text_BuildLeft)
        if (engine::Transform* label = Text_BuildLeft->transform()->parent()) label->gameObject()->SetActive(citiesLeft);
    // Reads the hammer count back from the label, so it has to come after the label is filled
    // above. Without that label the can-build look stays off.
    SetCanBuild(CanBuild.get(), Text_BuildHammer && Text_BuildHammer->number() > 0 && citiesLeft);
    SetTip(TipAnimation.get(), citiesLeft ? 1.0f : 0.0f);
    CompleteIfPaid();
}

// Moves the label's parent, so whatever sits beside the number travels with it. Only the screen x
// and y are used; z is set to 0.
void UI_CityBuild::PlaceLeftLabel() {
    if (!Sn_Build || !Ground || !Text_BuildLeft) return;
    engine::Transform* label = Text_BuildLeft->transform()->parent();
    if (!label) return;
    engine::Vector3 screen = Ground->GetPercentScreenPos(*Sn_Build);
    screen.z = 0;
    label->set_position(screen);
}

void UI_CityBuild::CompleteIfPaid() {
    // With LeftAmount at 0 but two hammers still flying this returns, and their landing in
    // OnGameUiCmd finishes the building instead.
    if (!Sn_Build || Sn_Build->isAllComplete() || inFlight_ > 0 || IsCompleting()) return;
    // A cost of 0 or less does not count as paid, so a building without a usable cost is not
    // completed here.
    if (Sn_Build->BuildCost() <= 0 || Sn_Build->LeftAmount() > 0) return;
    VxDebug::Info("UI_CityBuild: the building under way is paid in full with no hammer in flight; it completes now");
    StartNextBuild();
}

// --- The finger and the hammers ---

void UI_CityBuild::OnTouchEvent(UITouchType _type, engine::PointerEventData& /*e*/) {
    // Other touch types leave isPress alone, so moving the finger between press and release does
    // not interrupt the hammers.
    if (_type == UITouchType::Press) isPress = true;
    if (_type == UITouchType::Up) isPress = false;
}

void UI_CityBuild::Update() {
    if (!Sn_Build || Sn_Build->BuildHammer <= 0 || Sn_Build->isAllComplete() || status != 1 || !isPress) return;
    effectTick += engine::Time::deltaTime;
    // At most one hammer leaves per frame, and the time beyond the delay is dropped. At 60 frames
    // a second and a delay of 0.08, four frames give 0.067 and the fifth 0.083, so a hammer leaves
    // on every fifth frame.
    if (effectTick < EffectDelay) return;
    effectTick = 0;
    LaunchHammer();
}

void UI_CityBuild::LaunchHammer() {
    auto* hammer = TakePiece<PoolNode_Hammer>(PoolNode_Hammer::kPath);
    if (!hammer) return;  // none free: this interval spends nothing
    engine::Vector3 start, end;
    // Without the town, its camera or the hammer label, both points keep their default values, but
    // the hammer is still spent and counted as in flight.
    if (Ground && Ground->camera && Text_BuildHammer) {
        const engine::Vector3 from = Text_BuildHammer->transform()->position();
        const engine::Vector3 depth = Ground->transform()->position() + engine::Vector3(0, kStartRaise, 0);
        // The label's x and y serve as the screen point, and the raised town position supplies the
        // depth for turning it into a world point.
        start = FrameworkTools::ConvertScreenToWorld({from.x, from.y}, depth, *Ground->camera);
        end = MathTools::RandomInSphere(Ground->GetPercentWorldPos(*Sn_Build), kLandingSpread);
    }
    hammer->JumpTo(start, end, 1);
    // Counted here and taken off again in OnGameUiCmd; while it is above 0, CompleteIfPaid holds
    // back.
    ++inFlight_;
    Sn_Build->BuildHammer -= 1;
    Sn_Build->UsingNumber += 1;
    if (Text_BuildHammer) Text_BuildHammer->set_number(Sn_Build->BuildHammer);
    // Saved at each launch, so closing the app in mid-flight neither returns the hammer nor loses
    // its payment. CompleteIfPaid picks up a building left paid in this way.
    Sn_Build->Save();
    if (Sn_Build->BuildHammer <= 0 || Sn_Build->isAllComplete()) {
        status = 0;
        SetCanBuild(CanBuild.get(), false);
    }
    // The node counts launched hammers and the label landed ones, so LeftAmount can be 0 while the
    // label still reads 3. Stopping on the node's count avoids launching more than the building
    // needs.
    if (Sn_Build->LeftAmount() == 0) status = 0;  // paid: the hammers in flight finish it
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup);
    // Limits the sound separately from the launches. With one launch per 0.083 s and a limit of
    // 0.3 s, three launches make 0.25 and the fourth 0.33, so every fourth one is heard.
    if (now - soundTick > SoundEffectDelay) {
        soundTick = now;
        if (SoundHelper* sound = SoundHelper::I.get()) sound->PlaySound(SoundPack::ui_building_fly);
    }
}

void UI_CityBuild::OnGameUiCmd(NotifyEvent& e) {
    // Other commands arrive under the same notification type. For a landing, ParamsInt is the
    // number of hammers that came down.
    if (e.Cmd != PoolNode_Hammer::kLandCmd) return;
    inFlight_ = std::max(0, inFlight_ - e.ParamsInt);
    if (!Sn_Build) return;
    // Counted down from the shown number rather than read from LeftAmount, which already includes
    // the hammers still in the air.
    if (Text_BuildLeft) Text_BuildLeft->set_number(Text_BuildLeft->number() - e.ParamsInt);
    // During a completion NextBuild drives the town itself, so a late landing must not redraw it.
    if (Ground && !IsCompleting()) Ground->RefreshInfo(*Sn_Build);
    PlaceLeftLabel();
    if (Text_BuildLeft && Text_BuildLeft->number() <= 0) StartNextBuild();
}

// --- Completing a building and a city ---

void UI_CityBuild::StartNextBuild() {
    // A further landing can find the label at or below zero while NextBuild is still running. A
    // second run would call BuildComplete again and skip a building.
    if (IsCompleting()) return;
    completing_ = engine::StartTask(this, NextBuild());
}

engine::Task UI_CityBuild::NextBuild() {
    SetTip(TipAnimation.get(), 0);
    // Fetched before BuildComplete moves the node on; afterwards the same call would no longer
    // give the building that was just finished.
    engine::Ref<LevelEvn_ObjRenderBlack> finishing = Ground ? Ground->GetCurrentBuilding(*Sn_Build) : nullptr;
    status = 3;
    const bool cityDone = Sn_Build->BuildComplete();
    // The reward reaches the disk now: a panel closed or an app killed during the wait
    // below must not lose it.
    if (cityDone) GrantCityReward();
    if (finishing) {
        finishing->set_Percent(1);
        finishing->transform()->set_localScale(engine::Vector3::One());
        finishing->SetAnimationStatus(true);
        finishing->PlayEffect();
    }
    co_await engine::Delay(kNextBuildSeconds);
    if (cityDone) {
        co_await ShowReward();
    } else {
        // The town is rebuilt from the advanced node first, so that GetCurrentBuilding below finds
        // the new building in it.
        if (Ground) Ground->UpdateInfo(*Sn_Build);
        engine::Ref<LevelEvn_ObjRenderBlack> next = Ground ? Ground->GetCurrentBuilding(*Sn_Build) : nullptr;
        if (next) {
            engine::Transform* t = next->transform();
            // The building's own scale is kept as the target, since it need not be one. SetLink
            // ties the tween to the building's object, so it does not outlive it.
            const engine::Vector3 scale = t->localScale();
            t->set_localScale(engine::Vector3::Zero());
            co_await engine::DOScale(t, scale, kScaleInSeconds).SetEase(engine::Ease::Linear).SetLink(next->gameObject());
        }
        PlaceLeftLabel();
        if (Text_BuildLeft) Text_BuildLeft->set_number(Sn_Build->LeftAmount());
        // Launching opens again only after the scale-in has ended.
        status = 1;
        SetTip(TipAnimation.get(), 1);
    }
    // Reached on both paths: after a finished city this puts the new node's counts on the labels.
    if (Text_BuildHammer) Text_BuildHammer->set_number(Sn_Build->BuildHammer);
    if (Text_BuildLeft) Text_BuildLeft->set_number(Sn_Build->LeftAmount());
}

void UI_CityBuild::GrantCityReward() {
    // Runs after BuildComplete, when CityId has already moved on: if it now reads 4, the city just
    // finished is 3. ShowReward looks up its row in the same way.
    const data::BuildingInfo* row = Sn_Build->GetData(Sn_Build->CityId - 1);
    auto* shop = GlobalSetting::I ? GlobalSetting::I->Get<SettingNode_Shop>() : nullptr;
    if (!row || !shop) {
        VxDebug::Error("UI_CityBuild: no city row or no shop node; the city reward is not granted");
        return;
    }
    // Ids and counts are paired by index, so the shorter list decides: three ids with two counts
    // grant two items.
    const size_t items = std::min(row->prop_id.size(), row->prop_count.size());
    for (size_t i = 0; i < items; ++i) shop->ApplyItemFromType(row->prop_id[i], row->prop_count[i]);
    shop->DumpAll();
}

engine::Task UI_CityBuild::ShowReward() {
    status = 3;
    const data::BuildingInfo* row = Sn_Build->GetData(Sn_Build->CityId - 1);
    if (!BuildReward || !row) co_return;
    BuildReward->SetInfo(*row);
    BuildReward->gameObject()->SetActive(true);
    // Set to its hidden end before the city panel slides away, so the reward comes in only after
    // that slide.
    if (BuildReward->Animation) BuildReward->Animation->SetInterpolation(0);
    if (Animation) co_await Animation->AnimationTo(0, kRewardSwapSeconds);
    // BuildReward is checked again because it may have been destroyed during the wait above.
    if (BuildReward && BuildReward->Animation) co_await BuildReward->Animation->AnimationTo(1, kRewardSwapSeconds);
}

void UI_CityBuild::CloseReward(engine::Tween showTween) {
    // A second tap during a running claim is dropped together with its tween.
    if (claiming_.IsRunning()) return;
    claiming_ = engine::StartTask(this, Claim(std::move(showTween)));
}

engine::Task UI_CityBuild::Claim(engine::Tween showTween) {
    SetCanBuild(CanBuild.get(), false);
    if (BuildReward) {
        if (BuildReward->Animation) co_await BuildReward->Animation->AnimationTo(0, kClaimSeconds);
        if (BuildReward) BuildReward->gameObject()->SetActive(false);
    }
    if (showTween) co_await showTween;
    // Only marks the refresh; the next Hide carries it out when its slide has ended.
    isRefreshAfterComplete = true;
}

}  // namespace game
