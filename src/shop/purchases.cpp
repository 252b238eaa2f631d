#include "shop/purchases.h"

#include "online/server.h"
#include "progress/progress.h"

namespace velquist {
namespace {

constexpr int settled = 0;
constexpr int pending = 1;

const Pack* find_pack(std::string_view id) {
    const auto found = std::ranges::find(packs, id, &Pack::id);
    return found == packs.end() ? nullptr : &*found;
}

bool record_is_unreadable(Disk& disk) {
    return disk.stamp(record_file) && !disk.read(record_file);
}

/// Takes in the pending entries of a record that could not be read at launch, once it can be.
void catch_up_with_record(Game& game) {
    if (!game.state.record_unread || record_is_unreadable(game.services.disk))
        return;
    for (const auto& [product, entry] : load_protected_map(game.services.disk, record_file).value_or(ProtectedMap()))
        if (entry == pending)
            game.state.purchaseMap[product] = pending;
    game.state.record_unread = false;
}

/// Never over a record that could not be read, which may hold purchases that the map lacks.
bool write_record(Game& game) {
    catch_up_with_record(game);
    return !game.state.record_unread && save_protected_map(game.services.disk, record_file, game.state.purchaseMap);
}

void save_record(Game& game) {
    if (!game.save_file(record_file, [&game] { return write_record(game); })) {
        game.services.log.error(std::string("cannot save purchases to ") + record_file);
        game.tell_of_failed_save();
    }
}

std::optional<ProtectedMap> load_record(const Services& services) {
    if (!services.disk.stamp(record_file))
        return std::nullopt;
    services.log.debug("__________________File Exists");
    auto record = load_protected_map(services.disk, record_file);
    if (!record)
        return std::nullopt;
    services.log.debug("__________________Map Exists");
    if (!record->contains(packs.front().id))
        return std::nullopt;
    services.log.debug("__________________Purchase Exists");
    return record;
}

void handle(Game& game, const Store::Purchased& event) {
    const Store::Purchase purchase = game.services.store.details(event.index);
    if (purchase.status != Store::Purchase::succeeded)
        return;
    game.state.purchaseMap[purchase.product] = pending;
    // The store answers once, and after the end nobody would hear it. Then the next visit to the shop asks.
    if (find_pack(purchase.product) && !game.closing())
        game.services.store.consume(purchase.product);
}

void handle(Game& game, const Store::Consumed& event) {
    if (!event.consumed)
        return;
    if (const Pack* pack = find_pack(event.product)) {
        add(game.state.coins, pack->coins);
        add(game.state.diamond, pack->diamonds);
        scr_savecoins(game);
        scr_savediamond(game);
        award_purchase(game);
    }
    // The record lets go of a purchase only once the wallet on disk has it.
    if (game.save())
        game.state.purchaseMap[event.product] = settled;
}

void handle(Game&, Store::OtherEvent) {}

void scrIAPpostPurchaseControl(Game& game, const Store::Event& event) {
    catch_up_with_record(game);
    std::visit([&](const auto& happened) { handle(game, happened); }, event);
    save_record(game);
}

} // namespace

void open_store(Game& game) {
    if (auto record = load_record(game.services)) {
        game.state.purchaseMap = std::move(*record);
    } else {
        for (const Pack& pack : packs)
            game.state.purchaseMap.emplace(pack.id, settled);
        // One that merely cannot be read today may still hold a purchase tomorrow.
        game.state.record_unread = record_is_unreadable(game.services.disk);
        save_record(game);
    }
    std::array<Store::Product, packs.size()> products;
    std::ranges::transform(packs, products.begin(), [](const Pack& pack) {
        return Store::Product{pack.id, pack.title, "Consumable"};
    });
    game.services.store.register_products(products);
}

void buy(Game& game, const Pack& pack) {
    if (!game.connected())
        return;
    if (game.on(Platform::windows8) || game.on(Platform::windows_phone))
        open_web_purchase_page(game);
    else if (game.services.store.available())
        game.services.store.purchase(pack.id, "");
    else
        game.services.dialogs.message_async("Store is not available.");
}

void handle_store_events(Game& game) {
    while (const auto event = game.services.store.poll())
        scrIAPpostPurchaseControl(game, *event);
}

// Takes up the purchases that an earlier visit or launch left half done.
void obj_ctrlpurchase::on_create() {
    for (const auto& [product, entry] : state().purchaseMap)
        if (entry == pending && find_pack(product))
            game().services.store.consume(product);
}

} // namespace velquist
