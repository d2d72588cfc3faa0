/*
 * Carries a download from its address to a usable result through a chain of callbacks. The two
 * request functions refuse an address before anything is sent, and otherwise move the caller's
 * request into the completion, which holds it until the answer comes. A document goes through its
 * file: written, read back, checked and handed over by reference. A picture stays in memory and
 * makes a second trip through a worker, so the owner and the wanted check are tested once more at
 * its end. The array readers give pointers into the parsed document, not copies.
 */
#include "game/web/WebDocument.h"

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/Director.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace web {

namespace {

void logFailedRequest(const eng::HttpResponse& response) {
    eng::log("onHttpRequestCompleted - Response code: %lu",
             static_cast<unsigned long>(response.responseCode));
    eng::log("onHttpRequestCompleted - Response failed");
    eng::log("onHttpRequestCompleted - Error buffer: %s", response.errorBuffer.c_str());
}

void failWith(const std::function<void(Failure)>& onFailure, Failure why) {
    if (onFailure) onFailure(why);
}

// No predicate counts as wanted, so a caller that never stops waiting can leave it empty.
bool stillWanted(const std::function<bool()>& wanted) {
    return !wanted || wanted();
}

} // namespace

std::string writablePathOf(const std::string& fileName) {
    return eng::FileUtils::getInstance()->getWritablePath() + fileName;
}

bool writeBody(const std::vector<char>& body, const std::string& fileName) {
    const std::vector<std::uint8_t> bytes(body.begin(), body.end());
    return eng::FileUtils::getInstance()->writeDataToFile(bytes, writablePathOf(fileName));
}

std::optional<rapidjson::Document> readDocument(const std::string& fileName) {
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(writablePathOf(fileName));
    // An empty object "{}" is two bytes long and so counts as no document, although it is valid
    // JSON.
    if (text.size() < kMinDocumentBytes) return std::nullopt;
    rapidjson::Document document;
    // parseJsonText gives back an error text, so an empty one means success; the root is looked at
    // only after that.
    if (!eng::parseJsonText(document, text).empty() || !document.IsObject()) return std::nullopt;
    return document;
}

// Rounds up so that the limit does not fall below the drawn size: 100.5 points at scale 0.5 are
// 50.25 pixels and give 51. The lower bound of 1 matters because 0 stands for no limit: an empty
// placeholder would otherwise ask for the picture at full size.
void PictureRequest::showAt(const eng::Size& placeholder, float scale) {
    maxWidth = std::max(1, static_cast<int>(std::ceil(placeholder.width * scale)));
    maxHeight = std::max(1, static_cast<int>(std::ceil(placeholder.height * scale)));
}

void decodePicture(const std::vector<char>& bytes, int maxWidth, int maxHeight,
                   std::function<void(eng::Texture2D*)> done) {
    // Fetched here, on the caller's thread, so that the worker needs only the pointer and does not
    // go through the director.
    eng::TaskQueue* mainQueue = eng::Director::getInstance()->getTaskQueue();
    // Decoded on a worker; the end comes back through the main thread's queue.
    eng::PictureDecoder::getInstance().decode(
        std::vector<std::uint8_t>(bytes.begin(), bytes.end()), maxWidth, maxHeight,
        [mainQueue, done = std::move(done)](std::shared_ptr<eng::PictureDecoder::Job> job) mutable {
            // Moved, never copied, on the worker: what the completion holds is touched on the main thread.
            mainQueue->post([job = std::move(job), done = std::move(done)] {
                // Both start at 0, and a width still 0 after the call marks bytes that are no
                // picture: done then gets null. Otherwise the job goes on to the texture, which is
                // created here on the main thread.
                int width = 0, height = 0;
                job->size(width, height);
                done(width > 0 ? eng::Texture2D::createDecoding(width, height, job) : nullptr);
            });
        });
}

std::optional<std::vector<const rapidjson::Value*>> arrayElements(const rapidjson::Value& root,
                                                                  const char* arrayName) {
    // FindMember may only be called on an object; RapidJSON asserts on any other type.
    if (!root.IsObject()) return std::nullopt;
    const auto member = root.FindMember(arrayName);
    if (member == root.MemberEnd() || !member->value.IsArray()) return std::nullopt;
    std::vector<const rapidjson::Value*> elements;
    // The addresses point into root's own storage, so the list is good only while that document
    // lives unchanged.
    for (const rapidjson::Value& element : member->value.GetArray())
        elements.push_back(&element);
    return elements;
}

// Positions are not kept: from [{"a":1}, 5, {"b":2}] the second object moves from index 2 to index
// 1. A caller that needs the original positions takes arrayElements.
std::vector<const rapidjson::Value*> objectElements(const rapidjson::Value& root, const char* arrayName) {
    std::vector<const rapidjson::Value*> elements =
        arrayElements(root, arrayName).value_or(std::vector<const rapidjson::Value*>());
    elements.erase(std::remove_if(elements.begin(), elements.end(),
                                  [](const rapidjson::Value* element) { return !element->IsObject(); }),
                   elements.end());
    return elements;
}

std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return std::nullopt;
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return std::nullopt;
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

namespace {

// The client, when there is one and the address may be fetched.
eng::HttpClient* clientFor(const std::string& url) {
    eng::HttpClient* client = eng::HttpClient::getInstance();
    return client && eng::HttpClient::isAcceptedUrl(url) ? client : nullptr;
}

} // namespace

eng::HttpClient::RequestId requestDocument(const eng::HttpOwner& owner, DocumentRequest request) {
    eng::HttpClient* client = clientFor(request.url);
    if (!client) {
        // Runs before this function returns, so the handler cannot count on the caller having the
        // id yet.
        failWith(request.onFailure, Failure::Refused);
        return 0;
    }
    eng::HttpRequest http;
    // Address and tag are copied before the request is moved into the callback below; after that
    // move its strings can no longer be relied on.
    http.url = request.url;
    http.tag = request.tag;
    http.setOwner(owner);
    http.callback = [request = std::move(request)](eng::HttpClient*, const eng::HttpResponse& response) {
        // Asked ahead of everything else, so an unwanted answer logs nothing and leaves the file
        // from an earlier answer as it was.
        if (!stillWanted(request.wanted)) return;
        if (!response.succeed) {
            logFailedRequest(response);
            failWith(request.onFailure, Failure::Request);
            return;
        }
        for (const std::string& line : request.successLines)
            eng::log("%s", line.c_str());
        if (request.logPath) eng::log("Path= %s", writablePathOf(request.fileName).c_str());
        // Parsed from the file just written, never from an older one.
        const bool written = request.write ? request.write(response.body, request.fileName)
                                           : writeBody(response.body, request.fileName);
        if (!written) {
            failWith(request.onFailure, Failure::Write);
            return;
        }
        std::optional<rapidjson::Document> document = readDocument(request.fileName);
        if (!document) {
            failWith(request.onFailure, Failure::NoDocument);
            return;
        }
        // The document is a local of this callback: the reference, and any element pointers taken
        // from it, end with the call. A reader copies what it wants to keep.
        if (request.onDocument) request.onDocument(*document);
    };
    return client->send(std::move(http));
}

eng::HttpClient::RequestId requestPicture(const eng::HttpOwner& owner, PictureRequest request) {
    eng::HttpClient* client = clientFor(request.url);
    if (!client) {
        failWith(request.onFailure, Failure::Refused);
        return 0;
    }
    eng::log("%s", request.url.c_str());
    eng::HttpRequest http;
    http.url = request.url;
    http.tag = request.tag;
    http.setOwner(owner);
    // The token is captured instead of the owner itself, so the decoding end can find out that the
    // owner has gone without touching it.
    http.callback = [request = std::move(request), owner = owner.token()](eng::HttpClient*,
                                                                          const eng::HttpResponse& response) {
        // A picture too big for the client arrived like any other: it is one that cannot be shown.
        const bool tooBig = response.overCap && response.responseCode >= 200 && response.responseCode < 300;
        // An answer over the cap with status 200 goes on and ends as NotAPicture, while one with
        // status 404 ends here as Request. This comes before the wanted check, so a failed request
        // is reported even when the picture is no longer wanted.
        if (!response.succeed && !tooBig) {
            failWith(request.onFailure, Failure::Request);
            return;
        }
        if (!stillWanted(request.wanted)) return;
        if (tooBig) {
            failWith(request.onFailure, Failure::NotAPicture);
            return;
        }
        // Decoded on a worker: a picture may take long, the frames go on meanwhile. The end is dropped
        // like any completion once the owner has gone, and asks again whether the picture is wanted.
        decodePicture(response.body, request.maxWidth, request.maxHeight,
                      [request, owner](eng::Texture2D* texture) {
                          // Expiry is tested first because wanted and the handlers may refer to
                          // the owner. The request was copied into this function, since decoding
                          // finishes after the HTTP callback has returned.
                          if (owner.expired() || !stillWanted(request.wanted)) return;
                          if (!texture) {
                              failWith(request.onFailure, Failure::NotAPicture);
                              return;
                          }
                          if (request.onPicture) request.onPicture(texture);
                      });
    };
    return client->send(std::move(http));
}

} // namespace web
