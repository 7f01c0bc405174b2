#pragma once

#include "engine/core/Result.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

inline namespace Engine {

class JsonArray;
class JsonValue;
struct JsonMember;

/// A JSON object whose members keep their order.
///
/// A default-made object is *missing*: it tests false and reads as empty, so a chain such as
/// `context.GetObject("lhs").GetObject("art").GetInt("id")` is always safe. Copies are cheap and
/// independent: they share their members until one of them is changed.
///
///     const JsonObject order{{"target", 12}, {"cards", JsonArray{1, 2}}};
///     for (const auto& [key, value] : order) { ... }
class JsonObject {
public:
    JsonObject() = default;
    JsonObject(std::initializer_list<JsonMember> members);
    /// Of members with the same key, the first one's place and the last one's value are kept.
    explicit JsonObject(std::vector<JsonMember> members);

    /// An object that is present and has no members.
    static JsonObject Empty();
    /// Missing unless the text is a well-formed JSON object.
    static JsonObject Parse(std::string_view text);

    explicit operator bool() const { return members_ != nullptr; }
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    bool ContainsKey(std::string_view key) const;

    /// Null for a missing key.
    JsonValue Get(std::string_view key) const;
    /// Empty for a missing key or a value that is not a text.
    std::string GetString(std::string_view key) const;
    /// Not-a-number for a missing key, else `JsonValue::AsNumber`.
    double GetNumber(std::string_view key) const;
    /// The largest 64-bit integer for a missing key, else `JsonValue::AsLong`.
    std::int64_t GetNumberForLong(std::string_view key) const;
    /// `GetNumber` cut toward zero; `fallback` for a missing key.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// `GetNumber` in single precision; `fallback` for a missing key.
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// True only for the literal `true`.
    bool GetBoolean(std::string_view key) const;
    /// Missing for a missing key or a value of another kind.
    JsonObject GetObject(std::string_view key) const;
    /// Missing for a missing key or a value of another kind.
    JsonArray GetArray(std::string_view key) const;

    /// Replaces the key's value in place, or appends a member. A missing object becomes present.
    void Set(std::string_view key, JsonValue value) &;
    void Remove(std::string_view key) &;
    /// Removes every member; a present object stays present.
    void Clear() &;

    /// Compact JSON text; a missing object is written as an empty one.
    std::string ToString() const;

    const JsonMember* begin() const;
    const JsonMember* end() const;
    /// The same members in the same order.
    bool operator==(const JsonObject& other) const;

private:
    const JsonValue* Find(std::string_view key) const;

    std::shared_ptr<std::vector<JsonMember>> members_;
};

/// A JSON array. Like `JsonObject`, it is missing when default-made and cheap to copy.
class JsonArray {
public:
    JsonArray() = default;
    JsonArray(std::initializer_list<JsonValue> items);
    explicit JsonArray(std::vector<JsonValue> items);

    /// An array that is present and has no items.
    static JsonArray Empty();
    /// Missing unless the text is a well-formed JSON array.
    static JsonArray Parse(std::string_view text);

    explicit operator bool() const { return items_ != nullptr; }
    int Length() const;
    bool IsEmpty() const { return Length() == 0; }

    /// Null for an index out of range.
    JsonValue operator[](int index) const;
    /// Every item `AsObject`, so an item of another kind keeps its place as a missing object.
    std::vector<JsonObject> Objects() const;
    /// Every item `AsString`.
    std::vector<std::string> Strings() const;
    /// Every item `AsInt`.
    std::vector<int> Ints() const;

    /// Appends an item. A missing array becomes present.
    void Add(JsonValue item) &;
    /// Does nothing for an index out of range.
    void Remove(int index) &;

    /// Compact JSON text; a missing array is written as an empty one.
    std::string ToString() const;

    const JsonValue* begin() const;
    const JsonValue* end() const;
    bool operator==(const JsonArray& other) const;

private:
    std::shared_ptr<std::vector<JsonValue>> items_;
};

/// Any JSON value. Asked for a kind that it is not, it gives that kind's empty value.
class JsonValue {
public:
    /// Texts nested deeper than this are refused.
    static constexpr int kMaxDepth = 128;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    JsonValue(Bool flag) : value_(flag)
    {
    }
    template <class Number>
        requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
    JsonValue(Number number) : value_(static_cast<double>(number))
    {
    }
    JsonValue(std::string text) : value_(std::move(text)) {}
    JsonValue(std::string_view text) : value_(std::string(text)) {}
    JsonValue(const char* text) : value_(std::string(text)) {}
    /// A missing object becomes an empty one.
    JsonValue(JsonObject object);
    /// A missing array becomes an empty one.
    JsonValue(JsonArray array);

    /// A value that the writer copies out as it stands; the caller answers for its form.
    static JsonValue Raw(std::string json);
    /// The value, or what is wrong with the text and where.
    static Result<JsonValue> Parse(std::string_view text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBoolean() const { return std::holds_alternative<bool>(value_); }
    bool IsNumber() const { return std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsObject() const { return std::holds_alternative<JsonObject>(value_); }
    bool IsArray() const { return std::holds_alternative<JsonArray>(value_); }

    bool AsBoolean() const;
    std::string AsString() const;
    /// A number to 15 significant digits, or a text read as one ("12", " 1,000.5 "); else 0.
    double AsNumber() const;
    /// A whole number of at most 15 digits, or a text holding any 64-bit integer; else 0.
    std::int64_t AsLong() const;
    /// `AsNumber` cut toward zero.
    int AsInt() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    JsonObject AsObject() const;
    JsonArray AsArray() const;
    /// A text as it is, any other value as JSON: for ids that come as a number or as a text.
    std::string AsText() const;

    /// Compact JSON text. "/" and non-ASCII stay unescaped; a non-finite number is written null.
    std::string ToString() const;

    bool operator==(const JsonValue& other) const = default;

private:
    struct RawText {
        std::string json;
        bool operator==(const RawText& other) const = default;
    };

    void Write(std::string& out) const;

    std::variant<std::monostate, bool, double, std::string, JsonObject, JsonArray, RawText> value_;
};

/// One member of a `JsonObject`.
struct JsonMember {
    std::string key;
    JsonValue value;

    bool operator==(const JsonMember& other) const = default;
};

} // namespace Engine
