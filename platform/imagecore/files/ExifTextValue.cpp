#include "ExifTextValue.h"

#include <algorithm>
#include <cmath>
#include <exiv2/exiv2.hpp>
#include <map>
#include <numeric>
#include <regex>

namespace Imagecore {
namespace detail {

namespace {

// The reference tag of a signed GPS value, and its letters for a positive
// and a negative value.
struct Reference
{
    const char* key;
    const char* positive;
    const char* negative;
};

const std::map<std::string, Reference>& references()
{
    static const std::map<std::string, Reference> refs = {
        {"Exif.GPSInfo.GPSLatitude", {"Exif.GPSInfo.GPSLatitudeRef", "N", "S"}},
        {"Exif.GPSInfo.GPSLongitude", {"Exif.GPSInfo.GPSLongitudeRef", "E", "W"}},
        {"Exif.GPSInfo.GPSDestLatitude", {"Exif.GPSInfo.GPSDestLatitudeRef", "N", "S"}},
        {"Exif.GPSInfo.GPSDestLongitude", {"Exif.GPSInfo.GPSDestLongitudeRef", "E", "W"}},
        {"Exif.GPSInfo.GPSAltitude", {"Exif.GPSInfo.GPSAltitudeRef", "0", "1"}},
    };
    return refs;
}

// Longer texts are no number as people write one (and the patterns below
// need not see them).
const size_t kLongestText = 64;
// Digits of a number, beyond which it is no value of a tag.
const size_t kLongestNumber = 16;
// Parts of a list, beyond which it is no value of a tag.
const size_t kMostParts = 65536;

bool isThreeParts(const std::string& key)
{
    return key == "Exif.GPSInfo.GPSLatitude" || key == "Exif.GPSInfo.GPSLongitude"
        || key == "Exif.GPSInfo.GPSDestLatitude" || key == "Exif.GPSInfo.GPSDestLongitude"
        || key == "Exif.GPSInfo.GPSTimeStamp";
}

// A decimal or fraction as a rational, exactly where its digits allow.
bool rational(const std::string& number, Exiv2::Rational& out)
{
    static const std::regex fraction(R"(([0-9]+)/([0-9]+))"), decimal(R"(([0-9]*)(?:\.([0-9]*))?)");
    std::smatch m;
    if (std::regex_match(number, m, fraction)) {
        const double n = std::stod(m[1]), d = std::stod(m[2]);
        if (d == 0 || n > 2147483647.0 || d > 2147483647.0)
            return false;
        out = {int32_t(n), int32_t(d)};
        return true;
    }
    if (!std::regex_match(number, m, decimal) || (m[1].length() == 0 && m[2].length() == 0))
        return false;
    const std::string digits = m[1].str() + m[2].str().substr(0, 6);
    const double n = std::stod(digits), d = std::pow(10.0, double(std::min<long>(m[2].length(), 6)));
    if (n > 2147483647.0)
        return false;
    const int32_t g = std::gcd(int32_t(n), int32_t(d));
    out = {int32_t(n) / std::max(g, 1), int32_t(d) / std::max(g, 1)};
    return true;
}

// Whether the text is a value as ImageMagick writes one of several parts
// ("35/1, 35/1, 2/1, 2/1", "48, 50, 51, 50"): two or more numbers, each with
// its sign, separated by commas. Its parts in `parts`; none for more than
// kMostParts (a comment of 64 KB), which is no value of a tag.
bool isList(const std::string& text, std::vector<std::string>& parts)
{
    static const std::regex number(R"(-?[0-9]+(/[0-9]+|\.[0-9]*)?)");
    size_t count = 0;
    for (size_t from = 0; from <= text.size(); ++count) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const size_t first = text.find_first_not_of(' ', from), last = text.find_last_not_of(' ', comma - 1);
        const std::string part = first < comma && last >= first ? text.substr(first, last - first + 1) : std::string();
        if (part.size() > kLongestNumber || !std::regex_match(part, number)) {
            parts.clear();
            return false;
        }
        if (count < kMostParts)
            parts.push_back(part);
        from = comma + 1;
    }
    if (count > kMostParts)
        parts.clear();
    return count >= 2;
}

// Degrees (or hours) as whole degrees, whole minutes and seconds in ten
// thousandths.
std::vector<Exiv2::Rational> sexagesimal(double value)
{
    const long total = std::lround(value * 3600.0 * 10000.0);
    const long degrees = total / (3600L * 10000L), minutes = total / (60L * 10000L) % 60;
    const int32_t seconds = int32_t(total % (60L * 10000L));
    const int32_t g = std::max(std::gcd(seconds, 10000), 1);
    return {{int32_t(degrees), 1}, {int32_t(minutes), 1}, {seconds / g, 10000 / g}};
}

// The rationals of the text, and the sign it gives: -1 for a minus or a
// southern or western letter, 1 for a northern or eastern one, 0 for none;
// false when it holds no value of the tag.
bool rationals(const std::string& key, const std::string& text, std::vector<Exiv2::Rational>& out, int& sign)
{
    if (text.size() > kLongestText)
        return false;
    static const std::regex number(R"([0-9]+/[0-9]+|[0-9]*\.?[0-9]+\.?)"), letter(R"(\b([NSEWnsew])\s*$)");
    std::smatch m;
    sign = text.find('-') != std::string::npos ? -1 : 0;
    if (std::regex_search(text, m, letter))
        sign = std::string("SsWw").find(m[1].str()[0]) != std::string::npos ? -1 : 1;
    std::vector<std::string> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(it->str());
    if (std::any_of(numbers.begin(), numbers.end(), [](const std::string& n) { return n.size() > kLongestNumber; }))
        return false;
    if (isThreeParts(key) && numbers.size() == 1 && numbers[0].find('/') == std::string::npos) {
        const double value = std::stod(numbers[0]);
        if (value > 360) // no degrees nor hours
            return false;
        out = sexagesimal(value);
        return true;
    }
    if (numbers.empty() || numbers.size() != (isThreeParts(key) ? 3u : 1u))
        return false;
    out.resize(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i)
        if (!rational(numbers[i], out[i]))
            return false;
    return true;
}

// The rationals of a list, each signed where the tag's type is.
bool listRationals(const std::vector<std::string>& list, Exiv2::TypeId type, std::vector<Exiv2::Rational>& out)
{
    for (const std::string& part : list) {
        const bool negative = part[0] == '-';
        Exiv2::Rational r;
        if ((negative && type != Exiv2::signedRational) || !rational(part.substr(negative ? 1 : 0), r))
            return false;
        out.push_back({negative ? -r.first : r.first, r.second});
    }
    return true;
}

// The parts as the tag's value, in its signed or unsigned type.
void setParts(Exiv2::ExifData& exif, const Exiv2::ExifKey& key, Exiv2::TypeId type,
              const std::vector<Exiv2::Rational>& parts)
{
    if (type == Exiv2::signedRational) {
        Exiv2::RationalValue value;
        value.value_ = parts;
        exif[key.key()] = value;
        return;
    }
    Exiv2::URationalValue value;
    for (const Exiv2::Rational& part : parts)
        value.value_.push_back({uint32_t(part.first), uint32_t(part.second)});
    exif[key.key()] = value;
}

bool setRationals(Exiv2::ExifData& exif, const Exiv2::ExifKey& key, Exiv2::TypeId type, const std::string& text)
{
    std::vector<Exiv2::Rational> parts;
    std::vector<std::string> list;
    if (!isThreeParts(key.key()) && isList(text, list)) {
        if (list.empty() || !listRationals(list, type, parts))
            return false;
        setParts(exif, key, type, parts);
        return true;
    }
    int sign = 0;
    if (!rationals(key.key(), text, parts, sign))
        return false;
    const auto reference = references().find(key.key());
    if (sign < 0 && type != Exiv2::signedRational && reference == references().end())
        return false;
    if (type == Exiv2::signedRational && sign < 0)
        for (Exiv2::Rational& part : parts)
            part.first = -part.first;
    setParts(exif, key, type, parts);
    if (type != Exiv2::signedRational && reference != references().end() && sign != 0)
        exif[reference->second.key].setValue(sign < 0 ? reference->second.negative : reference->second.positive);
    return true;
}

// A comment's bytes (its charset code first) where ImageMagick wrote them as
// a list of their numbers; empty for another text.
std::vector<Exiv2::byte> commentBytes(const std::vector<std::string>& list)
{
    const size_t kCharsetCode = 8;
    std::vector<Exiv2::byte> bytes;
    for (const std::string& part : list) {
        if (part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos || std::stoi(part) > 255)
            return {};
        bytes.push_back(Exiv2::byte(std::stoi(part)));
    }
    return bytes.size() >= kCharsetCode ? bytes : std::vector<Exiv2::byte>();
}

// A text read as a value of the tag's type `type` (a comment's value is of
// the undefined type): a list as ImageMagick writes one read as Exiv2 reads
// one, its parts separated by spaces.
bool readValue(Exiv2::TypeId type, Exiv2::Value& value, const std::string& text)
{
    std::vector<std::string> list;
    if (type == Exiv2::asciiString || !isList(text, list))
        return value.read(text) == 0;
    if (list.empty())
        return false;
    if (type == Exiv2::comment) {
        const std::vector<Exiv2::byte> bytes = commentBytes(list);
        return !bytes.empty() && value.read(bytes.data(), long(bytes.size()), Exiv2::littleEndian) == 0;
    }
    std::string spaced;
    for (const std::string& part : list)
        spaced += (spaced.empty() ? "" : " ") + part;
    return value.read(spaced) == 0;
}

} // namespace

void ExifTextValue::set(Exiv2::ExifData& exif, const Exiv2::ExifKey& key, const std::string& text)
{
    const Exiv2::TypeId type = key.defaultTypeId();
    if (type == Exiv2::unsignedRational || type == Exiv2::signedRational) {
        setRationals(exif, key, type, text);
        return;
    }
    const Exiv2::Value::AutoPtr value = Exiv2::Value::create(type);
    if (readValue(type, *value, text) && value->count() > 0)
        exif[key.key()] = *value;
}

void ExifTextValue::fillReferences(Exiv2::ExifData& exif)
{
    for (const auto& reference : references()) {
        const bool hasValue = exif.findKey(Exiv2::ExifKey(reference.first)) != exif.end();
        if (hasValue && exif.findKey(Exiv2::ExifKey(reference.second.key)) == exif.end())
            exif[reference.second.key].setValue(reference.second.positive);
    }
}

} // namespace detail
} // namespace Imagecore
