/*
 * Keeps coins and gems in one Wallet and passes each public call to one of its two balances. A
 * balance reads the store once, when it is made; from then on the value in memory leads, and a
 * write to the same key from elsewhere would go unseen and be replaced by the next Set.
 */
#include "meta/economy/CurrencyManager.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/Engine.h"
#include "engine/storage/Store.h"

namespace {

// Serves both as the +10 step and as the divisor that makes a tenth.
constexpr int DEBUG_STEP = 10;

/// One currency, read from the store when it is made and written back at every change.
class Balance {
public:
    /// A balance below nothing, as another program may have saved, counts as nothing.
    explicit Balance(const char* key)
        : _key(key), _amount(Store::GetIntWithin(key, 0, 0, std::numeric_limits<int>::max())) {}

    int Get() const { return _amount; }

    void Set(int amount) {
        _amount = amount;
        Store::SetInt(_key, amount);
    }

    void Add(std::int64_t amount) {
        using Limits = std::numeric_limits<int>;
        // The sum is made in 64 bits, so it cannot wrap before it is clamped: 2147483640 plus 100
        // stops at 2147483647.
        Set(static_cast<int>(std::clamp<std::int64_t>(_amount + amount, Limits::min(), Limits::max())));
    }

    void Remove(std::int64_t amount) { Add(-amount); }

private:
    // The pointer is kept, not the text, so the key must outlive the balance.
    const char* _key;
    int _amount;
};

/// Both balances.
struct Wallet {
    Balance coins{CurrencyManager::SAVE_KEY_COINS};
    Balance gems{CurrencyManager::SAVE_KEY_GEMS};
};

// The buttons hold the balance by reference, so it must last as long as the page does.
void AddDebugButtons(BraskoDebugMenu& page, const std::string& name, Balance& balance) {
    page.AddButton(name + " x2", [&balance] { balance.Add(balance.Get()); });
    // Whole-number division: 25 grows by 2, and a balance below 10 does not grow.
    page.AddButton(name + " +10%", [&balance] { balance.Add(balance.Get() / DEBUG_STEP); });
    page.AddButton(name + " +10", [&balance] { balance.Add(DEBUG_STEP); });
    page.AddButton(name + " -1", [&balance] { balance.Remove(1); });
    page.AddButton(name + " 0", [&balance] { balance.Set(0); });
}

} // namespace

int CurrencyManager::_pCoins() {
    return Lasting<Wallet>().coins.Get();
}

void CurrencyManager::_pCoins(int coins) {
    Lasting<Wallet>().coins.Set(coins);
}

int CurrencyManager::_pGems() {
    return Lasting<Wallet>().gems.Get();
}

void CurrencyManager::_pGems(int gems) {
    Lasting<Wallet>().gems.Set(gems);
}

void CurrencyManager::AddCoins(int coins) {
    Lasting<Wallet>().coins.Add(coins);
}

void CurrencyManager::AddGems(int gems) {
    Lasting<Wallet>().gems.Add(gems);
}

void CurrencyManager::RemoveCoins(int coins) {
    Lasting<Wallet>().coins.Remove(coins);
}

void CurrencyManager::RemoveGems(int gems) {
    Lasting<Wallet>().gems.Remove(gems);
}

void CurrencyManager::AddDebugMenu() {
    const auto page = std::make_shared<BraskoDebugMenu>("CURRENCY");
    AddDebugButtons(*page, "Coins", Lasting<Wallet>().coins);
    AddDebugButtons(*page, "Gems", Lasting<Wallet>().gems);
    BraskoDebugMenuManager::RegisterRootDebugMenu(page);
}
