#pragma once

#include "game/game.h"

namespace velquist {

/// Coins or diamonds for money.
struct Pack {
    std::string_view id;
    std::string_view title; ///< In the store.
    std::string_view offer; ///< In the shop.
    int coins;
    int diamonds;
};

/// Five of coins, then five of diamonds.
inline constexpr auto packs = std::to_array<Pack>({
    {"2000_coins", "Get 2000 Coins", "Buy 2000 coins for 1$", 2000, 0},
    {"4000_coins", "Get 4000 Coins", "Buy 4000 coins for 2$", 4000, 0},
    {"8000_coins", "Get 8000 Coins", "Buy 8000 coins for 3$", 8000, 0},
    {"16000_coins", "Get 16000 Coins", "Buy 16000 coins for 4$", 16000, 0},
    {"32000_coins", "Get 32000 Coins", "Buy 32000 coins for 5$", 32000, 0},
    {"5_diamonds", "Get 5 Diamonds", "Buy 5 diamonds for 1$", 0, 5},
    {"10_diamonds", "Get 10 Diamonds", "Buy 10 diamonds for 2$", 0, 10},
    {"20_diamonds", "Get 20 Diamonds", "Buy 20 diamonds for 3$", 0, 20},
    {"40_diamonds", "Get 40 Diamonds", "Buy 40 diamonds for 4$", 0, 40},
    {"80_diamonds", "Get 80 Diamonds", "Buy 80 diamonds for 5$", 0, 80},
});

/// Loads or creates the record of purchases under way, and tells the store what is for sale.
void open_store(Game& game);

/// Starts buying a pack: on the web purchase page or in the store, by platform.
void buy(Game& game, const Pack& pack);

/// The store's events wait for this until a shop stands or the game ends.
void handle_store_events(Game& game);

/// Sees store purchases through to the wallet.
struct obj_ctrlpurchase : Entity {
    obj_ctrlpurchase() : Entity(Kind::obj_ctrlpurchase) {}
    void on_create() override;
    void on_step() override { handle_store_events(game()); }
};

} // namespace velquist
