#pragma once
// The desktop's answer to "is there a connection": can a connection to the web service be opened within a
// short time? Blocking; ConnectivityWatch runs it off the main thread.
#include <atomic>
#include <string>

// Gives up at once (answering false) when `cancel` becomes true.
bool webServiceAnswers(const std::string& baseUrl, long timeoutMs = 1500,
                       const std::atomic<bool>* cancel = nullptr);
