#include "engine/device/Folders.h"
#include "shell/download/DownloadPresets.h"
#include "shell/files/FileHelper.h"
#include "support/LoopbackServer.h"
#include "support/TestKit.h"

#include <atomic>

namespace {

using httplib::Request;
using httplib::Response;

const DateTime NOON(2026, 3, 2, 12);

class Downloads : public testing::Test {
protected:
    Downloads() {
        Folders::SetPersistent(TestFolder());
        Clock::Replace(NOON);
    }

    template <class Kind = DownloadRequest>
    std::shared_ptr<DownloadRequest> Make(const std::string& path) const {
        const auto request = std::make_shared<Kind>();
        request->requestUrl(server.Url(path));
        return request;
    }

    /// Runs the request, and gives the body or "failed".
    static std::string Fetch(const std::shared_ptr<DownloadRequest>& request) {
        int results = 0;
        request->SubscribeToResult([&] { ++results; });
        request->Send();
        EXPECT_TRUE(RunUntilAnswered([&] { return results > 0; }));
        RunFrames(3);
        EXPECT_EQ(results, 1);
        return request->_pCurrentStatus() == DownloadStatus::SUCCEEDED ? *request->_pResponseString() : "failed";
    }

    void AddRoutes(httplib::Server& routes) {
        routes.Get("/page", [this](const Request&, Response& response) {
            response.set_header("Alt-Svc", R"(h3=":443"; ma=86400)");
            response.set_header("Cache-Control", "public, max-age=3600");
            response.set_header("Date", NOON.ToHttpText());
            response.set_content(fmt::format("version {}", ++hits), "text/plain");
        });
        routes.Get("/flaky", [this](const Request&, Response& response) {
            response.status = ++hits < 3 ? 503 : 200;
            response.set_content("at last", "text/plain");
        });
        routes.Get(R"(/status/(\d+))", [this](const Request& request, Response& response) {
            ++hits;
            response.status = std::stoi(request.matches[1]);
        });
        routes.Get("/cut", [this](const Request&, Response& response) {
            ++hits;
            response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        routes.Get("/silent", [](const Request&, Response&) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
        routes.Post("/echo", [](const Request& request, Response& response) {
            response.body =
                request.get_header_value("Content-Type") + " " + request.get_header_value("X-Who") + " " + request.body;
        });
    }

    std::atomic<int> hits = 0;
    LoopbackServer server{[this](httplib::Server& routes) { AddRoutes(routes); }};
};

TEST_F(Downloads, ACachedCopyServesUntilItExpires) {
    EXPECT_EQ(Fetch(Make("/page")), "version 1");
    const auto cached = Make("/page");
    EXPECT_EQ(Fetch(cached), "version 1");
    EXPECT_EQ(cached->_pDownloadLocation(), DownloadLocation::LOCAL_PERSISTANT);
    EXPECT_EQ(cached->_pCacheTimeout(), TimeSpan::FromHours(1));

    Clock::Replace(NOON.AddHours(2));
    EXPECT_EQ(Fetch(Make<DownloadRequest_LocalOnly>("/page")), "failed");
    EXPECT_EQ(Fetch(Make("/page")), "version 2");
}

TEST_F(Downloads, ACopyWithAnEmptyHeaderFileCountsAsFresh) {
    const auto request = Make("/page");
    FileHelper::WriteTextFile(request->localFilePath, "old");
    FileHelper::WriteTextFile(request->localFilePath + "_headerInfo.txt", "");
    EXPECT_EQ(Fetch(request), "old");
}

TEST_F(Downloads, RetriesUntilTheServerAnswers) {
    const auto request = Make<DownloadRequest_RemoteOnly>("/flaky");
    EXPECT_EQ(Fetch(request), "at last");
    EXPECT_EQ(request->numAttempts, 2);
    EXPECT_FALSE(request->hasLocalFile());
}

TEST_F(Downloads, BadAnswersFailAfterFourAttemptsAndAreNotCached) {
    for (const char* path : {"/status/404", "/status/206", "/cut"}) {
        hits = 0;
        const auto request = Make(path);
        EXPECT_EQ(Fetch(request), "failed") << path;
        EXPECT_EQ(hits, 4) << path;
        EXPECT_FALSE(request->hasLocalFile()) << path;
    }
}

TEST_F(Downloads, ASilentServerTimesOut) {
    const auto request = Make<DownloadRequest_RemoteOnly>("/silent");
    request->_requestTimeout = 0.01f;
    EXPECT_EQ(Fetch(request), "failed");
    EXPECT_EQ(request->_pErrorString(), "Download request timed out");
}

TEST_F(Downloads, ACacheThatCannotBeWrittenIsFatalAtOnce) {
    LogCapture log;
    FileHelper::WriteTextFile(TestFolder() / "file", "");
    const auto request = Make("/page");
    request->dataPath((TestFolder() / "file/cache/").string());
    Fetch(request);
    EXPECT_EQ(request->_pCurrentStatus(), DownloadStatus::ERROR);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(log.TookError("Failed to Create directory"));
}

TEST_F(Downloads, PostsAFormOrJson) {
    const auto form = Make<DownloadRequest_RemoteOnly>("/echo");
    form->formData = {{"a", "1 2"}, {"b", "&"}};
    form->formHeaders = {{"X-Who", "me"}};
    EXPECT_EQ(Fetch(form), "application/x-www-form-urlencoded me a=1+2&b=%26");
    const auto json = Make<DownloadRequest_RemoteOnly>("/echo");
    json->_postData = "{}";
    EXPECT_EQ(Fetch(json), "application/json  {}");
}

TEST(DownloadRequest, NamesItsCopyAfterTheAddress) {
    Folders::SetPersistent(TestFolder());
    DownloadRequest request;
    request.requestUrl("file:///data/x/World.ostra3d?v=1&w=2");
    EXPECT_EQ(request.localFilePath, TestFolder() / "file__data_x_World_assetbundle_v_1_w_2");
}

TEST(CacheHeaders, TheLastDirectiveThatSetsAPeriodWins) {
    const std::pair<const char*, int> rows[] = {{"public, max-age=3600, must-revalidate", 3600},
                                                {"max-age=3600, no-cache", -1},
                                                {"no-cache, max-age=0", -1},
                                                {"no-cache, max-age=60", 60},
                                                {"public", -1}};
    for (const auto& [directives, seconds] : rows) {
        CacheHeaders headers;
        headers.Add("CACHE-CONTROL", directives);
        EXPECT_EQ(headers.FreshnessPeriod(), TimeSpan::FromSeconds(seconds)) << directives;
    }
}

TEST(CacheHeaders, ValuesWithQuotesSurviveTheFile) {
    const std::string text = "{\r\n\t\"ETAG\":\"\"x\":\"y\"\",\r\n\t\"EMPTY\":\"\",\r\n\t\"DATE\":\"today\"\r\n}";
    CacheHeaders headers;
    headers.AddFromFileText(text);
    EXPECT_EQ(headers.ToFileText(), text);
    EXPECT_EQ(headers.DownloadTime(), DateTime());
}

} // namespace
