// sdk/store/SimulatedStore.cpp
#include "sdk/store/SimulatedStore.h"

#include <algorithm>
#include <charconv>

#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace sdk {

namespace {
/// Delivers the store's answers on game time, after every component's Update.
class SimulatedStorePump : public engine::FrameSystem {
public:
    int Order() const override { return 50; }
    void OnUpdate() override { SimulatedStore::Get().Tick(engine::Time::time); }
};

// Does nothing without a runtime; answers then wait until someone calls Tick directly.
void AttachPump() {
    if (engine::Runtime::Exists()) engine::Runtime::Get().System<SimulatedStorePump>();
}
}  // namespace

SimulatedStore& SimulatedStore::Get() {
    static SimulatedStore store;
    return store;
}

bool SimulatedStore::LoadScript(const std::string& path) {
    auto loaded = engine::Resources::LoadSettings<SimulatedStoreScript>(path);
    if (!loaded) return false;
    script = *loaded;
    return true;
}

std::optional<std::string> SimulatedStore::PriceAt(size_t index) const {
    // An empty entry inside the table also means no price, so a gap can be left for one product.
    if (index >= script.prices.size() || script.prices[index].empty()) return std::nullopt;
    return script.prices[index];
}

std::optional<double> SimulatedStore::ParsePrice(const std::optional<std::string>& price) {
    if (!price) return std::nullopt;
    double value = 0;
    const char* end = price->data() + price->size();
    auto [ptr, ec] = std::from_chars(price->data(), end, value);
    // The whole text must be a number: "0.99" parses, while "0.99 USD" stops early and gives
    // nothing.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string SimulatedStore::FormatPrice(const std::optional<std::string>& price) {
    return price ? "$" + *price : std::string();
}

double SimulatedStore::Now() { return engine::Time::time; }

// Every request is recorded first, even one a silent store will never answer. A purchase already
// on the sheet is checked before autoConfirm, so a second request is cancelled even when
// autoConfirm is on.
void SimulatedStore::Purchase(Request request, Answer answer) {
    Record("Purchase", request.productId);
    if (script.silent) return;
    AttachPump();
    if (asking_) {
        // Queued rather than called here, so the caller never gets its answer from inside
        // Purchase.
        due_.push_back({Now(), false, std::move(answer)});
        return;
    }
    if (script.autoConfirm) {
        // Milliseconds become seconds: a delay of 1500 is due 1.5 after now. A negative delay
        // counts as zero.
        due_.push_back({Now() + std::max(0, script.answerDelayMs) / 1000.0, true, std::move(answer)});
        return;
    }
    asking_ = std::make_unique<Asking>(Asking{std::move(request), std::move(answer)});
    // The purchase is held in asking_ even when no sheet is installed, so PressConfirm and
    // PressCancel still work without a window.
    if (sheet_) sheet_->Open(asking_->request);
}

bool SimulatedStore::PressConfirm() {
    if (!asking_) return false;
    Record("Confirm", asking_->request.productId);
    // The answer must be moved out before CloseSheet, which destroys asking_.
    due_.push_back({Now() + std::max(0, script.answerDelayMs) / 1000.0, true, std::move(asking_->answer)});
    CloseSheet();
    return true;
}

bool SimulatedStore::PressCancel() {
    if (!asking_) return false;
    Record("Cancel", asking_->request.productId);
    due_.push_back({Now(), false, std::move(asking_->answer)});
    CloseSheet();
    return true;
}

// Drops the purchase without answering it; the press methods have queued the answer beforehand.
void SimulatedStore::CloseSheet() {
    asking_.reset();
    if (sheet_) sheet_->Close();
}

size_t SimulatedStore::CountOf(const std::string& name) const {
    return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.name == name; }));
}

// Closes the old sheet and opens the new one on the purchase still being asked, so a sheet
// installed late shows it too.
void SimulatedStore::SetSheet(std::unique_ptr<SimulatedStoreSheet> sheet) {
    if (sheet_) sheet_->Close();
    sheet_ = std::move(sheet);
    if (sheet_ && asking_) sheet_->Open(asking_->request);
}

void SimulatedStore::Tick(double gameTime) {
    if (due_.empty()) return;
    // Answers may ask for new purchases: take the due ones out before calling any.
    delivering_.clear();
    size_t keep = 0;
    // Due answers move out in queue order, not by due time, and the rest close up. At time 3.0
    // with answers due at 2.0, 3.5 and 2.5, the first and third go out and the second slides to
    // place 0.
    for (size_t i = 0; i < due_.size(); ++i) {
        if (due_[i].at <= gameTime)
            delivering_.push_back(std::move(due_[i]));
        else if (keep++ != i)
            due_[keep - 1] = std::move(due_[i]);
    }
    due_.resize(keep);
    // A purchase made inside an answer lands in due_, so it waits for a later tick. An empty
    // answer is skipped.
    for (Due& d : delivering_)
        if (d.answer) d.answer(d.confirmed);
    delivering_.clear();
}

// Waiting answers are discarded uncalled. The sheet object stays installed for later purchases.
void SimulatedStore::Reset() {
    if (asking_) CloseSheet();
    due_.clear();
    delivering_.clear();
    calls.clear();
    script = {};
}

}  // namespace sdk
