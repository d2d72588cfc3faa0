#include "game/shell/desktop/ConnectivityProbe.h"

#include <curl/curl.h>

bool webServiceAnswers(const std::string& baseUrl, long timeoutMs, const std::atomic<bool>* cancel) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    CURLM* multi = curl_multi_init();
    if (!multi) {
        curl_easy_cleanup(curl);
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_URL, baseUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L); // a TCP (and TLS) connection is enough of an answer
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A cancelled probe must not wait for a name lookup that is still going on.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(multi, curl);

    bool ok = false;
    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running == 0) {
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left))
                if (msg->msg == CURLMSG_DONE) ok = msg->data.result == CURLE_OK;
            break;
        }
        if (cancel && cancel->load()) break;
        // Short waits, so that a cancel is seen promptly.
        if (curl_multi_poll(multi, nullptr, 0, 10, nullptr) != CURLM_OK) break;
    }
    curl_multi_remove_handle(multi, curl);
    curl_easy_cleanup(curl);
    curl_multi_cleanup(multi);
    return ok;
}
