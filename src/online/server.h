#pragma once

// Calls to the score server that belong to no screen of their own.

#include "game/game.h"

namespace velquist {

/// Tells the server, once in a launch, that this player is playing.
struct obj_mcipupdate : Entity {
    obj_mcipupdate() : Entity(Kind::obj_mcipupdate) {}
    void on_create() override;
};

/// Brings home what was bought on the web purchase page. The server hands a purchase over only once, so the check
/// outlives its screen until the reply has come.
class obj_coinchk : public Entity {
public:
    obj_coinchk() : Entity(Kind::obj_coinchk) { persistent = true; }

    void on_create() override;
    void on_reply(const Http::Reply& reply) override;

private:
    std::optional<Http::RequestId> request_;
};

/// Opens nothing without a connection or a player id, and without an id says that the server is out of reach.
void open_web_purchase_page(Game& game);

/// A number from the server with more digits than this makes its reply count as a failed request.
inline constexpr std::size_t most_digits = 9;

} // namespace velquist
