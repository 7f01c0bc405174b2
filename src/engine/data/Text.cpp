/*
 * Text helpers built from a few primitives: `Split` and `Join` carry `ReplaceAll` and the query
 * functions, and `ParseExactly` carries the number parsers and the hex digits of `PercentDecode`.
 * UTF-16 work goes through Qt. The order of steps matters for queries: encoding escapes names and
 * values before it adds separators, and decoding splits before it unescapes. The number parsers
 * report failure as an empty optional, `UrlHost` as an empty text.
 */
#include "engine/data/Text.h"

#include <QString>
#include <QUrl>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

inline namespace Engine {
namespace {

constexpr auto kNotFound = std::string_view::npos;
constexpr int kHexadecimal = 16;

bool IsBetween(char c, char first, char last)
{
    return c >= first && c <= last;
}

std::string WithShiftedLetters(std::string_view text, char fromA, char toA)
{
    std::string result(text);
    for (char& c : result) {
        if (IsBetween(c, fromA, static_cast<char>(fromA + ('z' - 'a')))) {
            c = static_cast<char>(c - fromA + toA);
        }
    }
    return result;
}

template <class Number, class... Base>
std::optional<Number> ParseExactly(std::string_view text, Base... base)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    // `from_chars` stops at the first character that does not fit, so "12a" would pass as 12
    // without the check of `end`.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text)
{
    const std::string trimmed = Trim(text);
    // `from_chars` takes no leading plus, so one is cut off: "+5" reads as 5. "+-5" keeps its plus
    // and fails; without it, the text would read as -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    return ParseExactly<Number>(std::string_view(trimmed).substr(hasPlus ? 1 : 0));
}

} // namespace

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != kNotFound;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again, so it ends the loop at once and the
    // text stays whole. `ReplaceAll` with an empty `from` therefore changes nothing.
    for (auto at = text.find(separator); !separator.empty() && at != kNotFound;
         at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::pair<std::string, std::string> SplitOnce(std::string_view text, std::string_view separator)
{
    const auto at = text.find(separator);
    const std::string_view after = at == kNotFound ? "" : text.substr(at + separator.size());
    return {std::string(text.substr(0, at)), std::string(after)};
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For a text of white space only, the search gives `npos`, which `min` turns into the full
    // length. The text is then empty, and on the next line `npos` + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1));
}

std::string ToLower(std::string_view text)
{
    return WithShiftedLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text)
{
    return WithShiftedLetters(text, 'a', 'A');
}
std::optional<int> ParseInt(std::string_view text)
{
    return ParseDecimal<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseDecimal<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    const auto number = ParseDecimal<double>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string NumberText(double number)
{
    // Negative zero equals 0 too and would otherwise come out as "-0".
    return number == 0 ? "0" : fmt::format("{}", number);
}

std::string Grouped(std::int64_t number)
{
    std::string text = std::to_string(number);
    const std::size_t signLength = number < 0 ? 1 : 0;
    // Works from the back, so the positions still to come stay valid: "-1234567" becomes
    // "-1234,567" and then "-1,234,567". Without `signLength`, "-123" would become "-,123".
    for (std::size_t at = text.size(); at > signLength + 3; at -= 3) {
        text.insert(at - 3, ",");
    }
    return text;
}

std::u16string ToUtf16(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text)).toStdU16String();
}

std::string ToUtf8(std::u16string_view units)
{
    return QStringView(units.data(), std::ssize(units)).toString().toStdString();
}

int Utf16Length(std::string_view text)
{
    return static_cast<int>(ToUtf16(text).size());
}

std::string Utf16Left(std::string_view text, int units)
{
    std::u16string left = ToUtf16(text).substr(0, static_cast<std::size_t>(std::max(units, 0)));
    // The converted text is well formed, so a high surrogate at the end means that the cut went
    // through a pair. Its first half is dropped, and the result is one unit shorter than asked.
    if (!left.empty() && QChar::isHighSurrogate(left.back())) {
        left.pop_back();
    }
    return ToUtf8(left);
}

std::string PercentEncode(std::string_view text, std::string_view kept)
{
    std::string encoded;
    for (const char c : text) {
        if (IsBetween(c, 'a', 'z') || IsBetween(c, 'A', 'Z') || IsBetween(c, '0', '9') ||
            kept.find(c) != kNotFound) {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        const bool mayBeEscape = text.front() == '%' && text.size() >= 3;
        const auto byte = mayBeEscape ? ParseExactly<unsigned char>(text.substr(1, 2), kHexadecimal)
                                      : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text.front();
        // After a failed escape only the "%" itself is passed over, so "%%41" gives "%A".
        text.remove_prefix(byte ? 3 : 1);
    }
    return decoded;
}

std::string FormEncode(std::string_view text)
{
    // A real plus is %2B by now, so a "+" put in here can only mean a space: "a b+c" gives
    // "a+b%2Bc".
    return ReplaceAll(PercentEncode(text, " ()*-._~"), " ", "+");
}

std::string EncodeQuery(const TextPairs& pairs)
{
    std::vector<std::string> fields;
    fields.reserve(pairs.size());
    for (const auto& [name, value] : pairs) {
        fields.push_back(FormEncode(name) + "=" + FormEncode(value));
    }
    return Join(fields, "&");
}

TextPairs DecodeQuery(std::string_view query)
{
    TextPairs pairs;
    // Plus signs turn into spaces before the unescaping, so that %2B still gives a plus. Splitting
    // before it likewise keeps an escaped "&" or "=" inside its name or value.
    for (const std::string& field : Split(ReplaceAll(query, "+", " "), "&")) {
        if (!field.empty()) {
            const auto [name, value] = SplitOnce(field, "=");
            pairs.emplace_back(PercentDecode(name), PercentDecode(value));
        }
    }
    return pairs;
}

std::string UrlHost(std::string_view url)
{
    const auto [scheme, rest] = SplitOnce(url, "://");
    // One of these characters before the separator means that the separator lies in a path, query
    // or fragment, so the URL is not absolute.
    if (rest.empty() || scheme.empty() || scheme.find_first_of("/?#") != std::string::npos) {
        return {};
    }
    const std::string authority = rest.substr(0, rest.find_first_of("/?#\\"));
    // Without an "@", `npos` + 1 wraps to 0 and the whole authority is kept.
    const std::string hostAndPort = authority.substr(authority.rfind('@') + 1);
    // The port's colon is searched for after any "]", which passes over the colons of an IPv6
    // host: "[::1]:80" gives "[::1]".
    return ToLower(hostAndPort.substr(0, hostAndPort.find(':', hostAndPort.find(']') + 1)));
}

std::optional<WebAddress> ReadWebAddress(std::string_view url)
{
    if (Contains(url, "\\")) {
        return std::nullopt;
    }
    QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())));
    // `QUrl` gives the scheme in lower case, so "HTTP" passes as well.
    if (!address.isValid() || (address.scheme() != "http" && address.scheme() != "https") ||
        address.host().isEmpty() || !address.userInfo().isEmpty() || address.hasFragment()) {
        return std::nullopt;
    }
    if (address.path().isEmpty()) {
        address.setPath("/");
    }
    return WebAddress{address.host().toStdString(), address.toEncoded().toStdString()};
}

} // namespace Engine
