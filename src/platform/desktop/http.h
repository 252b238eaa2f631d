#pragma once

#include "platform/services/services.h"

#include <future>
#include <stop_token>

namespace velquist::desktop {

/// Each request runs on a thread of its own. So neither a name lookup nor a handshake can hold up a frame, and a reply
/// cannot time out unread while a dialog holds up the game.
class CurlHttp final : public Http {
public:
    ~CurlHttp() override { finish(); }

    /// Gives the requests that are still out a moment, and fails the rest: one may carry a score, or bring a purchase.
    /// After it, every reply can be polled.
    void finish();

    RequestId send(Method method, const std::string& url) override;
    std::optional<Reply> poll() override;

private:
    std::stop_source abandon_;
    std::vector<std::future<Reply>> replies_;
    RequestId last_id_ = 0;
};

/// Whether an address names this machine.
bool is_loopback(const std::string& url);

} // namespace velquist::desktop
