/*
 * Answers for the store, banners, tiles and charm with objects that accept each call and do
 * nothing, so that callers need no branch for the desktop. What returns a value returns a fixed
 * one: the store is not available and has no events, and a banner is 0 wide.
 */
#pragma once

// What other platforms have and a desktop has not.

#include "platform/services/services.h"

namespace velquist::desktop {

struct NoStore final : Store {
    void register_products(std::span<const Product>) override {}
    bool available() const override { return false; }
    void purchase(std::string_view, std::string_view) override {}
    // One below `succeeded`, whatever the index, so no product reads as bought.
    Purchase details(int) const override { return {.status = Purchase::succeeded - 1}; }
    void consume(std::string_view) override {}
    std::optional<Event> poll() override { return std::nullopt; }
};

struct NoBanners final : Banners {
    void enable(int, Point) override {}
    void move(int, Point) override {}
    void disable(int) override {}
    double width(int) const override { return 0; }
    void add_android(std::string_view, int) override {}
    void move_android(Point) override {}
};

struct NoTiles final : Tiles {
    void enable_queue() override {}
    void notify(const Notification&) override {}
    void set_wide_tile(const std::array<std::string, 3>&, Colour) override {}
};

struct NoCharm final : Charm {
    void add_routine(std::string_view, std::function<void()>) override {}
    void add_link(std::string_view, const std::string&) override {}
};

} // namespace velquist::desktop
