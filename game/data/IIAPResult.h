// game/data/IIAPResult.h
#pragma once
#include <string>
#include <vector>

namespace game {

struct IAPProductInfoData;  // the store's product list, kept by the purchase manager

/// What the purchase manager tells its listeners, each call made on every listener in the
/// order they registered. Products are named by their key ("Remove_Ads"), never by a
/// store id.
class IIAPResult {
public:
    virtual ~IIAPResult() = default;
    /// The store's product list arrived (or failed); `info` is null on a failure.
    virtual void OnInit(bool isSuccess, const IAPProductInfoData* info) = 0;
    virtual void OnSuccess(const std::string& key) = 0;
    virtual void OnFail(const std::string& key, const std::string& error) = 0;
    virtual void OnCancel(const std::string& key) = 0;
    virtual void OnRestore(const std::vector<std::string>& keys) = 0;
    /// One restored product; `isSendTip` asks for the wait screen's success message.
    virtual void OnRestore(const std::string& key, bool isSendTip) = 0;
    /// A product the player already owns was bought again.
    virtual void OnRestoredTip(const std::string& key) = 0;
};

}  // namespace game
