/*
 * Runs requests as futures, each with a curl transfer of its own, and hands over the replies in
 * whatever order they are found ready. `send` queues a future, `poll` takes out the first that is
 * ready, and `finish` waits for them all. A transfer that fails yields a reply made from the
 * request's id alone. The stop token of `abandon_` goes to each of them, and is how `finish` makes
 * them give up.
 */
#include "platform/desktop/http.h"

#include "platform/desktop/handles.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <system_error>

namespace velquist::desktop {
namespace {

using namespace std::chrono_literals;

constexpr long timeout_ms = 10'000;
constexpr std::size_t largest_body = 1024 * 1024;
constexpr int stop_check_ms = 50;
constexpr auto grace_at_exit = 1s;

struct CurlLibrary : Shutdown<curl_global_cleanup> {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

/// Taking fewer bytes than curl offers fails the transfer.
std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // A body of exactly 1,048,576 bytes still fits; one byte more fails the request instead of
    // cutting the body short.
    if (body.size() + count > largest_body)
        return 0;
    body.append(bytes, count);
    return count;
}

// Certificates are verified, and redirections refused, by default.
void configure(CURL* easy, Http::Method method, const std::string& url, std::string& body) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms);
    // Signals belong to the whole process, and transfers run on several threads, so curl must not
    // use them for its timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Or giving up would wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
    // Curl keeps this pointer, so the string must stay where it is until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    if (method == Http::Method::post)
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
    if (is_loopback(url))
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
}

/// Like curl_easy_perform, but it can be stopped.
bool perform(CURL* easy, const std::stop_token& stop) {
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), easy);
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, stop_check_ms, nullptr);
    // A transfer cut short by a stop leaves no message, so `done` is null and the request counts
    // as failed. The result is read before the handle is removed, since removal invalidates the
    // message.
    const CURLMsg* const done = curl_multi_info_read(multi.get(), &count);
    const bool succeeded = done && done->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), easy);
    return succeeded;
}

Http::Reply fetch(Http::RequestId id, Http::Method method, const std::string& url, const std::stop_token& stop) {
    if (url.empty())
        return {id};
    // Initialised once even when several request threads arrive together: the others wait until it
    // is done.
    static const CurlLibrary started_on_first_use;
    const Handle<CURL, curl_easy_cleanup> easy(curl_easy_init());
    std::string body;
    configure(easy.get(), method, url, body);
    long status = 0;
    if (!perform(easy.get(), stop) || curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK)
        return {id};
    return {id, static_cast<int>(status), std::move(body)};
}

std::string host_of(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parts(curl_url());
    char* host = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME);
    curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    const Handle<char, curl_free> owner(host);
    return host ? host : "";
}

} // namespace

void CurlHttp::finish() {
    // One deadline serves them all, so ten slow requests take up one second of grace together, not
    // ten.
    const auto deadline = std::chrono::steady_clock::now() + grace_at_exit;
    for (const auto& reply : replies_)
        reply.wait_until(deadline);
    abandon_.request_stop();
    for (const auto& reply : replies_)
        reply.wait();
}

Http::RequestId CurlHttp::send(Method method, const std::string& url) {
    const RequestId id = ++last_id_;
    // Deferred work has no thread: it runs when `poll` calls `get`, or when `finish` waits for it.
    const auto when = url.empty() ? std::launch::deferred : std::launch::async;
    try {
        replies_.push_back(std::async(when, fetch, id, method, url, abandon_.get_token()));
    } catch (const std::system_error&) {
        // No thread could be started for it, so it fails at once, as a request without an address does.
        replies_.push_back(std::async(std::launch::deferred, fetch, id, method, std::string(), abandon_.get_token()));
    }
    return id;
}

std::optional<Http::Reply> CurlHttp::poll() {
    // A deferred future answers `deferred` and not `timeout`, so it counts as arrived.
    const auto arrived = [](const auto& reply) { return reply.wait_for(0s) != std::future_status::timeout; };
    const auto first = std::ranges::find_if(replies_, arrived);
    if (first == replies_.end())
        return std::nullopt;
    // `get` leaves the future without a state, and it may not be waited on again, so it must leave
    // the list.
    Reply reply = first->get();
    replies_.erase(first);
    return reply;
}

bool is_loopback(const std::string& url) {
    const std::string host = host_of(url);
    // Any IPv4 address whose first byte is 127 counts: 0x7F010203 shifted right by 24 bits leaves
    // 0x7F, which is 127.
    if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "[::1]" || curl_strequal(host.c_str(), "localhost");
}

} // namespace velquist::desktop
