#include "desktop/http/CurlHttp.h"

#include "engine/core/Curl.h"
#include "tests/support/CurlStandIn.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdarg>

namespace test {
namespace {

using namespace std::literals;
using engine::HttpRequest;
using engine::HttpResponse;
using testing::HasSubstr;
using testing::Not;

/// Makes the request and waits for its one answer.
HttpResponse fetch(desktop::CurlHttp& http, HttpRequest request)
{
    int answers = 0;
    std::optional<HttpResponse> response;
    // The handle has to be kept until the answer has come, because dropping it abandons the
    // request.
    const auto handle = http.request(std::move(request), [&](const HttpResponse& answer) {
        ++answers;
        response = answer;
    });
    EXPECT_FALSE(response) << "answered inside the call";
    EXPECT_TRUE(deliverUntil(http, [&] { return response.has_value(); }));
    // One more round, so that a second answer to the same request would be counted.
    http.deliver();
    EXPECT_EQ(answers, 1);
    return response.value();
}

// Gives the request a client of its own, which is gone again on return.
HttpResponse fetch(HttpRequest request, const desktop::HttpLimits& limits = {})
{
    desktop::CurlHttp http{{}, limits};
    return fetch(http, std::move(request));
}

TEST(CurlHttp, SendsMethodHeadersAndBody)
{
    LoopbackServer server;
    server.on("/echo", [](const LoopbackServer::Request& request) {
        // The reply repeats what arrived, so one comparison covers method, header and body. A
        // request without the header makes at() throw.
        return LoopbackServer::Reply{201, request.method + request.headers.at("X-Key") + request.body};
    });
    // The zero byte checks that the body is sent by length, and the empty POST that it does not
    // turn into a GET.
    const std::vector<std::tuple<HttpRequest::Method, std::string, std::string>> cases{
        {HttpRequest::Method::get, "", "GET7"},
        {HttpRequest::Method::post, "a\0b"s, "POST7a\0b"s},
        {HttpRequest::Method::post, "", "POST7"},
        {HttpRequest::Method::put, "{}", "PUT7{}"},
    };
    for (const auto& [method, body, echo] : cases) {
        const auto response = fetch({method, server.url("/echo"), {{"X-Key", "7"}}, body});
        EXPECT_EQ(response.status, 201);
        EXPECT_EQ(response.body, echo);
    }
}

TEST(CurlHttp, FollowsRedirectsAndPassesBadStatusesOn)
{
    LoopbackServer server;
    server.on("/old", {.status = 302, .headers = {{"Location", "/gone"}}});
    const auto response = fetch({.url = server.url("/old")});
    EXPECT_EQ(response.error, std::nullopt);
    EXPECT_EQ(response.status, 404);
    // The response carries the address that finally answered, not the one asked for. Nothing is
    // registered there, hence the 404, which is a status and not an error.
    EXPECT_EQ(response.url, server.url("/gone"));
}

TEST(CurlHttp, ARedirectedPostStaysAPostUnlessItIsSentToSeeItsResult)
{
    LoopbackServer server;
    server.on("/new", [](const auto& request) {
        return LoopbackServer::Reply{.body = request.method + ' ' + request.body};
    });
    // After 303 the client asks for the result with a GET and no body, so nothing follows the
    // space. After 301 and 302 both method and body are kept.
    const std::pair<int, const char*> cases[]{{301, "POST a=1"}, {302, "POST a=1"}, {303, "GET "}};
    for (const auto& [status, arrived] : cases) {
        server.on("/old", {.status = status, .headers = {{"Location", "/new"}}});
        EXPECT_EQ(fetch({.method = HttpRequest::Method::post, .url = server.url("/old"), .body = "a=1"}).body,
                  arrived);
    }
}

TEST(CurlHttp, ABodyOrCredentialsFollowARedirectOnlyOnTheirOwnHost)
{
    LoopbackServer home;
    LoopbackServer elsewhere;
    home.on("/here", {.body = "home"});
    elsewhere.on("/there", {.body = "elsewhere"});
    const auto redirect = [&](int status, const std::string& to) {
        home.on("/old", {.status = status, .headers = {{"Location", to}}});
    };
    auto withUser = home.url("/old");
    withUser.insert("http://"s.size(), "player:secret@");
    using enum HttpRequest::Method;

    // Requests that must not leave their host: those with a method that carries a body, even an
    // empty one, and those with credentials in a header or in the address. The lower-case
    // "authorization" shows that the case of a header's name does not matter.
    const std::vector<HttpRequest> keptHome{
        {.method = post, .url = home.url("/old"), .body = "score=1"},
        {.method = post, .url = home.url("/old")},
        {.method = put, .url = home.url("/old"), .body = "{}"},
        {.url = home.url("/old"), .headers = {{"authorization", "Bearer secret"}}},
        {.url = home.url("/old"), .headers = {{"Cookie", "session=secret"}}},
        {.url = withUser},
    };
    for (const int status : {301, 302, 303, 307, 308}) {
        redirect(status, elsewhere.url("/there"));
        for (const auto& request : keptHome) {
            const auto response = fetch(request);
            EXPECT_EQ(response.error, "Redirected to another host") << status << ' ' << request.url;
            EXPECT_EQ(response.body, "");
        }
        // The error alone would not show that the data stayed home; the other server must not have
        // seen a request at all. This count covers all rounds so far, so the redirect that is
        // allowed comes after the loop.
        EXPECT_EQ(elsewhere.requests().size(), 0U) << status;

        // The same requests and statuses, now within one host, must all arrive.
        redirect(status, "/here");
        for (const auto& request : keptHome)
            EXPECT_EQ(fetch(request).body, "home") << status << ' ' << request.url;
    }

    redirect(302, elsewhere.url("/there"));
    // A GET with an ordinary header may go to another host: X-Key does not count as a credential.
    EXPECT_EQ(fetch({.url = home.url("/old"), .headers = {{"X-Key", "7"}}}).body, "elsewhere");
}

TEST(CurlHttp, RefusesWhatIsUnsafeAndNeverNamesTheAddress)
{
    LoopbackServer server;
    // A valid page at the root, so the requests to it fail for what is wrong with them and not for
    // want of an answer.
    server.on("/", {.body = "fine"});
    server.on("/large", {.body = std::string(1001, 'x')});
    server.on("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});
    server.on("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});

    // The line break in the header would otherwise start a second header, X-Admin. The large body
    // is one byte over the limit of 1000 set below.
    const std::vector<HttpRequest> requests{
        {.url = "file:///etc/passwd"},
        {.url = server.url().substr("http://"s.size())},
        {.url = server.url("/\0hidden"s)},
        {.url = server.url(), .headers = {{"X-Name", "a\r\nX-Admin: yes"}}},
        {.url = server.url("/large")},
        {.url = server.url("/circle")},
        {.url = server.url("/local")},
        {.url = "http://127.0.0.1:1/"},
    };
    for (const auto& request : requests) {
        const auto response = fetch(request, {.largestBody = 1000});
        ASSERT_TRUE(response.error) << request.url;
        EXPECT_THAT(*response.error, Not(HasSubstr("127.0.0.1")));
        // Nothing of a body that was cut off at the limit is passed on.
        EXPECT_EQ(response.body, "");
    }
}

/// Makes libcurl answer as one too old to know an option: setting it fails, and changes nothing.
class WithoutOption {
public:
    explicit WithoutOption(CURLoption option)
    {
        // Both values are stored before the replacement is installed, because setOption reads them
        // as soon as libcurl's setter is called.
        missing_ = option;
        real_ = reinterpret_cast<SetOption>(engine::curl::find("curl_easy_setopt"));
        engine::curl::easy_setopt.address = &setOption;
    }
    // A copy would put the real function back when it ends, while the first object still counts on
    // the replacement.
    WithoutOption(const WithoutOption&) = delete;
    WithoutOption& operator=(const WithoutOption&) = delete;
    ~WithoutOption() { engine::curl::easy_setopt.address = real_.load(); }

private:
    using SetOption = decltype(&curl_easy_setopt);

    static CURLcode setOption(CURL* handle, CURLoption option, ...)
    {
        // Returns before the real function is called, so the handle keeps its default for this
        // option.
        if (option == missing_)
            return CURLE_UNKNOWN_OPTION;
        std::va_list arguments;
        va_start(arguments, option);
        // The type of the value follows from the number of the option.
        CURLcode result = CURLE_OK;
        // An argument must be read with the type it was passed as. libcurl numbers its options in
        // blocks of 10,000: long values come first, then pointers, functions from 20,000,
        // curl_off_t from 30,000 and blobs from 40,000. CURLOPT_TIMEOUT_MS, for one, is 155 and
        // read as a long. Functions and blobs are read as pointers.
        if (option < CURLOPTTYPE_OBJECTPOINT)
            result = real_.load()(handle, option, va_arg(arguments, long));
        else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
            result = real_.load()(handle, option, va_arg(arguments, curl_off_t));
        else
            result = real_.load()(handle, option, va_arg(arguments, void*));
        va_end(arguments);
        return result;
    }

    // Static, since libcurl's setter has no room for an object. Two of these objects at once would
    // therefore overwrite each other's option.
    static inline std::atomic<CURLoption> missing_;
    static inline std::atomic<SetOption> real_;
};

TEST(CurlHttp, SendsNothingThatLibcurlCannotGuard)
{
    LoopbackServer server;
    server.on("/", {.body = "fine"});
    auto withUser = server.url();
    withUser.insert("http://"s.size(), "player:secret@");
    using enum HttpRequest::Method;
    const HttpRequest plain{.url = server.url()};
    const HttpRequest posted{.method = post, .url = server.url(), .body = "score=1"};
    const HttpRequest putBody{.method = put, .url = server.url(), .body = "{}"};
    const HttpRequest authorized{.url = server.url(), .headers = {{"Authorization", "Bearer secret"}}};

    // Pairs an option that libcurl is made to refuse with a request, and says whether that request
    // may still go out.
    struct Case {
        CURLoption missing;
        HttpRequest request;
        bool isSent;
    };
    // An option matters if the request relies on it. CURLOPT_PREREQFUNCTION stops a request with a
    // body or credentials, but not the plain one, and a refused CURLOPT_ACCEPT_ENCODING stops none
    // here.
    const std::vector<Case> cases{
        {CURLOPT_PREREQFUNCTION, posted, false},
        {CURLOPT_PREREQFUNCTION, putBody, false},
        {CURLOPT_PREREQFUNCTION, authorized, false},
        {CURLOPT_PREREQFUNCTION, {.url = withUser}, false},
        {CURLOPT_PREREQDATA, posted, false},
        {CURLOPT_REDIR_PROTOCOLS_STR, posted, false},
        {CURLOPT_REDIR_PROTOCOLS_STR, authorized, false},
        {CURLOPT_REDIR_PROTOCOLS_STR, plain, false},
        {CURLOPT_URL, plain, false},
        {CURLOPT_FOLLOWLOCATION, plain, false},
        {CURLOPT_MAXREDIRS, plain, false},
        {CURLOPT_CONNECTTIMEOUT_MS, plain, false},
        {CURLOPT_TIMEOUT_MS, plain, false},
        {CURLOPT_NOSIGNAL, plain, false},
        {CURLOPT_WRITEFUNCTION, plain, false},
        {CURLOPT_WRITEDATA, plain, false},
        {CURLOPT_POSTFIELDSIZE_LARGE, posted, false},
        {CURLOPT_COPYPOSTFIELDS, posted, false},
        {CURLOPT_CUSTOMREQUEST, putBody, false},
        {CURLOPT_POSTREDIR, posted, false},
        {CURLOPT_POSTREDIR, putBody, false},
        {CURLOPT_HTTPHEADER, authorized, false},
        // A request that may go to any host needs no check of where it goes.
        {CURLOPT_PREREQFUNCTION, plain, true},
        {CURLOPT_QUICK_EXIT, posted, true},
        {CURLOPT_ACCEPT_ENCODING, authorized, true},
    };
    for (const auto& [missing, request, isSent] : cases) {
        SCOPED_TRACE(testing::Message() << "option " << missing << ", " << request.url);
        // The server is shared by all cases, so arrivals are compared with the count before this
        // one.
        const auto arrived = server.requests().size();
        // Has to be in place before fetch creates its client, and lasts until the end of this
        // round.
        const WithoutOption libcurl{missing};
        const auto response = fetch(request);
        if (isSent) {
            EXPECT_EQ(response.error, std::nullopt);
            EXPECT_EQ(response.body, "fine");
            EXPECT_EQ(server.requests().size(), arrived + 1);
        } else {
            EXPECT_EQ(response.error, "The request cannot be made safely");
            EXPECT_EQ(response.body, "");
            EXPECT_EQ(server.requests().size(), arrived);
        }
    }
}

TEST(CurlHttp, SendsNoRequestThatGoesWithoutAnyOfItsHeaders)
{
    LoopbackServer server;
    const HttpRequest request{.url = server.url(),
                              .headers = {{"X-Key", "7"}, {"Authorization", "Bearer secret"}}};
    // Which call to make the list fails, as when memory runs out.
    static std::atomic<int> failing;
    static std::atomic<int> calls;
    const auto append = [](curl_slist* list, const char* line) -> curl_slist* {
        using Append = decltype(&curl_slist_append);
        if (calls++ == failing)
            return nullptr;
        return reinterpret_cast<Append>(engine::curl::find("curl_slist_append"))(list, line);
    };
    // Failing call 0 loses the first header and call 1 the second. Either way the request must be
    // refused, not sent with the header that is left.
    for (const int call : {0, 1}) {
        failing = call;
        calls = 0;
        const CurlStandIn libcurl{engine::curl::slist_append, append};
        EXPECT_EQ(fetch(request).error, "The request cannot be made safely") << call;
    }
    EXPECT_EQ(server.requests().size(), 0U);

    EXPECT_EQ(fetch(request).error, std::nullopt);
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests()[0].headers.at("X-Key"), "7");
    EXPECT_EQ(server.requests()[0].headers.at("Authorization"), "Bearer secret");
}

TEST(CurlHttp, ARequestThatCannotJoinTheOthersIsAnsweredAndTheNextGoesOut)
{
    LoopbackServer server;
    server.on("/", {.body = "fine"});
    desktop::CurlHttp http;
    {
        // Limited to this block, so that the second request, made by the same client, meets the
        // real function again. It shows that the failure has left the client usable.
        const CurlStandIn libcurl{engine::curl::multi_add_handle,
                                  [](CURLM*, CURL*) { return CURLM_OUT_OF_MEMORY; }};
        EXPECT_EQ(fetch(http, {.url = server.url()}).error, "The request cannot be started");
    }
    EXPECT_EQ(server.requests().size(), 0U);
    EXPECT_EQ(fetch(http, {.url = server.url()}).body, "fine");
}

TEST(CurlHttp, WithoutAMultiHandleEachRequestIsAnsweredAndTheWorkerSleeps)
{
    LoopbackServer server;
    // Counts calls that drive transfers. With no multi handle there is nothing to drive, so any
    // call would mean that the worker spins instead of sleeping.
    static std::atomic<int> driven = 0;
    const CurlStandIn noMulti{engine::curl::multi_init, []() -> CURLM* { return nullptr; }};
    const CurlStandIn perform{engine::curl::multi_perform, [](CURLM*, int*) {
                                  ++driven;
                                  return CURLM_BAD_HANDLE;
                              }};
    const CurlStandIn poll{engine::curl::multi_poll, [](CURLM*, curl_waitfd*, unsigned, int, int*) {
                               ++driven;
                               return CURLM_BAD_HANDLE;
                           }};
    desktop::CurlHttp http;
    // The second request comes after the worker has answered the first, and so after anything
    // that it does between two requests.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(fetch(http, {.url = server.url()}).error, "The request cannot be started") << round;
    EXPECT_EQ(driven, 0);
    EXPECT_EQ(server.requests().size(), 0U);
}

TEST(CurlHttp, GivesUpOnAServerThatNeverAnswers)
{
    std::atomic<bool> released = false;
    LoopbackServer server;
    server.on("/", [&](const LoopbackServer::Request&) {
        // Blocks for as long as the value is false, which keeps the server silent beyond the
        // client's 50 milliseconds.
        released.wait(false);
        return LoopbackServer::Reply{};
    });
    EXPECT_THAT(fetch({.url = server.url()}, {.total = 50ms}).error, testing::Optional(HasSubstr("Timeout")));
    // The handler is still waiting at this point. Without the release it would go on waiting while
    // the server is being destroyed.
    released = true;
    released.notify_all();
}

TEST(CurlHttp, AnAbandonedRequestIsNotAnsweredEvenIfItHasFinished)
{
    LoopbackServer server;
    std::atomic<int> finished = 0;
    int answers = 0;
    engine::Subscription first;
    engine::Subscription second;
    desktop::CurlHttp http{[&] { ++finished; }};
    // The first answer drops both handles, its own from inside its callback and that of a request
    // whose answer is already waiting.
    first = http.request({.url = server.url()}, [&](const HttpResponse&) {
        ++answers;
        first.reset();
        second.reset();
    });
    second = http.request({.url = server.url()}, [&](const HttpResponse&) { ++answers; });

    // Both transfers must be over before anything is delivered; otherwise the test would cancel a
    // request that is still running, which is an easier case.
    ASSERT_TRUE(waitUntil([&] { return finished == 2; }));
    EXPECT_TRUE(http.deliver());
    // Nothing may be left to deliver: the abandoned answer was discarded, not put off.
    EXPECT_FALSE(http.deliver());
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace test
