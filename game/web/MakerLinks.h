#pragma once
// Addresses on the maker's host, which is a setting (WebServiceBase: scheme, host and port).
#include <string>

// The web service's address for a document path, e.g. "/webservice/api/singlegame/5".
std::string webServiceUrl(const std::string& path);

// A page of the maker's site for the player's browser, always over https on the maker's host.
std::string makerPageUrl(const std::string& path);

// The maker's privacy page, which the title screen and the social dialog open.
std::string privacyPageUrl();
