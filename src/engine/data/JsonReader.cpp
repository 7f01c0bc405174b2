/*
 * Parses JSON text and MessagePack bytes into a `JsonValue` with one builder that takes nlohmann's
 * SAX events, so no nlohmann tree is made in between. Scalars and finished containers go onto one
 * value stack, and names onto a key stack. Opening a container records the height of the value
 * stack; closing it takes everything above that height and pushes the result as a single value.
 * After a successful parse only the root is left, and `Read` moves it out, so a builder serves one
 * parse.
 */
#include "engine/data/Json.h"
#include "engine/data/MessagePack.h"

#include <nlohmann/json.hpp>

inline namespace Engine {
namespace {

/// Builds a `JsonValue` from the parser's events. The operations' names are the parser's.
class ValueBuilder {
public:
    bool null() { return Add({}); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(std::int64_t number) { return Add(number); }
    bool number_unsigned(std::uint64_t number) { return Add(number); }
    bool number_float(double number, const std::string& /*text*/) { return Add(number); }
    bool string(const std::string& text) { return Add(text); }
    bool binary(const nlohmann::json::binary_t& bytes)
    {
        return Add(std::string(bytes.begin(), bytes.end()));
    }
    bool start_object(std::size_t /*count*/) { return Open(); }
    bool start_array(std::size_t /*count*/) { return Open(); }

    bool key(const std::string& text)
    {
        keys_.push_back(text);
        return true;
    }

    // Only the last `count` entries of each stack belong to this object. The stacks can differ in
    // height, as an outer key still waits for its value: closing the inner object of {"a":{"b":1}}
    // finds the keys a and b but the single value 1. Counting from the back pairs b with 1 and
    // leaves a alone.
    bool end_object()
    {
        const std::size_t count = Close();
        std::vector<JsonMember> members;
        members.reserve(count);
        for (std::size_t back = count; back > 0; --back) {
            members.push_back(
                {std::move(keys_[keys_.size() - back]), std::move(values_[values_.size() - back])});
        }
        keys_.resize(keys_.size() - count);
        values_.resize(values_.size() - count);
        return Add(JsonObject(std::move(members)));
    }

    bool end_array()
    {
        const auto first = values_.end() - static_cast<std::ptrdiff_t>(Close());
        std::vector<JsonValue> items(std::move_iterator(first), std::move_iterator(values_.end()));
        values_.erase(first, values_.end());
        return Add(JsonArray(std::move(items)));
    }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const std::exception& /*error*/)
    {
        // The parser's own message quotes the input, which may hold a credential.
        error_ = "malformed near byte " + std::to_string(position);
        return false;
    }

    Result<JsonValue> Read(std::string_view input, nlohmann::json::input_format_t format)
    {
        // Input after the first complete value is an error too, so "1 2" fails.
        if (!nlohmann::json::sax_parse(input.begin(), input.end(), this, format)) {
            return Failure{error_};
        }
        return std::move(values_.back());
    }

private:
    bool Add(JsonValue value)
    {
        values_.push_back(std::move(value));
        return true;
    }

    bool Open()
    {
        // The parser stops without calling `parse_error` when a handler returns false, so this
        // text is what `Read` reports.
        if (starts_.size() >= JsonValue::kMaxDepth) {
            error_ = "nested too deeply";
            return false;
        }
        starts_.push_back(values_.size());
        return true;
    }

    /// Ends the innermost container and gives the number of its values.
    std::size_t Close()
    {
        const std::size_t start = starts_.back();
        starts_.pop_back();
        return values_.size() - start;
    }

    // The contents of all open containers lie on these stacks, so each is allocated once, to size.
    std::vector<JsonValue> values_;
    std::vector<std::string> keys_;
    std::vector<std::size_t> starts_;
    std::string error_;
};

} // namespace

Result<JsonValue> JsonValue::Parse(std::string_view text)
{
    return ValueBuilder().Read(text, nlohmann::json::input_format_t::json);
}

Result<JsonValue> MessagePack::Unpack(std::string_view bytes)
{
    return ValueBuilder().Read(bytes, nlohmann::json::input_format_t::msgpack);
}

} // namespace Engine
