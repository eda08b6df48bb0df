// sdk/store/SimulatedStore.h
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/store/SimulatedStoreScript.h"

namespace sdk {

class SimulatedStoreSheet;

/// The phone's store on a desktop. It knows a price per product place, answers restores
/// from its list and asks the player to confirm each purchase on a sheet drawn in the
/// window ("simulated store", the product, its price, confirm and cancel). A confirm is
/// answered after the scripted game time, a cancel at the next tick; a silent store never
/// answers. Every call asked of it is recorded. Answers come from Tick, never inside a call.
class SimulatedStore {
public:
    /// One call asked of the store: its name and its argument (a product id, a JSON text).
    struct Call {
        std::string name;
        std::string arg;
        bool operator==(const Call&) const = default;
    };
    /// The purchase the sheet shows.
    struct Request {
        std::string productId;
        std::string price;  ///< The price as shown ("$0.99"); empty when the store has none.
    };
    using Answer = std::function<void(bool confirmed)>;

    static SimulatedStore& Get();

    SimulatedStoreScript script;
    /// Reads the script from a settings file of the content; false (script unchanged) when absent.
    bool LoadScript(const std::string& path = "Settings/SimulatedStore");

    /// The price text at the product's place; nothing past the table.
    std::optional<std::string> PriceAt(size_t index) const;
    /// The price text as a number, read the same in every locale; nothing when it is not one.
    static std::optional<double> ParsePrice(const std::optional<std::string>& price);
    /// "$" and the price text; empty without one.
    static std::string FormatPrice(const std::optional<std::string>& price);

    /// Asks the player to buy. `answer(true)` follows a confirm after answerDelayMs of game
    /// time, `answer(false)` a cancel; a silent store answers nothing. A purchase asked
    /// while another is on the sheet is answered as cancelled.
    void Purchase(Request request, Answer answer);
    /// The player's presses on the sheet; false when no sheet is open.
    bool PressConfirm();
    bool PressCancel();
    bool IsSheetOpen() const { return asking_ != nullptr; }
    /// The purchase on the sheet; null when none.
    const Request* sheetRequest() const { return asking_ ? &asking_->request : nullptr; }

    void Record(std::string name, std::string arg = {}) { calls.push_back({std::move(name), std::move(arg)}); }
    std::vector<Call> calls;
    /// How many calls of that name were recorded.
    size_t CountOf(const std::string& name) const;

    /// Draws the sheet; installed by whoever owns a window (null draws nothing).
    void SetSheet(std::unique_ptr<SimulatedStoreSheet> sheet);
    SimulatedStoreSheet* sheet() const { return sheet_.get(); }

    /// Delivers the answers that are due at this game time.
    void Tick(double gameTime);
    /// Answers waiting for their time (confirmed purchases in their delay).
    size_t PendingAnswers() const { return due_.size(); }

    /// Forgets the sheet's purchase, waiting answers, recorded calls and the script.
    void Reset();

private:
    struct Asking {
        Request request;
        Answer answer;
    };
    struct Due {
        double at;
        bool confirmed;
        Answer answer;
    };
    void CloseSheet();
    static double Now();

    std::unique_ptr<Asking> asking_;
    std::vector<Due> due_;
    std::vector<Due> delivering_;
    std::unique_ptr<SimulatedStoreSheet> sheet_;
};

/// The window's picture of the store's confirm sheet.
class SimulatedStoreSheet {
public:
    virtual ~SimulatedStoreSheet() = default;
    virtual void Open(const SimulatedStore::Request& request) = 0;
    virtual void Close() = 0;
};

}  // namespace sdk
