/*
 * Tests CurlHttp against a real httplib server on the loopback address, at a port that the system
 * picks. A test sends a request, which gives an id at once, and polls until the reply with that id
 * arrives. The routes echo what reached them, redirect, give a body of a chosen size, or hold the
 * request until the test releases it. The last test needs no server and checks how is_loopback
 * reads an address.
 */
#include "platform/desktop/http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <pthread.h>

#include <latch>
#include <limits>
#include <thread>

namespace velquist::desktop {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t mebibyte = 1024 * 1024;

class RealHttp : public testing::Test {
protected:
    RealHttp() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + " " + request.target + " [" + request.body + "]", "text/plain");
        };
        server.Get("/echo", echo).Post("/echo", echo);
        server.Get("/moved", [](auto&, auto& response) { response.set_redirect("/echo"); });
        server.Get("/held", [this](auto&, auto&) { release.wait(); });
        server.Get(R"(/bytes/(\d+))", [](auto& request, auto& response) {
            response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
        });
        // Binding comes before the listening thread starts, so the port is already known and the
        // address complete.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Makes the listening call return. Without it the listener, which joins when the members are
    // destroyed, would wait for ever.
    ~RealHttp() override { server.stop(); }

    // Waits without a time limit, so a request must be under way.
    Http::Reply next_reply() {
        for (;; std::this_thread::sleep_for(1ms))
            if (auto reply = http.poll())
                return *reply;
    }

    // Takes whichever reply comes next, so no other request may be about to finish; the comparison
    // of ids catches one that does.
    Http::Reply fetch(const std::string& url, Http::Method method = Http::Method::get) {
        const Http::RequestId id = http.send(method, url);
        Http::Reply reply = next_reply();
        EXPECT_EQ(reply.id, id);
        return reply;
    }

    // Opened once and for all by the test that asks for /held. Declared before the server and its
    // thread, so it outlives the handler that waits on it.
    std::latch release{1};
    httplib::Server server;
    std::jthread listener;
    std::string address;
    CurlHttp http;
};

TEST_F(RealHttp, SendsTheMethodPathAndQueryAndBringsTheBody) {
    EXPECT_EQ(fetch(address + "/echo?name=a%20b").body, "GET /echo?name=a%20b []");
    const Http::Reply posted = fetch(address + "/echo?score=5", Http::Method::post);
    EXPECT_EQ(posted.status, 200);
    EXPECT_EQ(posted.body, "POST /echo?score=5 []");
}

TEST_F(RealHttp, ReportsAnErrorStatusAndFollowsNoRedirection) {
    EXPECT_EQ(fetch(address + "/nowhere").status, 404);
    EXPECT_EQ(fetch(address + "/moved").status, 302);
}

TEST_F(RealHttp, TakesAMebibyteAndNoMore) {
    EXPECT_EQ(fetch(address + "/bytes/" + std::to_string(mebibyte)).body.size(), mebibyte);
    // One byte too many fails the whole reply: the body is empty, not cut off at the limit.
    const Http::Reply oversized = fetch(address + "/bytes/" + std::to_string(mebibyte + 1));
    EXPECT_EQ(oversized.status, Http::Reply::failed);
    EXPECT_EQ(oversized.body, "");
}

TEST_F(RealHttp, FailsWhatIsRefusedOrIsNotTheWeb) {
    for (const char* url : {"http://127.0.0.1:1/", "file://" VELQUIST_DATA_DIR "/publisher.ini", "http://[bad"})
        EXPECT_EQ(fetch(url).status, Http::Reply::failed) << url;
}

TEST_F(RealHttp, AnEmptyAddressFailsAtOnce) {
    http.send(Http::Method::get, "");
    // Polls once without waiting, so the failure must already be there when send returns.
    EXPECT_EQ(http.poll().value().status, Http::Reply::failed);
    EXPECT_FALSE(http.poll());
}

TEST_F(RealHttp, OneForWhichNoThreadCanBeStartedFails) {
    EXPECT_TRUE(fetch(address + "/echo").ok()); // The server has started its own threads.
    // A stack larger than any address space, as when the memory for one more thread has run out.
    pthread_attr_t usual;
    pthread_attr_t unobtainable;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&unobtainable);
    pthread_attr_setstacksize(&unobtainable, std::numeric_limits<std::size_t>::max() / 2);
    // Applies to threads started without attributes of their own, for the whole process, so the
    // usual ones are put back straight after the send.
    pthread_setattr_default_np(&unobtainable);
    const Http::RequestId id = http.send(Http::Method::get, address + "/echo");
    pthread_setattr_default_np(&usual);
    pthread_attr_destroy(&unobtainable);
    pthread_attr_destroy(&usual);
    const Http::Reply reply = next_reply();
    EXPECT_EQ(reply.id, id);
    EXPECT_EQ(reply.status, Http::Reply::failed);
    EXPECT_TRUE(fetch(address + "/echo").ok());
}

TEST_F(RealHttp, ASlowReplyHoldsUpNeitherTheCallerNorOtherReplies) {
    const Http::RequestId slow = http.send(Http::Method::get, address + "/held");
    EXPECT_TRUE(fetch(address + "/echo").ok());
    // The held request is still under way, so there is nothing to collect until the latch opens.
    EXPECT_FALSE(http.poll());
    release.count_down();
    EXPECT_EQ(next_reply().id, slow);
}

TEST(Loopback, IsToldByTheHostAlone) {
    for (const char* url : {"http://127.0.0.1:8080", "https://127.9.9.9/x", "http://LocalHost/", "http://[::1]:80"})
        EXPECT_TRUE(is_loopback(url)) << url;
    // Each of these only looks local: the loopback address begins a longer host name, localhost is
    // the user name before the @, or it stands in the path.
    for (const char* url :
         {"", "http://127.0.0.1.example/", "http://localhost@a.example", "http://192.0.2.1/localhost"})
        EXPECT_FALSE(is_loopback(url)) << url;
}

} // namespace
} // namespace velquist::desktop
