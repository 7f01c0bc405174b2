#pragma once

#include "campaign/model/JsonBasedModel.h"
#include "foundation/util/DateTime.h"

#include <algorithm>

/// These make the rows of a table, inside a model's `Fields`.
#define FIELD(name) FieldRules::Row<&std::remove_cvref_t<decltype(*this)>::name>(#name)
#define IDENTITY(name) FieldRules::IdentityRow<&std::remove_cvref_t<decltype(*this)>::name>(#name)

namespace SingleCampaign::Structure {

/// What each kind of field makes of each kind of JSON value. Null empties a field, a value of
/// another kind mostly leaves it as it is, and a few mismatches throw ModelError.
namespace FieldRules {

template <class T>
concept Model = std::derived_from<T, JsonBasedModel>;

[[noreturn]] void Refuse(const JsonValue& value);

void Assign(bool& field, const JsonValue& value);
void Assign(int& field, const JsonValue& value);
void Assign(double& field, const JsonValue& value);
void Assign(std::string& field, const JsonValue& value);
void Assign(DateTime& field, const JsonValue& value);

template <Model T>
void Assign(T& field, const JsonValue& value)
{
    if (value.IsString()) {
        Refuse(value);
    }
    if (value.IsObject() && field.OriginalJsonObject) {
        field.Update(value.AsObject());
    } else if (value.IsObject() || value.IsNull()) {
        field = Read<T>(value.AsObject());
    }
}

template <Model T>
void MergeByIdentity(std::vector<T>& field, const JsonArray& items)
{
    std::vector<T> unmatched = field;
    std::vector<T> merged;
    for (const JsonObject& item : items.Objects()) {
        const auto old = std::ranges::find_if(
            unmatched, [&](const T& element) { return element.IsIdentifiedBy(item); });
        if (old != unmatched.end()) {
            old->Update(item);
            merged.push_back(std::move(*old));
            unmatched.erase(old);
        } else if (item) {
            merged.push_back(Read<T>(item));
        }
    }
    merged.insert(merged.end(), unmatched.begin(), unmatched.end());
    field = std::move(merged);
}

template <class T>
void Assign(std::vector<T>& field, const JsonValue& value)
{
    if (value.IsString() || (value.IsObject() && field.empty())) {
        Refuse(value);
    }
    if (!value.IsArray() && !value.IsNull()) {
        return;
    }
    if constexpr (Model<T>) {
        if (value.IsArray() && !field.empty()) {
            MergeByIdentity(field, value.AsArray());
            return;
        }
    }
    // Every element keeps its place; one that its kind cannot take is left empty.
    std::vector<T> elements;
    for (const JsonValue& item : value.AsArray()) {
        T element;
        Assign(element, item);
        elements.push_back(std::move(element));
    }
    field = std::move(elements);
}

template <auto Member>
struct Access;

template <class Class, class T, T Class::* Member>
struct Access<Member> {
    static void Fill(JsonBasedModel& model, const JsonValue& value)
    {
        Assign(static_cast<Class&>(model).*Member, value);
    }

    static void Copy(JsonBasedModel& model, const JsonBasedModel& source, bool hasValue)
    {
        // Null gave a number or a date its zero, which is copied like any other.
        const bool isThere = hasValue || std::is_trivially_copyable_v<T>;
        if (const auto* from = dynamic_cast<const Class*>(&source); from && isThere) {
            static_cast<Class&>(model).*Member = from->*Member;
        }
    }

    static bool Identifies(const JsonBasedModel& model, const JsonValue& value)
    {
        const T& identity = static_cast<const Class&>(model).*Member;
        if constexpr (std::same_as<T, int>) {
            return value.IsNumber() && value.AsInt() == identity;
        } else {
            return value.IsString() && value.AsString() == identity;
        }
    }
};

template <auto Member>
constexpr FieldInfo Row(std::string_view name)
{
    return {name, Access<Member>::Fill, Access<Member>::Copy};
}

template <auto Member>
constexpr FieldInfo IdentityRow(std::string_view name)
{
    return {name, Access<Member>::Fill, Access<Member>::Copy, Access<Member>::Identifies};
}

} // namespace FieldRules

/// The table of a derived model: its own fields, then the inherited ones.
std::vector<FieldInfo> Extend(FieldTable inherited, std::vector<FieldInfo> own);

} // namespace SingleCampaign::Structure
