#pragma once
// The web service as the web pop-ups' plays meet it: the five turns' posters and a list of sixteen
// games, every picture on the loopback server.
#include "tests/support/LocalWebService.h"

#include <string>

namespace veil_test {

inline void serveWebPopUps(LocalWebService& web) {
    std::string list = "{";
    for (int t = 1; t <= 5; ++t) {
        const std::string picture = web.url("/poster/" + std::to_string(t) + ".png");
        list += std::string(t > 1 ? "," : "") + R"("banner)" + std::to_string(t) +
                R"(":[{"bannerportrait":")" + picture + R"(","bannerlandscape":")" + picture +
                R"(","ituneslink":"https://store.test/app/)" + std::to_string(t) + R"("}])";
        web.answer("/poster/" + std::to_string(t) + ".png", LocalWebService::png(600, 800));
    }
    web.answer("/webservice/api/banner/5", list + "}");
    std::string games = R"({"moregame":[)";
    for (int i = 0; i < 16; ++i) {
        games += std::string(i ? "," : "") + R"({"icon":")" +
                 web.url("/icons/" + std::to_string(i) + ".png") +
                 R"(","ituneslink":"https://store.test/game/)" + std::to_string(i) + R"(","appname":"Game )" +
                 std::to_string(i) + R"("})";
        web.answer("/icons/" + std::to_string(i) + ".png", LocalWebService::png(100, 100));
    }
    web.answer("/webservice/api/moregames/5", games + "]}");
    web.answer("/webservice/api/singlegame/5", "{}");
}

} // namespace veil_test
