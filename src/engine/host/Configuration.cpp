#include "engine/host/Configuration.h"

#include "engine/data/Json.h"

#include <QRegularExpression>
#include <fmt/core.h>

inline namespace Engine {
namespace {

/// What the text under a key must look like.
struct Form {
    const char* pattern;
    const char* description;
};

constexpr Form kHost{R"(([\w.-]+|\[[\da-fA-F:]+\])(:\d{1,5})?)",
                     "a host with an optional port, such as \"127.0.0.1:8080\""};
constexpr Form kScheme{R"((?!(https?|file|data|about|lumbra)$)[a-z][a-z\d+.-]*)",
                       "another app's URL scheme, in lower case"};
constexpr Form kCipherKey{"[ -~]{16}|[ -~]{24}|[ -~]{32}", "16, 24 or 32 ASCII characters"};
constexpr Form kText{".+", "a text that is not empty"};

/// Reads keys one after another and keeps the first complaint.
class KeyReader {
public:
    explicit KeyReader(JsonObject root) : root_(std::move(root)) {}

    /// A key may be "group.member".
    std::string Read(std::string_view key, const Form& form)
    {
        const std::size_t dot = key.find('.');
        const JsonValue value = dot == std::string_view::npos
                                    ? root_.Get(key)
                                    : root_.GetObject(key.substr(0, dot)).Get(key.substr(dot + 1));
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(form.pattern));
        if (error_.empty() && !pattern.match(QString::fromStdString(value.AsString())).hasMatch()) {
            error_ = fmt::format("\"{}\" {} {}", key,
                                 value.IsNull() ? "is missing; it must be" : "must be",
                                 form.description);
        }
        return value.AsString();
    }

    std::string ReadOptional(std::string_view key, const Form& form)
    {
        return root_.ContainsKey(key) ? Read(key, form) : "";
    }

    const std::string& Error() const { return error_; }

private:
    JsonObject root_;
    std::string error_;
};

} // namespace

Result<Configuration> Configuration::Parse(std::string_view json)
{
    // The parser's own complaint quotes the text, which holds secrets.
    const JsonObject root = JsonObject::Parse(json);
    if (!root) {
        return Failure{"it is not a well-formed JSON object"};
    }
    KeyReader keys(root);
    Configuration configuration{
        .lookupHost = keys.Read("lookup_host", kHost),
        .apiHost = keys.Read("api_host", kHost),
        .identityHost = keys.Read("identity_host", kHost),
        .reflectorHost = keys.Read("reflector_host", kHost),
        .guildReflectorHost = keys.Read("guild_reflector_host", kHost),
        .outsideUrlScheme = keys.Read("outside_url_scheme", kScheme),
        .cipherKey = keys.Read("cipher_key", kCipherKey),
        .oauth = {.consumerKey = keys.Read("oauth.consumer_key", kText),
                  .consumerSecret = keys.Read("oauth.consumer_secret", kText),
                  .token = keys.Read("oauth.token", kText),
                  .tokenSecret = keys.Read("oauth.token_secret", kText)},
        .extraCaFile = keys.ReadOptional("extra_ca_file", kText),
    };
    if (!keys.Error().empty()) {
        return Failure{keys.Error()};
    }
    return configuration;
}

} // namespace Engine
