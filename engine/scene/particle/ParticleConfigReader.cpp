/*
 * Turns the XML text of a particle property list into a checked ParticleConfig, or into an error
 * message and no config. The data takes three steps: the XML is parsed, its dict is flattened into
 * a map from key to text, and a reader converts single entries from that map into the config's
 * fields. A key the file lacks leaves the config's own default in place. The reader keeps its
 * first error and skips later conversions, so the caller asks for it once, after all fields are
 * read, and only then checks ranges.
 */
#include "engine/scene/particle/ParticleConfigReader.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>

namespace eng::particle {
namespace {

// A plist dict flattened to key -> value text; booleans become "1"/"0".
using Fields = std::map<std::string, std::string, std::less<>>;

// Walks the dict's direct children only, pairing each key with the node right after it. Nested
// dicts are not entered, and a key that appears twice keeps its last usable value.
bool readFields(const pugi::xml_node& dict, Fields& fields, std::string& error) {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        if (!value) {
            error = std::string("key \"") + key.child_value() + "\" has no value";
            return false;
        }
        std::string_view type = value.name();
        if (type == "true")
            fields[key.child_value()] = '1';
        else if (type == "false")
            fields[key.child_value()] = '0';
        else if (type == "real" || type == "integer" || type == "string")
            fields[key.child_value()] = value.child_value();
        // Other values (arrays, dates) are not used here.
    }
    return true;
}

// Built by appending: a literal put before a string trips a false -Wrestrict in GCC 12.
std::string inQuotes(std::string_view text) {
    std::string out(1, '"');
    out += text;
    return out += '"';
}

// Converts entries on request and remembers the first failure. The map is held by reference and
// must outlive the reader.
class FieldReader {
public:
    explicit FieldReader(const Fields& fields) : fields_(fields) {}

    void number(std::string_view key, float& out) {
        auto it = fields_.find(key);
        // An absent key and an earlier error both leave the output untouched, so a caller's
        // default survives.
        if (it == fields_.end() || !error_.empty()) return;
        std::string_view text = it->second;
        while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
            text.remove_prefix(1);
        // std::from_chars takes a leading minus but no plus, and skips no white space, hence the
        // trimming before it.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        float value = 0.f;
        // Independent of the locale: the decimal separator is always a point. Conversion stops at
        // the first character that does not fit, so "12 " reads as 12, while an empty text is an
        // error.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars also accepts "inf" and "nan", which the finiteness test turns away.
        if (ec != std::errc() || !std::isfinite(value)) {
            error_ = inQuotes(key) + " is not a number: " + inQuotes(it->second);
            return;
        }
        (void)end;
        out = value;
    }
    void integer(std::string_view key, int& out) {
        // Starts from the current value so that an absent key writes the same number back.
        float value = static_cast<float>(out);
        number(key, value);
        // Squeezed into an int, a huge value would wrap round to something that looks sane.
        if (!(std::fabs(value) < 2147483520.f)) {
            // A message already set by an earlier field is kept.
            if (error_.empty()) error_ = inQuotes(key) + " is out of range";
            return;
        }
        // Integers may be written as reals: "770.6" gives 771. Passing through a float keeps whole
        // numbers exact up to 16777216.
        out = static_cast<int>(std::lround(value));
    }
    // Plist booleans arrive as "1" or "0", and numeric entries work too: anything but zero is
    // true.
    void flag(std::string_view key, bool& out) {
        float value = out ? 1.f : 0.f;
        number(key, value);
        out = value != 0.f;
    }
    // Each channel is its own entry, so "startColor" reads "startColorRed" and so on; a missing
    // channel keeps its default.
    void color(std::string_view prefix, ColorF& out) {
        number(std::string(prefix) + "Red", out.r);
        number(std::string(prefix) + "Green", out.g);
        number(std::string(prefix) + "Blue", out.b);
        number(std::string(prefix) + "Alpha", out.a);
    }
    bool has(std::string_view key) const { return fields_.find(key) != fields_.end(); }
    std::string text(std::string_view key) const {
        auto it = fields_.find(key);
        return it == fields_.end() ? std::string() : it->second;
    }
    const std::string& error() const { return error_; }

private:
    const Fields& fields_;
    std::string error_;
};

} // namespace

// The config is filled in only at the very end, so every early return leaves it empty with the
// reason in error.
ParticleConfigResult readParticleConfig(std::string_view xmlText) {
    ParticleConfigResult result;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) {
        result.error = std::string("not a property list: ") + parsed.description();
        return result;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    // A dict at the root, without the plist element around it, is accepted as well.
    if (!dict) dict = doc.child("dict");
    if (!dict) {
        result.error = "no <dict> in the property list";
        return result;
    }
    Fields fields;
    if (!readFields(dict, fields, result.error)) return result;
    // Required because the count has no useful default and also feeds the fallback emission rate:
    // 200 particles with a life of 4 seconds give 50 per second.
    if (fields.find("maxParticles") == fields.end()) {
        result.error = "no \"maxParticles\"";
        return result;
    }

    ParticleConfig c;
    FieldReader r(fields);
    // Read as plain ints first, so that unknown values can be refused before they become enums;
    // absent keys mean 0, gravity mode and free particles.
    int mode = 0, positionType = 0;
    r.integer("emitterType", mode);
    r.integer("maxParticles", c.maxParticles);
    r.number("duration", c.duration);
    r.number("particleLifespan", c.life);
    r.number("particleLifespanVariance", c.lifeVariance);
    r.number("angle", c.angle);
    r.number("angleVariance", c.angleVariance);
    r.number("startParticleSize", c.startSize);
    r.number("startParticleSizeVariance", c.startSizeVariance);
    r.number("finishParticleSize", c.endSize);
    r.number("finishParticleSizeVariance", c.endSizeVariance);
    r.color("startColor", c.startColor);
    r.color("startColorVariance", c.startColorVariance);
    r.color("finishColor", c.endColor);
    r.color("finishColorVariance", c.endColorVariance);
    r.number("rotationStart", c.startSpin);
    r.number("rotationStartVariance", c.startSpinVariance);
    r.number("rotationEnd", c.endSpin);
    r.number("rotationEndVariance", c.endSpinVariance);
    r.number("sourcePositionx", c.sourcePositionX);
    r.number("sourcePositiony", c.sourcePositionY);
    r.number("sourcePositionVariancex", c.sourcePositionVarianceX);
    r.number("sourcePositionVariancey", c.sourcePositionVarianceY);
    r.integer("positionType", positionType);
    r.integer("blendFuncSource", c.blendSource);
    r.integer("blendFuncDestination", c.blendDestination);
    r.number("gravityx", c.gravityX);
    r.number("gravityy", c.gravityY);
    r.number("speed", c.speed);
    r.number("speedVariance", c.speedVariance);
    r.number("radialAcceleration", c.radialAccel);
    r.number("radialAccelVariance", c.radialAccelVariance);
    r.number("tangentialAcceleration", c.tangentialAccel);
    r.number("tangentialAccelVariance", c.tangentialAccelVariance);
    r.flag("rotationIsDir", c.rotationIsDir);
    // The file's maximum radius is where particles start and its minimum is where they end.
    r.number("maxRadius", c.startRadius);
    r.number("maxRadiusVariance", c.startRadiusVariance);
    r.number("minRadius", c.endRadius);
    r.number("minRadiusVariance", c.endRadiusVariance);
    r.number("rotatePerSecond", c.rotatePerSecond);
    r.number("rotatePerSecondVariance", c.rotatePerSecondVariance);
    // Without an explicit rate the designer spreads maxParticles over one life span.
    if (r.has("emissionRate"))
        r.number("emissionRate", c.emissionRate);
    else
        c.emissionRate = c.life > 0.f ? static_cast<float>(c.maxParticles) / c.life : 0.f;
    c.textureFileName = r.text("textureFileName");
    c.textureImageData = r.text("textureImageData");
    // Comes before the range checks, since after a failed conversion the remaining fields hold
    // only defaults.
    if (!r.error().empty()) {
        result.error = r.error();
        return result;
    }

    // A count this large is a broken file, not an effect; it would only eat memory.
    if (c.maxParticles < 1 || c.maxParticles > 100000) {
        result.error = "\"maxParticles\" out of range: " + std::to_string(c.maxParticles);
        return result;
    }
    if (mode != 0 && mode != 1) {
        result.error = "unknown \"emitterType\" " + std::to_string(mode);
        return result;
    }
    if (positionType < 0 || positionType > 2) {
        result.error = "unknown \"positionType\" " + std::to_string(positionType);
        return result;
    }
    // The casts rely on the checks above, which admit just the values the enums define.
    c.mode = static_cast<EmitterMode>(mode);
    c.positionType = static_cast<PositionType>(positionType);
    // Every negative duration becomes the one value for endless emission, so -0.5 turns into -1; 0
    // stays 0.
    if (c.duration < 0.f) c.duration = -1.f;
    if (c.emissionRate < 0.f) c.emissionRate = 0.f;
    result.config = c;
    return result;
}

} // namespace eng::particle
