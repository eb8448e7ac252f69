/*
 * Runs web requests against a local HTTP server and local files, and checks how each outcome is
 * reported: status, headers, body, progress and errors. A test picks a route from AddRoutes,
 * builds a request, sets its headers or timeout, and passes it to Complete, which sends it and
 * runs until it is done. Results are read after that. The server lives as long as its
 * LoopbackServer object, so the scope of that object decides when the address stops answering.
 */
#include "engine/web/WebRequest.h"

#include "engine/device/Folders.h"
#include "engine/render/Texture.h"
#include "engine/resources/SceneBundle.h"
#include "engine/web/WebText.h"
#include "support/LoopbackServer.h"
#include "support/TestKit.h"

namespace {

using httplib::Request;
using httplib::Response;

// Right after Send a request must not be done yet, even for a local file, so callers can rely on
// an answer arriving later. The request is returned to let the result be read in the same
// expression.
std::shared_ptr<WebRequest> Complete(std::shared_ptr<WebRequest> request) {
    request->Send();
    EXPECT_FALSE(request->IsDone());
    EXPECT_TRUE(RunUntilAnswered([&] { return request->IsDone(); }));
    return request;
}

void AddRoutes(httplib::Server& server) {
    server.Get(R"(/status/(\d+))", [](const Request& request, Response& response) {
        response.status = std::stoi(request.matches[1]);
        response.set_header("Cache-Control", "max-age=5");
        response.set_content("body", "text/plain");
    });
    server.Get("/to", [](const Request& request, Response& response) {
        response.set_redirect(request.get_param_value("url"));
    });
    // Answers with the X-Game header, the decoded form field "a b", a bar and the raw body, so one
    // string shows what was sent and how it was encoded.
    server.Post("/echo", [](const Request& request, Response& response) {
        response.set_content(request.get_header_value("X-Game") + request.get_param_value("a b") + "|" + request.body,
                             "text/plain");
    });
    // The provider never calls done on the sink, so chunks keep coming until the connection ends.
    server.Get("/endless", [](const Request&, Response& response) {
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return sink.write("more", 4);
        });
    });
}

} // namespace

TEST(WebRequest, FollowsARedirectAndGivesTheFinalHeaders) {
    const LoopbackServer server(AddRoutes);
    const auto request = Complete(WebRequest::Get(server.Url("/to?url=/status/206")));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->ResponseCode(), 206);
    EXPECT_EQ(request->Bytes(), "body");
    EXPECT_EQ(request->ResponseHeaders().at(0).first, "CACHE-CONTROL");
    EXPECT_EQ(request->ResponseHeader("cache-control"), "max-age=5");
    // Location belonged to the redirect answer, and headers of intermediate answers are not kept.
    EXPECT_FALSE(request->ResponseHeader("Location"));
}

TEST(WebRequest, TellsHttpErrorsFromNetworkErrors) {
    // Filled inside the block and used after it, when the server is destroyed and nothing listens
    // at that address.
    std::string closedUrl;
    {
        const LoopbackServer server(AddRoutes);
        const auto missing = Complete(WebRequest::Get(server.Url("/status/404")));
        EXPECT_TRUE(missing->IsHttpError() && !missing->IsNetworkError());
        EXPECT_NE(missing->Error(), "");
        // A redirect from http to a file URL ends as a network error instead of reading the file.
        EXPECT_TRUE(Complete(WebRequest::Get(server.Url("/to?url=file:///etc/passwd")))->IsNetworkError());
        closedUrl = server.Url("/");
    }
    const auto refused = Complete(WebRequest::Get(closedUrl));
    EXPECT_TRUE(refused->IsNetworkError() && !refused->IsHttpError());
    EXPECT_EQ(refused->ResponseCode(), 0);
}

TEST(WebRequest, PostsFormsAndBytes) {
    LogCapture log;
    const LoopbackServer server(AddRoutes);
    // No X-Game header is sent, so the decoded value comes first. In the body a space becomes "+",
    // "&" becomes %26, and the empty field keeps its "c=".
    EXPECT_EQ(Complete(WebRequest::PostForm(server.Url("/echo"), {{"a b", "1&é+"}, {"c", ""}}))->Bytes(),
              "1&é+|a+b=1%26%C3%A9%2B&c=");

    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const auto raw = WebRequest::PostBytes(server.Url("/echo"), std::string("a\0b", 3));
    raw->SetHeader("x-game", "first");
    raw->SetHeader("X-Game", "Ostra");
    // A value with a line break is refused with an error, and the earlier "Ostra" stays. Header
    // names match in any case, so "Ostra" had replaced "first".
    raw->SetHeader("X-Game", "smuggled\r\nX-Other: 1");
    EXPECT_TRUE(log.TookError("line break"));
    EXPECT_EQ(Complete(raw)->Bytes(), std::string("Ostra|a\0b", 9));
}

TEST(WebRequest, AnEndlessAnswerShowsProgressAndCanBeCutOff) {
    const LoopbackServer server(AddRoutes);
    auto released = WebRequest::Get(server.Url("/endless"));
    released->Send();
    for (int rise = 0; rise < 3; ++rise) {
        const float before = released->Progress();
        EXPECT_TRUE(RunUntilAnswered([&] { return released->Progress() > before; }));
    }
    EXPECT_LT(released->Progress(), 1);
    // Drops the test's pointer while the answer is still arriving.
    released.reset();

    const auto limited = WebRequest::Get(server.Url("/endless"));
    limited->SetTimeout(0.05f);
    EXPECT_TRUE(Complete(limited)->IsNetworkError());
}

TEST(WebRequest, AskedForHeadersOnlyIsDoneOnceTheFinalOnesHaveCome) {
    const LoopbackServer server([](httplib::Server& routes) {
        AddRoutes(routes);
        routes.Get("/endless-late", [](const Request&, Response& response) {
            response.set_header("Date", "Tue, 03 Mar 2020 10:00:00 GMT");
            // The body starts after 200 ms and has no end, so a request that waited for it would
            // run into its 5 second timeout and miss the 2 second limit below.
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                return sink.write("more", 4);
            });
        });
    });
    const std::pair<std::string, int> cases[] = {
        {"/endless-late", 200}, {"/to?url=/status/206", 206}, {"/status/404", 404}};
    for (const auto& [path, code] : cases) {
        const auto request = WebRequest::Get(server.Url(path), eReceiver::HEADERS);
        request->SetTimeout(5);
        const auto start = std::chrono::steady_clock::now();
        Complete(request);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << path;
        EXPECT_EQ(request->ResponseCode(), code) << path;
        EXPECT_EQ(request->IsHttpError(), code >= 400) << path;
        EXPECT_FALSE(request->IsNetworkError()) << path << ": " << request->Error();
        EXPECT_EQ(request->Bytes(), "") << path;
        EXPECT_TRUE(request->ResponseHeader(code == 200 ? "Date" : "Cache-Control")) << path;
    }
}

TEST(WebRequest, ReadsLocalFilesIntoItsReceivers) {
    HideGameContent();
    // The space and the bare "%" are put into the URL unescaped, and the file must still be found.
    AddContent("streaming/my 100%.bundle", R"({"scenes": {"Extra": {"objects": []}}})");
    // This file exists one level above the streaming folder, so the "../secret.txt" request below
    // cannot fail merely because the file is absent.
    AddContent("secret.txt", "outside the assets");
    ASSERT_TRUE(Bitmap::Blank({3, 2}).SavePng(Folders::Streaming() / "dot.png"));
    // Addresses inside the package lead to the streaming folder too: dot.png is saved there and
    // read through this prefix.
    const std::string package = "jar:file:///game.apk!/assets/";
    const std::string folder = "file://" + Folders::Streaming().string();

    const auto bundle = Complete(WebRequest::Get(folder + "/my 100%.bundle", eReceiver::BUNDLE));
    ASSERT_TRUE(bundle->GetBundle());
    EXPECT_EQ(bundle->GetBundle()->SceneNames().at(0), "Extra");
    EXPECT_TRUE(bundle->ResponseHeaders().empty());
    const auto picture = Complete(WebRequest::Get(package + "dot.png", eReceiver::TEXTURE));
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->GetTexture()->Width(), 3);

    EXPECT_NE(Complete(WebRequest::Get(package + "dot.png", eReceiver::BUNDLE))->Error(), "");
    for (const std::string& url : {folder + "/missing", folder, package + "../secret.txt"}) {
        EXPECT_NE(Complete(WebRequest::Get(url))->Error(), "") << url;
    }
}

TEST(WebText, EscapesAndHashes) {
    // The text already contains "%20", so its "%" must be escaped as well or it would come back as
    // a space.
    EXPECT_EQ(WebText::Unescape(WebText::Escape("a +%20é")), "a +%20é");
    EXPECT_EQ(WebText::Escape(""), "");
    EXPECT_EQ(WebText::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}
