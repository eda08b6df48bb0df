// sdk/store/SimulatedStoreScript.cpp
#include "sdk/store/SimulatedStoreScript.h"

namespace sdk {

// The strings repeat the member names by hand. The compiler checks the member pointers but not the
// text, so a renamed member needs its string looked at too.
GP_REGISTER(SimulatedStoreScript, "SimulatedStoreScript", "Sdk.SimulatedStoreScript") {
    t.Field("outcome", &SimulatedStoreScript::outcome)
        .Field("answerDelayMs", &SimulatedStoreScript::answerDelayMs)
        .Field("prices", &SimulatedStoreScript::prices)
        .Field("restoreIds", &SimulatedStoreScript::restoreIds)
        .Field("silent", &SimulatedStoreScript::silent)
        .Field("autoConfirm", &SimulatedStoreScript::autoConfirm)
        .Field("useBridge", &SimulatedStoreScript::useBridge)
        .Field("publicKey", &SimulatedStoreScript::publicKey)
        .Field("supportAtAsk", &SimulatedStoreScript::supportAtAsk)
        .Field("productListAnswer", &SimulatedStoreScript::productListAnswer)
        .Field("purchaseAnswer", &SimulatedStoreScript::purchaseAnswer)
        .Field("purchaseAnswers", &SimulatedStoreScript::purchaseAnswers);
}

// With purchaseAnswers {"a": "fail"}, "a" gives "fail" and "b" gives purchaseAnswer. The result
// refers into this script, so it must not be kept across a change to either field.
const std::string& SimulatedStoreScript::PurchaseAnswerFor(const std::string& productId) const {
    auto it = purchaseAnswers.find(productId);
    return it == purchaseAnswers.end() ? purchaseAnswer : it->second;
}

}  // namespace sdk
