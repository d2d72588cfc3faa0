#pragma once
// Probes the web service on a thread of its own, so that the main thread never waits on the network,
// and keeps the answer of the latest probe that finished.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class ConnectivityWatch {
public:
    explicit ConnectivityWatch(long timeoutMs = 1500) : timeoutMs_(timeoutMs) {}
    ~ConnectivityWatch(); // cancels a running probe and waits for its thread
    ConnectivityWatch(const ConnectivityWatch&) = delete;
    ConnectivityWatch& operator=(const ConnectivityWatch&) = delete;

    // Starts a probe of the service unless one of it is running. A probe of another service is
    // cancelled, and the answers about the old service are forgotten.
    void probe(const std::string& baseUrl);
    // The service last given to probe ("" before the first).
    std::string service() const;
    // The answer of the latest finished probe of the service; none before the first one finishes.
    std::optional<bool> answer() const;
    bool running() const;
    // Waits until a probe has answered or `most` has passed; true when there is an answer.
    bool waitForAnswer(std::chrono::milliseconds most) const;
    // Waits until no probe runs (for tests and the dump): true when none runs by then.
    bool waitUntilIdle(std::chrono::milliseconds most) const;

private:
    void stop(std::unique_lock<std::mutex>& lock);

    const long timeoutMs_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::string service_;
    bool running_ = false;
    std::optional<bool> answer_;
};
