// The web document road against a local server: request, file in the writable folder, parse, pictures.
#include "game/web/WebDocument.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/support/LocalWebService.h"
#include "tests/support/ProgressiveJpeg.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

using veil_test::LocalWebService;

namespace {

// The usual good answer of these tests: two games, the second with an extra field, joined from two
// raw strings into one line of JSON without a break.
const char* kSingleGame = R"({"singlegame":[{"icon":"http://a/1.png","ituneslink":"https://s/1"},)"
                          R"({"icon":"http://a/2.png","ituneslink":"https://s/2","appname":"Two"}]})";

// Gives each test a clean director, a temporary writable folder and its own local server, so a
// document written by one test cannot be found by another.
class WebDocumentTest : public ::testing::Test {
protected:
    WebDocumentTest() {
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->setWritablePath(folder_.path());
        web_ = std::make_unique<LocalWebService>();
    }
    ~WebDocumentTest() override {
        // The server is stopped before the director is reset. The members then go in reverse
        // order: owner_ first, which silences requests still open in its name, and folder_ last.
        web_.reset();
        eng::Director::getInstance()->reset();
    }

    // Starts out unfinished and is filled in by whichever callback answers. An empty failure with
    // done set means success, or an answer nobody wanted.
    struct Outcome {
        bool done = false;
        std::optional<web::Failure> failure;
        std::string root; // the parsed root's "singlegame" icons, joined
    };

    // Sends the document request for the path and runs frames until it has been answered.
    Outcome fetchDocument(const std::string& path, bool wanted = true) {
        Outcome out;
        web::DocumentRequest request;
        request.url = web_->url(path);
        request.tag = "GET test1";
        request.fileName = "singlegame.json";
        // An unwanted answer runs neither callback below, so the question itself has to mark the
        // outcome as done; otherwise the frame loop would wait until its time ran out.
        request.wanted = [&out, wanted] {
            if (!wanted) out.done = true;
            return wanted;
        };
        request.onDocument = [&out](const rapidjson::Value& root) {
            out.done = true;
            // An element without a string icon adds "-", so it still leaves a mark in the joined
            // text: two icons a and b give "a;b;".
            for (const rapidjson::Value* element : web::objectElements(root, "singlegame"))
                out.root += web::stringMember(*element, "icon").value_or("-") + ";";
        };
        request.onFailure = [&out](web::Failure why) {
            out.done = true;
            out.failure = why;
        };
        web::requestDocument(owner_, std::move(request));
        EXPECT_TRUE(LocalWebService::frameUntil([&] { return out.done; })) << path;
        return out;
    }

    struct PictureOutcome {
        bool done = false;
        std::optional<web::Failure> failure;
        // The counted reference keeps the texture alive after the callback has returned, so the
        // test can still measure it.
        eng::RefPtr<eng::Texture2D> texture;
    };
    // Sends the picture request (its address and the callbacks set here) on behalf of the fixture.
    eng::HttpClient::RequestId sendPicture(web::PictureRequest request, PictureOutcome& out) {
        request.onPicture = [&out](eng::Texture2D* t) {
            out.done = true;
            out.texture = t;
        };
        request.onFailure = [&out](web::Failure why) {
            out.done = true;
            out.failure = why;
        };
        return web::requestPicture(owner_, std::move(request));
    }

    // Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives
    // an empty string.
    std::string fileText(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    veil_test::TempFolder folder_;
    std::unique_ptr<LocalWebService> web_;
    eng::HttpOwner owner_;
};

TEST_F(WebDocumentTest, ADocumentIsWrittenByteForByteAndParsedFromTheFile) {
    web_->answer("/webservice/api/singlegame/5", kSingleGame);
    const Outcome out = fetchDocument("/webservice/api/singlegame/5");
    EXPECT_FALSE(out.failure);
    EXPECT_EQ(out.root, "http://a/1.png;http://a/2.png;");
    // The file must equal the answer exactly: it is the received text that is stored, not JSON
    // written out again after parsing.
    EXPECT_EQ(fileText("singlegame.json"), kSingleGame);
}

// The status is judged before the body: the 500 row carries a well-formed document and still fails
// as Request. With status 200, a body that yields no usable root object fails as NoDocument, and
// so does the bare "{}", although it is valid JSON.
TEST_F(WebDocumentTest, UnusableAnswersFailQuietlyWithTheirReason) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        web::Failure why;
    };
    const std::vector<Case> cases = {
        {"empty", 200, "", web::Failure::NoDocument},
        {"two bytes", 200, "{}", web::Failure::NoDocument},
        {"brace", 200, "{", web::Failure::NoDocument},
        {"array root", 200, "[1,2,3]", web::Failure::NoDocument},
        {"string root", 200, "\"singlegame\"", web::Failure::NoDocument},
        {"not json", 200, "<html>oops</html>", web::Failure::NoDocument},
        // nested far deeper than any stack would take, were the parse recursive
        {"deep", 200, std::string(100000, '[') + std::string(100000, ']'), web::Failure::NoDocument},
        {"missing", 404, "not here", web::Failure::Request},
        {"server error", 500, R"({"singlegame":[]})", web::Failure::Request},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance of the case from the start of the vector is its index, so every case has a
        // path of its own: /doc/0, /doc/1 and so on.
        const std::string path = "/doc/" + std::to_string(&c - cases.data());
        web_->answer(path, c.body, c.status);
        eng::LogCapture log;
        const Outcome out = fetchDocument(path);
        ASSERT_TRUE(out.failure);
        EXPECT_EQ(*out.failure, c.why);
        EXPECT_TRUE(out.root.empty());
        // Only a failed request is logged. A body that cannot be used is reported through the
        // callback alone.
        const bool logged = log.contains("onHttpRequestCompleted - Response failed");
        EXPECT_EQ(logged, c.why == web::Failure::Request);
        if (logged) {
            const auto texts = log.texts();
            const std::string code = "onHttpRequestCompleted - Response code: " + std::to_string(c.status);
            EXPECT_NE(std::find(texts.begin(), texts.end(), code), texts.end());
        }
    }
}

TEST_F(WebDocumentTest, ElementsThatAreNotObjectsAndFieldsThatAreNotStringsAreSkipped) {
    rapidjson::Document doc;
    doc.Parse(R"({"singlegame":[1,"x",null,[],{"icon":5,"ituneslink":"https://s/a"},{"icon":"http://i/b"}],)"
              R"("other":{"icon":"no"}})");
    ASSERT_FALSE(doc.HasParseError());
    const auto elements = web::objectElements(doc, "singlegame");
    // Of the six elements only the last two are objects. The first of them stays in the list
    // although its icon is the number 5; it is just that field that reads as absent.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_FALSE(web::stringMember(*elements[0], "icon"));
    EXPECT_EQ(web::stringMember(*elements[0], "ituneslink").value_or(""), "https://s/a");
    EXPECT_EQ(web::stringMember(*elements[1], "icon").value_or(""), "http://i/b");
    EXPECT_FALSE(web::stringMember(*elements[1], "ituneslink"));
    EXPECT_TRUE(web::objectElements(doc, "other").empty());   // not an array
    EXPECT_TRUE(web::objectElements(doc, "missing").empty()); // absent
    EXPECT_TRUE(web::objectElements(*elements[0], "icon").empty());
}

// The log is compared as a whole list, so the order counts and no extra line may appear. The
// success lines come first, and the path line follows only when logPath is set.
TEST_F(WebDocumentTest, TheSuccessLinesAndTheOptionalPathAreLoggedBeforeTheBodyIsWritten) {
    web_->answer("/doc", kSingleGame);
    struct Case {
        std::vector<std::string> lines;
        bool logPath;
    };
    const std::vector<Case> cases = {{{"\n"}, false}, {{"Http Test, dump data: ", "\n"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        eng::LogCapture log;
        bool done = false;
        web::DocumentRequest request;
        request.url = web_->url("/doc");
        request.fileName = "doc.json";
        request.successLines = c.lines;
        request.logPath = c.logPath;
        request.onDocument = [&](const rapidjson::Value&) { done = true; };
        web::requestDocument(owner_, std::move(request));
        ASSERT_TRUE(LocalWebService::frameUntil([&] { return done; }));
        std::vector<std::string> expected = c.lines;
        // The expected path is the one in the fixture's folder, since the file name given in the
        // request is resolved against the writable path.
        if (c.logPath) expected.push_back("Path= " + (folder_ / "doc.json"));
        EXPECT_EQ(log.texts(), expected);
    }
}

TEST_F(WebDocumentTest, TheElementWalkKeepsEveryPositionAndTellsAMissingArrayFromAnEmptyOne) {
    rapidjson::Document doc;
    doc.Parse(R"({"list":[1,{"a":"x"},null,{"a":2}],"empty":[],"object":{},"text":"x"})");
    ASSERT_FALSE(doc.HasParseError());
    const auto list = web::arrayElements(doc, "list");
    ASSERT_TRUE(list);
    // Unlike objectElements(), this walk keeps numbers and nulls, so an index still tells the
    // position in the document. stringMember() has to accept such elements and answer with
    // nothing.
    ASSERT_EQ(list->size(), 4u);
    EXPECT_FALSE(web::stringMember(*(*list)[0], "a"));
    EXPECT_EQ(web::stringMember(*(*list)[1], "a").value_or(""), "x");
    EXPECT_FALSE(web::stringMember(*(*list)[2], "a"));
    EXPECT_FALSE(web::stringMember(*(*list)[3], "a"));
    // An array that is present but empty gives a value holding no elements. A member that is
    // absent or of another type gives no value at all, as the loop below checks.
    ASSERT_TRUE(web::arrayElements(doc, "empty"));
    EXPECT_TRUE(web::arrayElements(doc, "empty")->empty());
    for (const char* name : {"object", "text", "missing"})
        EXPECT_FALSE(web::arrayElements(doc, name)) << name;
    EXPECT_FALSE(web::arrayElements(*(*list)[0], "list")) << "a root that is not an object";
}

TEST_F(WebDocumentTest, AFileThatCannotBeWrittenEndsTheRoadWithoutReadingAnOlderOne) {
    // An older document is on disk; the new one cannot replace it, because a folder stands in its way.
    std::ofstream(folder_ / "older.json") << kSingleGame;
    // A folder with the document's own file name makes the write fail whatever rights the test
    // runs with.
    std::filesystem::create_directory(folder_ / "singlegame.json");
    web_->answer("/doc", kSingleGame);
    const Outcome out = fetchDocument("/doc");
    ASSERT_TRUE(out.failure);
    EXPECT_EQ(*out.failure, web::Failure::Write);
    EXPECT_TRUE(out.root.empty());
}

TEST_F(WebDocumentTest, AnswersForAGoneOwnerOrAnUnwantedOneRunNothing) {
    web_->answer("/slow", kSingleGame, 200, 300);
    bool called = false;
    {
        // The owner lives only to the end of this block, so it is gone before any frame has run.
        // The non-zero id shows that the request was accepted all the same.
        eng::HttpOwner shortLived;
        web::DocumentRequest request;
        request.url = web_->url("/slow");
        request.fileName = "slow.json";
        request.onDocument = [&](const rapidjson::Value&) { called = true; };
        request.onFailure = [&](web::Failure) { called = true; };
        EXPECT_NE(web::requestDocument(shortLived, std::move(request)), 0u);
    }
    // Waits for the server to see the request, so that the silence checked below comes from the
    // missing owner and not from a request that was never sent.
    LocalWebService::frameUntil([&] { return web_->hits("/slow") == 1; });
    // The condition is never true, so frames run for the full 600 ms and a late answer has the
    // time to show up.
    LocalWebService::frameUntil([] { return false; }, std::chrono::milliseconds(600));
    EXPECT_FALSE(called);
    // Besides the callbacks, the write is skipped too: the owner is looked at before anything
    // reaches the disk.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "slow.json"));

    web_->answer("/doc", kSingleGame);
    // The same holds for an owner that is alive but no longer wants the answer: no callback runs
    // and no file appears.
    const Outcome out = fetchDocument("/doc", /*wanted=*/false);
    EXPECT_FALSE(out.failure);
    EXPECT_TRUE(out.root.empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "singlegame.json"));
}

TEST_F(WebDocumentTest, PicturesDecodeIntoTexturesAndEverythingElseFails) {
    web_->answer("/icon.png", LocalWebService::png(30, 20));
    web_->answer("/not-a-picture.png", "GIF89a and then nothing");
    web_->answer("/gone.png", "", 404);
    // Past the client's 1 MiB cap: a picture that cannot be shown, unless the status says there is none.
    const std::string overCap(1024 * 1024 + 1, 'x');
    web_->answer("/huge.png", overCap);
    web_->answer("/huge-gone.png", overCap, 404);
    struct Case {
        std::string url;
        std::optional<web::Failure> why;
    };
    // An empty reason means that a texture is expected. The last four addresses are refused before
    // anything is sent, since they are not absolute web links. The two huge rows have the same
    // body and differ only by status: 404 makes it a failed request, 200 a picture that cannot be
    // used.
    const std::vector<Case> cases = {
        {web_->url("/icon.png"), std::nullopt},
        {web_->url("/not-a-picture.png"), web::Failure::NotAPicture},
        {web_->url("/gone.png"), web::Failure::Request},
        {web_->url("/huge.png"), web::Failure::NotAPicture},
        {web_->url("/huge-gone.png"), web::Failure::Request},
        {"", web::Failure::Refused},
        {"file:///etc/hostname", web::Failure::Refused},
        {"ftp://127.0.0.1/icon.png", web::Failure::Refused},
        {"/icon.png", web::Failure::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        PictureOutcome out;
        web::PictureRequest request;
        request.url = c.url;
        eng::LogCapture log;
        const auto id = sendPicture(std::move(request), out);
        // Id 0 is kept for refused addresses; a request that goes out and fails later still has a
        // real id.
        EXPECT_EQ(id == 0, c.why == web::Failure::Refused);
        EXPECT_EQ(log.contains(c.url), id != 0); // the address is logged when it goes out
        ASSERT_TRUE(LocalWebService::frameUntil([&] { return out.done; }));
        EXPECT_EQ(out.failure, c.why);
        if (!c.why) {
            ASSERT_TRUE(out.texture);
            EXPECT_EQ(out.texture->getPixelsWide(), 30);
            EXPECT_EQ(out.texture->getPixelsHigh(), 20);
        } else {
            EXPECT_FALSE(out.texture);
        }
    }
    // The good picture was fetched once, so neither the success nor the failures after it caused a
    // second request.
    EXPECT_EQ(web_->hits("/icon.png"), 1);
}

// A downloaded picture is decoded on the picture decoder's workers, never on the main thread, and one
// larger than it is shown is kept at the size shown; a picture of too many scans is none.
TEST_F(WebDocumentTest, PicturesAreDecodedOffTheMainThreadAtTheSizeTheyAreShown) {
    const std::vector<std::uint8_t> manyScans = veil_test::progressiveJpeg(256, 256, 64);
    web_->answer("/big.png", LocalWebService::png(400, 300));
    web_->answer("/small.png", LocalWebService::png(30, 20));
    web_->answer("/scans.jpg", std::string(manyScans.begin(), manyScans.end()));
    struct Case {
        const char* path;
        int width, height; // 0: no picture
    };
    // A placeholder of 50 points at scale 2 covers 100 by 100 pixels. The 400 by 300 picture is
    // reduced by 4 to fit, which gives 100 by 75 with its proportions kept; the 30 by 20 picture
    // already fits and is not enlarged.
    const std::vector<Case> cases = {{"/big.png", 100, 75}, {"/small.png", 30, 20}, {"/scans.jpg", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PictureOutcome out;
        web::PictureRequest request;
        request.url = web_->url(c.path);
        request.showAt(eng::Size(50, 50), 2.0f); // a 50-point placeholder drawn twice its size
        // The counter belongs to this thread and may already hold decodes from earlier, so its
        // value is noted before the request and must be unchanged afterwards.
        const std::size_t decodedHere = eng::Image::decodedOnThisThread();
        sendPicture(std::move(request), out);
        ASSERT_TRUE(LocalWebService::frameUntil([&] { return out.done; }));
        EXPECT_EQ(eng::Image::decodedOnThisThread(), decodedHere) << "decoded on the main thread";
        if (c.width == 0) {
            EXPECT_EQ(out.failure, web::Failure::NotAPicture);
            continue;
        }
        ASSERT_TRUE(out.texture);
        EXPECT_EQ(out.texture->getPixelsWide(), c.width);
        EXPECT_EQ(out.texture->getPixelsHigh(), c.height);
    }
}

} // namespace
