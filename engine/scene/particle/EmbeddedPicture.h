#pragma once
// Particle files may carry their picture inside: base64 text of a gzip-packed (or plain) PNG or JPEG.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::particle {

// The picture file's bytes, or nothing (and why) for bad base64, a broken stream or a picture that
// would unpack beyond maxBytes.
std::optional<std::vector<std::uint8_t>> decodeEmbeddedPicture(std::string_view base64, std::size_t maxBytes,
                                                               std::string& error);

} // namespace eng::particle
