#pragma once
// The maker's web service hands out small JSON documents and pictures. Every reader of them goes the same
// road: a GET request with a tag, the completion on the main thread (dropped once the sender is gone),
// the body written to a file in the writable folder and read back from there, parsed with RapidJSON,
// and the pictures the document names fetched and decoded.
//
// Downloads are untrusted: the document's root must be an object, only object elements and string
// members are looked at, and addresses are only fetched when they are absolute http(s) URLs.
#include "engine/base/Size.h"
#include "engine/platform/http/HttpClient.h"

#include <functional>
#include <optional>
#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace eng {
class Texture2D;
}

namespace web {

// A body of fewer bytes than this counts as no document.
inline constexpr std::size_t kMinDocumentBytes = 3;

// Why a request gave nothing.
enum class Failure {
    Refused,     // the address is not an absolute http(s) URL, or there is no HTTP client
    Request,     // the request failed (no answer, an error status; a document over the client's cap)
    Write,       // the body could not be written to its file
    NoDocument,  // fewer than kMinDocumentBytes, not JSON, or the root is not an object
    NotAPicture, // the bytes do not decode (or exceed the decoder's size cap or the client's body cap)
};

struct DocumentRequest {
    std::string url;
    std::string tag;
    std::string fileName; // in the writable folder; rewritten by every successful answer
    // Logged one by one when an answer has succeeded, before its body is written.
    std::vector<std::string> successLines{"\n"};
    // Also logs "Path= %s" with the file's full path before writing it.
    bool logPath = false;
    // Writes the body as the file name in the writable folder, false on failure. Empty: writeBody.
    std::function<bool(const std::vector<char>& body, const std::string& fileName)> write;
    // Asked first when the answer arrives; false drops it silently (the reader stopped waiting). May be
    // empty.
    std::function<bool()> wanted;
    // The parsed file, its root an object. Runs only for a usable document.
    std::function<void(const rapidjson::Value& root)> onDocument;
    // Refused, Request, Write or NoDocument. May be empty. A failed request has logged its code, the
    // failure and its error text (three lines) before this runs.
    std::function<void(Failure)> onFailure;
};

// Sends the request on behalf of owner: nothing of it runs once the owner is destroyed. A successful answer
// logs its success lines before its body is written. Returns the client's id, or 0 when nothing was sent
// (then onFailure runs at once with Refused).
eng::HttpClient::RequestId requestDocument(const eng::HttpOwner& owner, DocumentRequest request);

struct PictureRequest {
    std::string url;
    std::string tag;
    std::function<bool()> wanted; // as for documents, asked before the bytes are decoded and again after
    // The most pixels the picture is shown at: a larger one is scaled down to fit when decoded. 0: any.
    int maxWidth = 0, maxHeight = 0;
    // Sets them for a picture stretched to a placeholder of that size (in points) drawn at that scale.
    void showAt(const eng::Size& placeholder, float scale);
    // The decoded picture as a new (autoreleased) texture, on the main thread some frames after the
    // answer: the bytes are decoded on a worker.
    std::function<void(eng::Texture2D* texture)> onPicture;
    // Refused, Request or NotAPicture. May be empty.
    std::function<void(Failure)> onFailure;
};

// Logs "%s" with the address and sends the picture request on behalf of owner. An address that is not an
// absolute http(s) URL is not sent: it fails at once with Refused. Returns the client's id, or 0 when
// nothing was sent.
eng::HttpClient::RequestId requestPicture(const eng::HttpOwner& owner, PictureRequest request);

// The steps on their own.

// Writes the bytes as the file name in the writable folder (atomically); false on any failure.
bool writeBody(const std::vector<char>& body, const std::string& fileName);
// The writable folder's path followed by the name.
std::string writablePathOf(const std::string& fileName);
// Reads the file back from the writable folder and parses it. Nothing for a missing or short file, a parse
// error or a root that is not an object.
std::optional<rapidjson::Document> readDocument(const std::string& fileName);
// Decodes picture bytes on the picture decoder's workers, scaled down to fit maxWidth x maxHeight (0 x 0:
// as they are). done runs later on the main thread (through the director's queue) with a new autoreleased
// texture, or null when the bytes are not a picture.
void decodePicture(const std::vector<char>& bytes, int maxWidth, int maxHeight,
                   std::function<void(eng::Texture2D*)> done);

// The object elements of root[arrayName] in order; empty when the member is missing or not an array.
std::vector<const rapidjson::Value*> objectElements(const rapidjson::Value& root, const char* arrayName);
// Every element of root[arrayName], whatever its type, at its own position; nothing when root is not an
// object or the member is missing or not an array (an empty array gives an empty list).
std::optional<std::vector<const rapidjson::Value*>> arrayElements(const rapidjson::Value& root,
                                                                  const char* arrayName);
// object[name] as text, or nothing when it is missing or not a string.
std::optional<std::string> stringMember(const rapidjson::Value& object, const char* name);

} // namespace web
