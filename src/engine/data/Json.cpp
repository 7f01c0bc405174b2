#include "engine/data/Json.h"

#include "engine/core/Math.h"
#include "engine/data/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <unordered_map>

inline namespace Engine {
namespace {

/// Whole numbers below this have at most the 15 digits that the number getters keep.
constexpr double kDigitLimit = 1e15;
/// Up to this many members, comparing keys pairwise is cheaper than hashing them.
constexpr std::size_t kSmallObject = 32;

bool IsShortInteger(double number)
{
    return std::abs(number) < kDigitLimit && number == std::trunc(number);
}

/// The container's own copy of its elements, ready to be changed.
template <class T>
std::vector<T>& Unshared(std::shared_ptr<std::vector<T>>& elements)
{
    if (!elements) {
        elements = std::make_shared<std::vector<T>>();
    } else if (elements.use_count() > 1) {
        elements = std::make_shared<std::vector<T>>(*elements);
    }
    return *elements;
}

bool HasRepeatedKey(const std::vector<JsonMember>& members)
{
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (std::ranges::find(members.begin(), member, member->key, &JsonMember::key) != member) {
            return true;
        }
    }
    return false;
}

void MergeRepeatedKeys(std::vector<JsonMember>& members)
{
    if (members.size() <= kSmallObject && !HasRepeatedKey(members)) {
        return;
    }
    std::vector<JsonMember> merged;
    merged.reserve(members.size()); // The keys must not move: the index below looks at them.
    std::unordered_map<std::string_view, JsonValue*> index(members.size());
    for (JsonMember& member : members) {
        if (const auto earlier = index.find(member.key); earlier != index.end()) {
            *earlier->second = std::move(member.value);
        } else {
            JsonMember& kept = merged.emplace_back(std::move(member));
            index.emplace(kept.key, &kept.value);
        }
    }
    members = std::move(merged);
}

template <class T>
std::vector<T> Converted(const JsonArray& array, T (JsonValue::*convert)() const)
{
    std::vector<T> result;
    result.reserve(static_cast<std::size_t>(array.Length()));
    for (const JsonValue& item : array) {
        result.push_back((item.*convert)());
    }
    return result;
}

void WriteString(std::string_view text, std::string& out)
{
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    out += '"';
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\') {
            out += c;
        } else if (const auto at = kEscaped.find(c); at != std::string_view::npos) {
            out += {'\\', kEscapes[at]};
        } else {
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<int>(c));
        }
    }
    out += '"';
}

std::string WithoutQuotes(std::string text)
{
    std::erase(text, '"');
    return text;
}

} // namespace

JsonObject::JsonObject(std::initializer_list<JsonMember> members)
    : JsonObject(std::vector<JsonMember>(members))
{
}

JsonObject::JsonObject(std::vector<JsonMember> members)
    : members_(std::make_shared<std::vector<JsonMember>>(std::move(members)))
{
    MergeRepeatedKeys(*members_);
}

JsonObject JsonObject::Empty()
{
    return JsonObject(std::vector<JsonMember>());
}

JsonObject JsonObject::Parse(std::string_view text)
{
    const auto value = JsonValue::Parse(text);
    return value ? value->AsObject() : JsonObject();
}

int JsonObject::Count() const
{
    return static_cast<int>(end() - begin());
}

const JsonValue* JsonObject::Find(std::string_view key) const
{
    const JsonMember* member = std::ranges::find(*this, key, &JsonMember::key);
    return member == end() ? nullptr : &member->value;
}

bool JsonObject::ContainsKey(std::string_view key) const
{
    return Find(key) != nullptr;
}

JsonValue JsonObject::Get(std::string_view key) const
{
    const JsonValue* value = Find(key);
    return value ? *value : JsonValue();
}

std::string JsonObject::GetString(std::string_view key) const
{
    const JsonValue* value = Find(key);
    return value ? value->AsString() : std::string();
}

double JsonObject::GetNumber(std::string_view key) const
{
    const JsonValue* value = Find(key);
    return value ? value->AsNumber() : std::numeric_limits<double>::quiet_NaN();
}

std::int64_t JsonObject::GetNumberForLong(std::string_view key) const
{
    const JsonValue* value = Find(key);
    return value ? value->AsLong() : std::numeric_limits<std::int64_t>::max();
}

int JsonObject::GetInt(std::string_view key, int fallback) const
{
    const JsonValue* value = Find(key);
    return value ? value->AsInt() : fallback;
}

float JsonObject::GetFloat(std::string_view key, float fallback) const
{
    const JsonValue* value = Find(key);
    return value ? value->AsFloat() : fallback;
}

bool JsonObject::GetBoolean(std::string_view key) const
{
    return Get(key).AsBoolean();
}
JsonObject JsonObject::GetObject(std::string_view key) const
{
    return Get(key).AsObject();
}
JsonArray JsonObject::GetArray(std::string_view key) const
{
    return Get(key).AsArray();
}

void JsonObject::Set(std::string_view key, JsonValue value) &
{
    auto& members = Unshared(members_);
    if (const auto member = std::ranges::find(members, key, &JsonMember::key);
        member != members.end()) {
        member->value = std::move(value);
    } else {
        members.push_back({std::string(key), std::move(value)});
    }
}

void JsonObject::Remove(std::string_view key) &
{
    if (const auto at = std::ranges::find(*this, key, &JsonMember::key) - begin(); at < Count()) {
        auto& members = Unshared(members_);
        members.erase(members.begin() + at);
    }
}

void JsonObject::Clear() &
{
    if (members_) {
        *this = Empty();
    }
}

std::string JsonObject::ToString() const
{
    return JsonValue(*this).ToString();
}
const JsonMember* JsonObject::begin() const
{
    return members_ ? members_->data() : nullptr;
}
const JsonMember* JsonObject::end() const
{
    return members_ ? begin() + members_->size() : nullptr;
}
bool JsonObject::operator==(const JsonObject& other) const
{
    return std::ranges::equal(*this, other);
}

JsonArray::JsonArray(std::initializer_list<JsonValue> items)
    : JsonArray(std::vector<JsonValue>(items))
{
}

JsonArray::JsonArray(std::vector<JsonValue> items)
    : items_(std::make_shared<std::vector<JsonValue>>(std::move(items)))
{
}

JsonArray JsonArray::Empty()
{
    return JsonArray(std::vector<JsonValue>());
}

JsonArray JsonArray::Parse(std::string_view text)
{
    const auto value = JsonValue::Parse(text);
    return value ? value->AsArray() : JsonArray();
}

int JsonArray::Length() const
{
    return static_cast<int>(end() - begin());
}

JsonValue JsonArray::operator[](int index) const
{
    return index >= 0 && index < Length() ? begin()[index] : JsonValue();
}

std::vector<JsonObject> JsonArray::Objects() const
{
    return Converted(*this, &JsonValue::AsObject);
}
std::vector<std::string> JsonArray::Strings() const
{
    return Converted(*this, &JsonValue::AsString);
}
std::vector<int> JsonArray::Ints() const
{
    return Converted(*this, &JsonValue::AsInt);
}

void JsonArray::Add(JsonValue item) &
{
    Unshared(items_).push_back(std::move(item));
}

void JsonArray::Remove(int index) &
{
    if (index >= 0 && index < Length()) {
        auto& items = Unshared(items_);
        items.erase(items.begin() + index);
    }
}

std::string JsonArray::ToString() const
{
    return JsonValue(*this).ToString();
}
const JsonValue* JsonArray::begin() const
{
    return items_ ? items_->data() : nullptr;
}
const JsonValue* JsonArray::end() const
{
    return items_ ? begin() + items_->size() : nullptr;
}
bool JsonArray::operator==(const JsonArray& other) const
{
    return std::ranges::equal(*this, other);
}

JsonValue::JsonValue(JsonObject object) : value_(object ? std::move(object) : JsonObject::Empty())
{
}
JsonValue::JsonValue(JsonArray array) : value_(array ? std::move(array) : JsonArray::Empty()) {}

JsonValue JsonValue::Raw(std::string json)
{
    JsonValue raw;
    raw.value_ = RawText{std::move(json)};
    return raw;
}

bool JsonValue::AsBoolean() const
{
    return IsBoolean() && std::get<bool>(value_);
}
std::string JsonValue::AsString() const
{
    return IsString() ? std::get<std::string>(value_) : std::string();
}

double JsonValue::AsNumber() const
{
    if (const double* number = std::get_if<double>(&value_)) {
        return IsShortInteger(*number) ? *number
                                       : ParseDouble(fmt::format("{:.15g}", *number)).value_or(0);
    }
    std::string text = WithoutQuotes(AsString());
    const auto wholeEnd = text.begin() + std::ssize(text.substr(0, text.find_first_of(".eE")));
    text.erase(std::remove(text.begin(), wholeEnd, ','), wholeEnd);
    return ParseDouble(text).value_or(0);
}

std::int64_t JsonValue::AsLong() const
{
    if (IsNumber()) {
        const double number = AsNumber();
        return IsShortInteger(number) ? static_cast<std::int64_t>(number) : 0;
    }
    return ParseLong(WithoutQuotes(AsString())).value_or(0);
}

int JsonValue::AsInt() const
{
    return ToInt(AsNumber());
}
JsonObject JsonValue::AsObject() const
{
    return IsObject() ? std::get<JsonObject>(value_) : JsonObject();
}
JsonArray JsonValue::AsArray() const
{
    return IsArray() ? std::get<JsonArray>(value_) : JsonArray();
}
std::string JsonValue::AsText() const
{
    return IsString() ? AsString() : ToString();
}

std::string JsonValue::ToString() const
{
    std::string out;
    Write(out);
    return out;
}

void JsonValue::Write(std::string& out) const
{
    if (const auto* text = std::get_if<std::string>(&value_)) {
        WriteString(*text, out);
    } else if (const auto* number = std::get_if<double>(&value_);
               number && std::isfinite(*number)) {
        out += NumberText(*number);
    } else if (const auto* object = std::get_if<JsonObject>(&value_)) {
        out += '{';
        for (const JsonMember& member : *object) {
            out += &member == object->begin() ? "" : ",";
            WriteString(member.key, out);
            out += ':';
            member.value.Write(out);
        }
        out += '}';
    } else if (const auto* array = std::get_if<JsonArray>(&value_)) {
        out += '[';
        for (const JsonValue& item : *array) {
            out += &item == array->begin() ? "" : ",";
            item.Write(out);
        }
        out += ']';
    } else if (const auto* raw = std::get_if<RawText>(&value_)) {
        out += raw->json;
    } else if (IsBoolean()) {
        out += AsBoolean() ? "true" : "false";
    } else {
        out += "null";
    }
}

} // namespace Engine
