/*
 * Runs HTTP GETs on a worker thread that drives the libcurl multi handle until the destructor
 * joins it. send() registers an id with an abort flag, then passes the Transfer through pending_
 * to the worker, which starts it, collects the body in onBody() and builds the response in
 * finish(). post() carries that response to the main queue, where the callback runs only if the id
 * is still registered. pendingMutex_ guards the hand-over and the stop flag, the mutex in Shared
 * guards the ids, and the two are never held together.
 */
#include "engine/platform/http/CurlHttpClient.h"

#include <atomic>
#include <curl/curl.h>
#include <unordered_map>

namespace eng {

// What completions waiting in the queue share with the client: the requests still live, each with
// the flag that aborts its transfer. A request leaves the map when it is cancelled or delivered.
struct CurlHttpClient::Shared {
    std::mutex mutex;
    std::unordered_map<RequestId, std::shared_ptr<std::atomic<bool>>> live;
    RequestId nextId = 1;
    // Set by the destructor, so a completion still queued returns before it uses its client
    // pointer.
    bool closed = false;
};

struct CurlHttpClient::Transfer {
    RequestId id = 0;
    HttpRequest request;
    std::shared_ptr<std::atomic<bool>> cancelled;
    CURL* easy = nullptr;
    std::vector<char> body;
    std::size_t maxBody = 0;
    // Set when onBody() refuses a chunk, since libcurl itself then reports just a write error.
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The handle must have left the multi handle by now; it is null if the transfer never started.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<CurlHttpClient::Transfer*>(user);
    std::size_t bytes = size * count;
    // Counts decoded bytes, so a small compressed answer cannot unpack past the cap. With maxBody
    // 10 and 8 bytes held, a chunk of 2 fits and a chunk of 3 is refused whole.
    if (t->body.size() + bytes > t->maxBody) {
        t->tooLarge = true;
        return 0; // aborts the transfer
    }
    t->body.insert(t->body.end(), data, data + bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes libcurl abort the transfer.
    return static_cast<CurlHttpClient::Transfer*>(user)->cancelled->load() ? 1 : 0;
}

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

CurlHttpClient::CurlHttpClient(TaskQueue& mainQueue, HttpSettings settings)
    : queue_(mainQueue), settings_(std::move(settings)), shared_(std::make_shared<Shared>()) {
    initCurlOnce();
    multi_ = curl_multi_init();
    // Started last, because run() reads multi_ at once.
    worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(pendingMutex_);
        stopping_ = true;
    }
    // Cuts the worker's poll short; otherwise the join could wait up to a second.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    // After the join no other thread uses running_. Each easy handle leaves the multi handle
    // before clear() frees it.
    for (auto& t : running_)
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    running_.clear();
    pending_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    std::lock_guard lock(shared_->mutex);
    shared_->closed = true;
    shared_->live.clear();
}

HttpClient::RequestId CurlHttpClient::send(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->cancelled = std::make_shared<std::atomic<bool>>(false);
    {
        // Registered before the transfer is handed on, because the task queued by post() drops an
        // id it does not find here.
        std::lock_guard lock(shared_->mutex);
        transfer->id = shared_->nextId++;
        shared_->live.emplace(transfer->id, transfer->cancelled);
    }
    RequestId id = transfer->id;
    // A refused URL never reaches libcurl, but its failure takes the same route through post(), so
    // it can still be cancelled.
    if (!isAcceptedUrl(request.url)) {
        HttpResponse response = refusedResponse(request);
        post(id, std::move(request), std::move(response));
        return id;
    }
    transfer->request = std::move(request);
    {
        std::lock_guard lock(pendingMutex_);
        pending_.push_back(std::move(transfer));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return id;
}

void CurlHttpClient::cancel(RequestId id) {
    {
        std::lock_guard lock(shared_->mutex);
        auto it = shared_->live.find(id);
        if (it == shared_->live.end()) return;
        // The flag stops a transfer that is waiting or running; erasing the id stops a completion
        // that is already queued.
        it->second->store(true);
        shared_->live.erase(it);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::post(RequestId id, HttpRequest request, HttpResponse response) {
    // The task keeps its own reference to Shared, so it can test closed even after the client is
    // destroyed. The lock ends before the callback runs, because the callback may call send() or
    // cancel(), which take the same mutex.
    queue_.post(
        [shared = shared_, client = this, id, request = std::move(request), response = std::move(response)] {
            {
                std::lock_guard lock(shared->mutex);
                if (shared->closed || shared->live.erase(id) == 0) return; // cancelled or client gone
            }
            complete(client, request, response);
        });
}

void CurlHttpClient::start(std::unique_ptr<Transfer> t) {
    CURL* easy = curl_easy_init();
    t->easy = easy;
    t->maxBody = settings_.maxBodyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings_.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings_.totalTimeoutMs);
    // Keeps libcurl from using signals for timeouts, which would be unsafe in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stops early when the server announces too large a size; onBody() catches the bodies whose
    // size was not announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (!settings_.userAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, settings_.userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    // Progress calls are off by default, and onProgress() needs them to see a cancellation.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    // Moving the unique_ptr leaves the Transfer at its address, so the raw pointers given to
    // libcurl stay valid.
    running_.push_back(std::move(t));
}

void CurlHttpClient::finish(Transfer& t, int curlResult) {
    auto result = static_cast<CURLcode>(curlResult);
    HttpResponse response;
    response.url = t.request.url;
    response.tag = t.request.tag;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
    bool statusOk = response.responseCode >= 200 && response.responseCode < 300;
    response.succeed = result == CURLE_OK && statusOk;
    // Tested first, because a chunk refused by onBody() also sets a libcurl error whose text would
    // hide the real reason.
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.errorBuffer = "response body larger than " + std::to_string(t.maxBody) + " bytes";
        response.overCap = true;
        t.body.clear();
    } else if (result != CURLE_OK) {
        response.errorBuffer = t.error[0] ? t.error : curl_easy_strerror(result);
    } else if (!statusOk) {
        response.errorBuffer = "HTTP status " + std::to_string(response.responseCode);
    }
    // An error status keeps its body: a 404 page arrives with succeed false and its text intact.
    response.body = std::move(t.body);
    post(t.id, std::move(t.request), std::move(response));
}

void CurlHttpClient::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        {
            std::lock_guard lock(pendingMutex_);
            if (stopping_) return;
            for (auto& t : pending_)
                start(std::move(t));
            pending_.clear();
        }
        // Cancelled transfers are dropped at once rather than at their next progress call.
        for (auto it = running_.begin(); it != running_.end();) {
            if ((*it)->cancelled->load()) {
                // Removed first, since erasing the Transfer cleans up its easy handle.
                curl_multi_remove_handle(multi, (*it)->easy);
                it = running_.erase(it);
            } else {
                ++it;
            }
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* done = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&done));
            // Copied now, because removing the handle invalidates msg.
            CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi, msg->easy_handle);
            for (auto it = running_.begin(); it != running_.end(); ++it) {
                if (it->get() != done) continue;
                // cancel() may have come during this pass. finish() moves the request and body
                // out, so the Transfer is erased right after it.
                if (!done->cancelled->load()) finish(*done, code);
                running_.erase(it);
                break;
            }
        }
        // Sleeps until there is socket activity, a libcurl timeout or a wakeup, for one second at
        // most. A wakeup sent before the poll begins still ends it.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

} // namespace eng
