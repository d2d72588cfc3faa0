/*
 * Runs the curl client against servers on this machine, and the fake client without any network. A
 * request is worked on by a worker thread, and its completion waits in a TaskQueue until the test
 * drains it, as the director would each frame, so callbacks run on the draining thread. Refusals
 * and failures take the same path as answers: they arrive as a response with succeed false and a
 * text in errorBuffer. The queue is declared before its client in each test, so it outlives the
 * client that posts to it.
 */
#include "engine/base/TaskQueue.h"
#include "engine/platform/http/CurlHttpClient.h"
#include "engine/platform/http/FakeHttpClient.h"
#include "tests/engine/support/ChildProcess.h"
#include "tests/engine/support/TestHttpServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using eng::CurlHttpClient;
using eng::HttpClient;
using eng::HttpOwner;
using eng::HttpRequest;
using eng::HttpResponse;
using eng::HttpSettings;
using eng::TaskQueue;
using veil_test::TestHttpServer;
using Kind = TestHttpServer::Kind;
using namespace std::chrono_literals;

namespace {

// Keeps the thread on which the callback ran beside the answer, so that a test can prove it was
// the draining one.
struct Outcome {
    HttpResponse response;
    std::thread::id thread;
};

// Drains the queue the way the director does each frame, until the completion has run or time is up.
std::optional<Outcome> fetch(HttpClient& client, TaskQueue& queue, const std::string& url,
                             std::chrono::milliseconds limit = 10s) {
    std::optional<Outcome> outcome;
    HttpRequest request;
    request.url = url;
    request.tag = "GET test1";
    request.callback = [&](HttpClient*, const HttpResponse& r) {
        outcome = Outcome{r, std::this_thread::get_id()};
    };
    client.send(std::move(request));
    auto deadline = std::chrono::steady_clock::now() + limit;
    // The callback runs inside drain, on this very thread, so outcome needs no lock. If time runs
    // out the result is empty, which callers assert on first. The limit is longer than the
    // client's own total time-out in these tests, so a stuck transfer is reported by the client
    // and not by this loop.
    while (!outcome && std::chrono::steady_clock::now() < deadline) {
        queue.drain();
        std::this_thread::sleep_for(2ms);
    }
    return outcome;
}

// Waits until the worker has handed a completion to the queue.
void waitUntilQueued(const TaskQueue& queue) {
    // Looks at the queue without draining it, so the completion stays there undelivered. Running
    // out of time is not reported here. The callers notice it by their own checks.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (queue.empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
}

std::string text(const HttpResponse& r) {
    return std::string(r.body.begin(), r.body.end());
}

// Limits small enough for failing transfers to end within seconds. The cases rely on the numbers:
// the cap of 1048576 bytes appears in an expected error text, and three redirects make four hits
// on /loop.
HttpSettings quick() {
    HttpSettings s;
    s.connectTimeoutMs = 2000;
    s.totalTimeoutMs = 3000;
    s.maxBodyBytes = 1024 * 1024;
    s.maxRedirects = 3;
    return s;
}

} // namespace

TEST(CurlHttpClient, AnswersOfTheServerReachTheCompletion) {
    TestHttpServer server;
    server.route("/ok", {200, "{\"banner1\":[]}", {}, 0, Kind::Normal});
    server.route("/missing", {404, "not here", {}, 0, Kind::Normal});
    server.route("/broken", {500, "oops", {}, 0, Kind::Normal});
    server.route("/slow", {200, "late but fine", {}, 400, Kind::Normal});
    server.route("/chunked", {200, std::string(200000, 'c'), {}, 0, Kind::Chunked});
    server.route("/moved", {302, "", {{"Location", "/ok"}}, 0, Kind::Normal});
    server.route("/loop", {302, "", {{"Location", "/loop"}}, 0, Kind::Normal});
    server.route("/reset", {200, "", {}, 0, Kind::Reset});
    // One byte over the cap. The plain answer can be refused by its announced length, but a
    // chunked one announces none, so for the next route the bytes have to be counted as they
    // arrive.
    server.route("/big", {200, std::string(1024 * 1024 + 1, 'x'), {}, 0, Kind::Normal});
    server.route("/bigchunked", {200, std::string(1024 * 1024 + 1, 'x'), {}, 0, Kind::Chunked});
    // The scheme rule has to hold for redirect targets too, not only for the URL that was asked
    // for. The code stays 302, as the target is never fetched.
    server.route("/toftp", {302, "", {{"Location", "ftp://127.0.0.1/x"}}, 0, Kind::Normal});

    struct Case {
        const char* path;
        bool succeed;
        long code;
        std::string body;
        std::string errorPart; // expected inside the error text
    };
    // The code is that of the last answer received, even on failure, and 0 if none came, as with
    // /reset. The 404 and 500 answers count as failures but still hand over their bodies.
    const Case cases[] = {
        {"/ok", true, 200, "{\"banner1\":[]}", ""},
        {"/missing", false, 404, "not here", "404"},
        {"/broken", false, 500, "oops", "500"},
        {"/slow", true, 200, "late but fine", ""},
        {"/chunked", true, 200, std::string(200000, 'c'), ""},
        {"/moved", true, 200, "{\"banner1\":[]}", ""},
        {"/loop", false, 302, "", "redirect"},
        {"/reset", false, 0, "", "reset"},
        {"/big", false, 200, "", "larger than 1048576 bytes"},
        {"/bigchunked", false, 200, "", "larger than 1048576 bytes"},
        {"/toftp", false, 302, "", "ftp"},
    };
    TaskQueue queue;
    // One client serves the cases in turn, so a failed transfer must not spoil the next one.
    CurlHttpClient client(queue, quick());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto outcome = fetch(client, queue, server.url(c.path));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->thread, std::this_thread::get_id()); // delivered by the drain
        EXPECT_EQ(outcome->response.succeed, c.succeed);
        EXPECT_EQ(outcome->response.responseCode, c.code);
        EXPECT_EQ(outcome->response.tag, "GET test1");
        // The URL is the one that was asked for, also for /moved, whose body comes from /ok.
        EXPECT_EQ(outcome->response.url, server.url(c.path));
        // The flag is set for the two oversized answers and for no other failure, so a caller need
        // not search the error text.
        EXPECT_EQ(outcome->response.overCap, c.errorPart == "larger than 1048576 bytes");
        if (!c.succeed) {
            EXPECT_FALSE(outcome->response.errorBuffer.empty());
            EXPECT_NE(outcome->response.errorBuffer.find(c.errorPart), std::string::npos)
                << outcome->response.errorBuffer;
        } else {
            EXPECT_EQ(outcome->response.errorBuffer, "");
        }
        // An empty body in the table means that the body is not checked, not that it must be
        // empty.
        if (c.code != 0 && !c.body.empty()) {
            EXPECT_EQ(text(outcome->response), c.body);
        }
    }
    EXPECT_EQ(server.hits("/loop"), 4); // the first answer and three redirects, then it gives up
}

// The engine names no application: the agent is whatever the program configures, or none.
TEST(CurlHttpClient, SendsTheConfiguredUserAgentOnly) {
    TestHttpServer server;
    server.route("/ok", {200, "fine", {}, 0, Kind::Normal});
    for (const std::string agent : {"", "Tester/2.5"}) {
        SCOPED_TRACE(agent);
        TaskQueue queue;
        HttpSettings settings = quick();
        settings.userAgent = agent;
        CurlHttpClient client(queue, settings);
        auto outcome = fetch(client, queue, server.url("/ok"));
        ASSERT_TRUE(outcome.has_value());
        EXPECT_TRUE(outcome->response.succeed);
        const std::string head = server.lastRequest("/ok");
        ASSERT_FALSE(head.empty());
        // Without a configured agent the header must be absent altogether, not sent with an empty
        // value. With one, the line break in the searched text shows that nothing is added after
        // it.
        if (agent.empty())
            EXPECT_EQ(head.find("User-Agent:"), std::string::npos) << head;
        else
            EXPECT_NE(head.find("User-Agent: " + agent + "\r\n"), std::string::npos) << head;
    }
}

TEST(CurlHttpClient, DeadServerEndsWithATimeOut) {
    TestHttpServer server;
    server.route("/hang", {200, "", {}, 0, Kind::Hang});
    TaskQueue queue;
    HttpSettings settings = quick();
    settings.totalTimeoutMs = 300;
    CurlHttpClient client(queue, settings);
    auto started = std::chrono::steady_clock::now();
    auto outcome = fetch(client, queue, server.url("/hang"));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_FALSE(outcome->response.succeed);
    EXPECT_EQ(outcome->response.responseCode, 0);
    // The first letter is left out so that the text matches in either case.
    EXPECT_NE(outcome->response.errorBuffer.find("imed out"), std::string::npos)
        << outcome->response.errorBuffer;
    // Far above the 300 ms limit to allow for a busy machine, yet below the 10 s of fetch, so it
    // is the client's own limit that must have ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

// No server is needed, as the refusal comes before any connection. It still arrives through the
// queue like an answer. Besides foreign schemes the list holds a relative path, an empty URL, URLs
// without a host, a port above 65535 and a host with a space.
TEST(CurlHttpClient, RefusesEverySchemeButHttpAndHttps) {
    TaskQueue queue;
    CurlHttpClient client(queue, quick());
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "/webservice/api", "", "http://",
          "https:///path", "http://127.0.0.1:99999/", "http://a b/", "javascript:alert(1)"}) {
        SCOPED_TRACE(url);
        auto outcome = fetch(client, queue, url);
        ASSERT_TRUE(outcome.has_value());
        EXPECT_FALSE(outcome->response.succeed);
        EXPECT_NE(outcome->response.errorBuffer.find("refused"), std::string::npos);
    }
}

TEST(CurlHttpClient, NothingIsDeliveredBeforeTheMainThreadDrains) {
    TestHttpServer server;
    server.route("/ok", {200, "body", {}, 0, Kind::Normal});
    TaskQueue queue;
    CurlHttpClient client(queue, quick());
    bool called = false;
    HttpRequest request;
    request.url = server.url("/ok");
    request.callback = [&](HttpClient*, const HttpResponse&) { called = true; };
    client.send(std::move(request));
    // Without this wait the next check would pass just because the answer had not come yet.
    waitUntilQueued(queue);
    EXPECT_FALSE(called); // the answer waits in the queue
    queue.drain();
    EXPECT_TRUE(called);
}

TEST(CurlHttpClient, GoneOwnerAndCancelledRequestGetNothing) {
    TestHttpServer server;
    server.route("/ok", {200, "body", {}, 0, Kind::Normal});
    server.route("/slow", {200, "body", {}, 300, Kind::Normal});
    TaskQueue queue;
    CurlHttpClient client(queue, quick());
    // One counter for each fate: the owner is destroyed, the request is cancelled by its id, or
    // nothing happens to it. The last one is the control that shows answers do arrive in this
    // test.
    int gone = 0, cancelled = 0, kept = 0;

    auto owner = std::make_unique<HttpOwner>();
    HttpRequest a;
    a.url = server.url("/ok");
    a.setOwner(*owner);
    a.callback = [&](HttpClient*, const HttpResponse&) { ++gone; };
    client.send(std::move(a));

    HttpRequest b;
    b.url = server.url("/slow");
    // This request has no owner, so only the cancel below can silence it.
    b.callback = [&](HttpClient*, const HttpResponse&) { ++cancelled; };
    auto slowId = client.send(std::move(b));

    HttpOwner stays;
    HttpRequest c;
    c.url = server.url("/ok");
    c.setOwner(stays);
    c.callback = [&](HttpClient*, const HttpResponse&) { ++kept; };
    client.send(std::move(c));

    // The owner goes while its answer may already wait in the queue.
    std::this_thread::sleep_for(100ms);
    owner.reset();
    client.cancel(slowId);
    auto deadline = std::chrono::steady_clock::now() + 2s;
    // Drains for the full two seconds instead of stopping at the first answer, so that a late
    // delivery to the gone owner or for the cancelled request would still be counted.
    while (std::chrono::steady_clock::now() < deadline) {
        queue.drain();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(kept, 1);
}

TEST(CurlHttpClient, DestroyedClientDeliversNothingThatWasQueued) {
    TestHttpServer server;
    server.route("/ok", {200, "body", {}, 0, Kind::Normal});
    TaskQueue queue;
    bool called = false;
    {
        CurlHttpClient client(queue, quick());
        HttpRequest request;
        request.url = server.url("/ok");
        request.callback = [&](HttpClient*, const HttpResponse&) { called = true; };
        client.send(std::move(request));
        waitUntilQueued(queue);
        // The completion must be in the queue before the client goes at the end of this block.
        // Otherwise the test would only show that an unfinished request is dropped.
        ASSERT_FALSE(queue.empty());
    }
    // Whatever the dead client left in the queue runs now, and must not reach the callback.
    queue.drain();
    EXPECT_FALSE(called);
}

TEST(FakeHttpClient, AnswersInAnyOrderThroughTheQueueAndHonoursOwners) {
    TaskQueue queue;
    eng::FakeHttpClient client(queue);
    std::vector<std::string> seen;
    auto owner = std::make_unique<HttpOwner>();
    // Dereferences owner when it is called, so owned requests have to be made before the owner is
    // reset.
    auto make = [&](const std::string& url, bool owned) {
        HttpRequest r;
        r.url = url;
        r.tag = "GET test1";
        if (owned) r.setOwner(*owner);
        r.callback = [&seen](HttpClient*, const HttpResponse& resp) {
            seen.push_back(resp.url + " " + std::to_string(resp.responseCode) + " " +
                           std::string(resp.body.begin(), resp.body.end()));
        };
        return r;
    };
    auto first = client.send(make("https://host/a", false));
    auto second = client.send(make("https://host/b", false));
    auto owned = client.send(make("https://host/c", true));
    // Recorded in sent() but not in pending(), because the scheme is refused at once. Its
    // completion is queued before any of the answers below, which is why it is seen first, with
    // code 0 and an empty body after the last space.
    client.send(make("ftp://host/d", false));
    ASSERT_EQ(client.sent().size(), 4u);
    EXPECT_EQ(client.sent()[0].tag, "GET test1");
    EXPECT_EQ(client.pending(), (std::vector<HttpClient::RequestId>{first, second, owned}));

    // Answers are delivered in the order in which they are given, not the order of sending, so b
    // comes before a.
    EXPECT_TRUE(client.respond(second, 200, "B"));
    EXPECT_TRUE(client.respond(first, 404, "A"));
    EXPECT_TRUE(client.respond(owned, 200, "C"));
    EXPECT_FALSE(client.respond(first, 200, "again")); // answered already
    // The answer for c is already queued at this point. It is still dropped, so the owner is
    // checked at delivery and not when the answer is given.
    owner.reset();
    EXPECT_TRUE(seen.empty());
    queue.drain();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"ftp://host/d 0 ", "https://host/b 200 B", "https://host/a 404 A"}));
}

TEST(CurlHttpClient, CertificatesAreVerifiedAgainstTheConfiguredAuthority) {
    // curl takes proxies from the environment, and one of those must not come between the client
    // and the local server.
    TestHttpServer::bypassProxies();
    const std::string tls = std::string(VEIL_SOURCE_DIR) + "/tests/fixtures/tls/";
    veil_test::ChildProcess server(
        {"python3", tls + "https_server.py", tls + "server.pem", tls + "server.key"});
    // The script's first line of output is the port it listens on, so the test needs no fixed port
    // that might be taken.
    const std::string port = server.firstLine();
    ASSERT_FALSE(port.empty()) << "python3 (packages.txt) runs the HTTPS server";

    struct Case {
        const char* name;
        std::string caFile;
        std::string host;
        bool succeed;
        std::string errorPart;
    };
    // The server and its certificate are the same in all three cases. The second fails because the
    // test authority is not in the system store. The third has the right authority, but connects
    // under a name that the certificate does not carry.
    const Case cases[] = {
        {"trusted authority", tls + "ca.pem", "127.0.0.1", true, ""},
        {"system store only", "", "127.0.0.1", false, "certificate"},
        {"name not in the certificate", tls + "ca.pem", "localhost", false, "localhost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskQueue queue;
        HttpSettings settings = quick();
        settings.caFile = c.caFile;
        CurlHttpClient client(queue, settings);
        auto outcome = fetch(client, queue, "https://" + c.host + ":" + port + "/");
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->response.succeed, c.succeed) << outcome->response.errorBuffer;
        if (c.succeed) {
            EXPECT_EQ(text(outcome->response), "secure");
        } else {
            // The handshake fails before any HTTP is exchanged, so there is no status code.
            EXPECT_EQ(outcome->response.responseCode, 0);
            EXPECT_NE(outcome->response.errorBuffer.find(c.errorPart), std::string::npos)
                << outcome->response.errorBuffer;
        }
    }
}
