#pragma once
// Named providers of state for the `dump` script command. The application registers what a driver or a
// test may want to see (globals, settings, logs); a dump is one JSON object with a member per provider.
#include "engine/host/JsonWriter.h"

#include <functional>
#include <string>

namespace eng {

// A provider writes exactly one JSON value (an object, usually) with the writer.
using DumpProvider = std::function<void(JsonWriter&)>;

// Registers or replaces the provider under `name`; members appear in the order of first registration.
void registerDumpProvider(const std::string& name, DumpProvider provider);
void unregisterDumpProvider(const std::string& name);
void clearDumpProviders();

// The dump as JSON text. A provider that writes no value or more than one becomes
// {"error": "..."} under its name, so that one faulty provider never makes the whole file unreadable.
std::string writeStateDump();

} // namespace eng
