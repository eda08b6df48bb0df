// sdk/store/SimulatedStoreScript.h
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace sdk {

/// How the desktop's store behaves; set by tests or read from the settings file
/// "Settings/SimulatedStore" of the content.
struct SimulatedStoreScript {
    GP_RECORD(SimulatedStoreScript)

public:
    /// The answer to a confirmed purchase through the purchase manager's own simulated
    /// wrapper: "Success", "Fail", "Cancel" or "Restore" (no answer at all). Empty: the
    /// outcome set on the purchase manager.
    std::string outcome;
    /// Game time from the player's confirm to the store's answer.
    int answerDelayMs = 1000;
    /// Price texts ("0.99") by the product's place in the purchase settings asset.
    std::vector<std::string> prices;
    /// The product ids a restore answers with.
    std::vector<std::string> restoreIds;
    /// The store shows nothing and never answers a purchase.
    bool silent = false;
    /// Every purchase is confirmed at once, without the sheet (tests and bots).
    bool autoConfirm = false;
    /// Talk to the store plugin through the native bridge, as the phone does.
    bool useBridge = false;
    /// The key the bridge hands the plugin at its start.
    std::string publicKey;

    // --- The store plugin behind the bridge ---

    /// The support query answers true from this ask on (1: the first); 0: never.
    int supportAtAsk = 1;
    /// The answer to the product request: "list", "empty" (an empty text), "fail",
    /// "vx_fail" (the plugin's own failure message), "malformed" or "silent".
    std::string productListAnswer = "list";
    /// The answer to a confirmed purchase: "complete", "vx_complete" (with a transaction
    /// id), "fail", "cancel", "vx_cancel", "malformed" or "silent".
    std::string purchaseAnswer = "complete";
    /// Answers for single product ids, in place of purchaseAnswer.
    std::map<std::string, std::string> purchaseAnswers;

    /// The answer for a product: its own, else purchaseAnswer.
    const std::string& PurchaseAnswerFor(const std::string& productId) const;
};

}  // namespace sdk
