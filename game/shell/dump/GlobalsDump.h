#pragma once
// The globals unit as one JSON object, for the `dump` command: every scalar global by name, the web
// tables as arrays (texture slots as "held" flags), Setting as a flag.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

void writeGlobals(rapidjson::Writer<rapidjson::StringBuffer>& out);
