/*
 * Joins paths onto the configured base: service addresses keep its scheme, page addresses take its
 * authority alone.
 */
#include "game/web/MakerLinks.h"

#include "engine/platform/http/HttpUrl.h"
#include "game/web/WebServiceBase.h"

std::string webServiceUrl(const std::string& path) {
    return WebServiceBase::get() + path;
}

std::string makerPageUrl(const std::string& path) {
    const std::string base = WebServiceBase::get();
    eng::HttpUrlParts parts;
    if (!eng::parseHttpUrl(base, base.size(), &parts)) return std::string();
    return "https://" + parts.authority + path;
}

std::string privacyPageUrl() {
    return makerPageUrl("/privacy-policy");
}
