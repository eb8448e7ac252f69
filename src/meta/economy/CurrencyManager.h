#pragma once

/// The player's coins and gems. Every change is stored at once and none is announced: screens read the balances.
class CurrencyManager {
public:
    static constexpr const char* SAVE_KEY_COINS = "CM_C";
    static constexpr const char* SAVE_KEY_GEMS = "CM_G";

    static int _pCoins();
    static void _pCoins(int coins);
    static int _pGems();
    static void _pGems(int gems);

    /// These stop at the largest int.
    static void AddCoins(int coins);
    static void AddGems(int gems);
    /// These do not stop at 0: the caller checks first that the balance covers the amount.
    static void RemoveCoins(int coins);
    static void RemoveGems(int gems);

    static void AddDebugMenu();
};
