#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class DateTime;

/// Paths, short dates, clean-ups of server text, and display widths.
namespace StringUtil {

/// Turns every backslash into a slash.
std::string CorrectDirectorySeparator(std::string_view path);
/// Joins the parts with slashes. The result never begins with one.
std::string CombinePath(std::initializer_list<std::string_view> parts);

/// "07/04 09:05" or "07/04 09:05:30", in the date's own zone.
std::string ShortenDateTime(const DateTime& date, bool includeSeconds = false);

/// Turns every backslash-slash pair into a slash.
std::string StripJsonMetaChars(std::string_view text);
/// Turns every backslash-quote pair into a quote.
std::string UnescapeJson(std::string_view text);
/// Turns "<br>" and every backslash-n pair into a line feed.
std::string HtmlToNative(std::string_view text);
/// Writes every UTF-16 unit as a backslash, "u" and four lower-case hexadecimal digits.
std::string UnicodeEscape(std::string_view text);

/// 0 for a control code, 1 for a narrow unit and 2 for a wide one.
int CharWidth(char16_t unit);
/// The sum of the widths of the text's UTF-16 units.
int StringWidth(std::string_view text);
/// Puts the separator wherever a piece has reached `width`, which a wide character may overshoot.
std::string WrapByStringWidth(std::string_view text, int width, std::string_view separator);

} // namespace StringUtil
