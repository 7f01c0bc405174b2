#pragma once

// Helpers for UTF-8 text. Case and white space mean their ASCII kinds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline namespace Engine {

/// Names and values in order: a query string or a form.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

bool Contains(std::string_view text, std::string_view part);
/// Every piece between separators, empty ones included; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The texts before and after the first separator; without one, the whole text and an empty one.
std::pair<std::string, std::string> SplitOnce(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The whole text as a decimal number, with an optional sign and white space around it.
/// Nothing when it is no such number or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// The shortest text that reads back as the number; a whole number has no fraction: "12", "0.5".
std::string NumberText(double number);
/// Digits in groups of three: "-1,234,567".
std::string Grouped(std::int64_t number);

/// Malformed input is replaced, never refused.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
int Utf16Length(std::string_view text);
/// The longest start of the text that has at most `units` UTF-16 units and cuts no character.
std::string Utf16Left(std::string_view text, int units);

/// Writes each byte as %XX, but for letters, digits and the characters of `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept = "-._~");
/// Turns each %XX into its byte and leaves everything else, "+" included.
std::string PercentDecode(std::string_view text);
/// Percent-encodes a form or query value: a space is "+", and "()*-._~" are kept.
std::string FormEncode(std::string_view text);
/// "a=1&b=2", with names and values form-encoded.
std::string EncodeQuery(const TextPairs& pairs);
/// The decoded pairs of "a=1&b=2"; a name without "=" gets an empty value.
TextPairs DecodeQuery(std::string_view query);
/// The host of an absolute URL, in lower case, without its user or port; empty for what is no
/// absolute URL. A backslash ends the host, as it does for a browser.
std::string UrlHost(std::string_view url);

/// An http(s) address, read once.
struct WebAddress {
    /// In lower case, without its port.
    std::string host;
    /// The address as it was read, for whatever fetches it to read it the same: the scheme and
    /// host in lower case, the rest percent-encoded, and a "/" after the host in any case.
    std::string text;
};
/// None for anything but an absolute http or https URL with a host, and for one with a user part,
/// a fragment or a backslash, which readers take apart in different places.
std::optional<WebAddress> ReadWebAddress(std::string_view url);

} // namespace Engine
