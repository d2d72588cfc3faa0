#pragma once
// The desktop's answer to "is there a connection": can a connection to the web service be opened within a
// short time? Blocking; callers cache the answer.
#include <string>

bool webServiceAnswers(const std::string& baseUrl, long timeoutMs = 1500);
