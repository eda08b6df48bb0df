// game/services/IAPTransaction.h
#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace game {

/// One completed store purchase. The record, the signature and the transaction id belong
/// to the player's purchase: they are never written to a log.
struct IAPTransaction {
    GP_RECORD(IAPTransaction)

public:
    std::string productId;     ///< The store id.
    std::string originalJson;  ///< The store's purchase record as JSON text.
    std::string signature;
    std::string transactionId;
};

}  // namespace game
