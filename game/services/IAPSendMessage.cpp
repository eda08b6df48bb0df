// game/services/IAPSendMessage.cpp
#include "game/services/IAPSendMessage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Records.h"
#include "game/services/IAPRecords.h"
#include "sdk/store/SimulatedStore.h"

namespace game {

namespace {
/// Doubles rounded to 5 significant digits, the plugin's number format.
void RoundDoubles(nlohmann::json& value) {
    // Only floating-point values are rewritten; integers, strings, booleans and nulls keep their
    // exact form.
    if (value.is_number_float()) {
        char buf[32];
        // The text is read back into a double so that the later dump prints the short form:
        // 12.3456789 becomes "12.346" and then 12.346, while 1234567.0 becomes 1234600.0.
        std::snprintf(buf, sizeof buf, "%.5g", value.get<double>());
        value = std::strtod(buf, nullptr);
    } else if (value.is_structured()) {
        for (auto& child : value) RoundDoubles(child);
    }
}
}  // namespace

IAPSendMessage& IAPSendMessage::getInstance() {
    if (!_instance) {
        std::lock_guard<std::mutex> lock(lockHelper);
        // Tested again under the lock, because another thread may have made the instance while
        // this one waited. The constructor is private, so make_unique could not reach it.
        if (!_instance) _instance.reset(new IAPSendMessage());
    }
    return *_instance;
}

void IAPSendMessage::DropInstance() {
    std::lock_guard<std::mutex> lock(lockHelper);
    // References taken from getInstance earlier dangle after this; the next getInstance makes a
    // new object.
    _instance.reset();
}

bool IAPSendMessage::BridgeRuns() {
    return engine::Application::platform == engine::RuntimePlatform::Android ||
           sdk::SimulatedStore::Get().script.useBridge;
}

IAPSendMessage::IAPSendMessage() {
    // The bridge is asked about once, here, so the store script must be loaded before the first
    // getInstance. A later change of useBridge has no effect until DropInstance.
    if (BridgeRuns()) javaObject_ = std::make_unique<sdk::JavaObject>(kPluginClass);
}

std::string IAPSendMessage::ToPluginJson(const nlohmann::json& value) {
    // Rounding works in place, so it runs on a copy and the caller's record keeps its full
    // precision.
    nlohmann::json copy = value;
    RoundDoubles(copy);
    return copy.dump(2);
}

void IAPSendMessage::Init(const std::string& receiverName, const std::string& publicKey) {
    if (javaObject_) javaObject_->Call("Init", receiverName, publicKey);
}

bool IAPSendMessage::IsIAPSupported() { return javaObject_ && javaObject_->CallBool("IsIAPSupported"); }

void IAPSendMessage::RequestProduct(const IAPBuyProductData2& data) {
    if (javaObject_) javaObject_->Call("RequestProduct", ToPluginJson(engine::WriteRecord(data)));
}

void IAPSendMessage::BuyProduct(const IAPBuyProductData& data) {
    if (javaObject_) javaObject_->Call("BuyProduct", ToPluginJson(engine::WriteRecord(data)));
}

void IAPSendMessage::GetRestoreProductList() {
    if (javaObject_) javaObject_->Call("GetRestoreProductList");
}

void IAPSendMessage::CompleteUnfinishedProductList() {
    if (javaObject_) javaObject_->Call("CompleteUnfinishedProductList");
}

}  // namespace game
