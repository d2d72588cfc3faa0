/*
 * Keeps a process-wide list of named providers and, on request, joins what they write into one
 * JSON object with a key for each name. Keys come out in the order of first registration.
 */
#include "engine/host/StateDump.h"

#include <utility>
#include <vector>

namespace eng {
namespace {

// The list is created on first use, so registering works even during static initialisation.
std::vector<std::pair<std::string, DumpProvider>>& providers() {
    static std::vector<std::pair<std::string, DumpProvider>> list;
    return list;
}

} // namespace

void registerDumpProvider(const std::string& name, DumpProvider provider) {
    for (auto& [n, p] : providers())
        if (n == name) {
            // A repeated name replaces the provider in place, which keeps the keys unique.
            p = std::move(provider);
            return;
        }
    providers().emplace_back(name, std::move(provider));
}

void unregisterDumpProvider(const std::string& name) {
    std::erase_if(providers(), [&](const auto& entry) { return entry.first == name; });
}

void clearDumpProviders() {
    providers().clear();
}

std::string writeStateDump() {
    rapidjson::StringBuffer out;
    JsonWriter writer(out);
    writer.StartObject();
    for (const auto& [name, provider] : providers()) {
        // Each provider writes to its own buffer, so an unclosed object or no output at all cannot
        // break the outer JSON; its key then gets an error object.
        rapidjson::StringBuffer part;
        JsonWriter partWriter(part);
        provider(partWriter);
        writer.Key(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
        if (partWriter.IsComplete()) {
            writer.RawValue(part.GetString(), part.GetSize(), rapidjson::kObjectType);
        } else {
            writer.StartObject();
            writer.Key("error");
            writer.String("the provider wrote no complete JSON value");
            writer.EndObject();
        }
    }
    writer.EndObject();
    return std::string(out.GetString(), out.GetSize());
}

} // namespace eng
