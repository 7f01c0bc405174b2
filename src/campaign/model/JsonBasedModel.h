#pragma once

#include "engine/data/Json.h"

#include <map>
#include <span>
#include <stdexcept>

namespace SingleCampaign::Structure {

class JsonBasedModel;

/// A JSON value is of a kind that its field cannot take, or a required part is missing.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One row of a model's table of fields.
struct FieldInfo {
    /// Also the JSON key.
    std::string_view name;
    void (*assign)(JsonBasedModel& model, const JsonValue& value);
    void (*copy)(JsonBasedModel& model, const JsonBasedModel& source, bool hasValue);
    /// Set on the field by which the elements of a merged array are matched.
    bool (*identifies)(const JsonBasedModel& model, const JsonValue& value) = nullptr;
};

using FieldTable = std::span<const FieldInfo>;

/// The base of every body that the server sends: JSON keys fill the fields of the same name.
///
/// Models are values. A text, nested model or array that was never sent is empty.
class JsonBasedModel {
public:
    virtual ~JsonBasedModel() = default;

    /// Fills the fields that the object names. An array of models is merged: elements are matched
    /// by identity, and those no longer named stay behind the others. Throws ModelError.
    void Update(const JsonObject& json);
    /// Copies the fields that `base` has received.
    void Merge(const JsonBasedModel& base);

    /// Whether the field was ever received, from JSON or through Merge.
    bool HasField(std::string_view name) const { return fieldList.contains(name); }
    /// Like HasField, but false if it was last received as null.
    bool HasValue(std::string_view name) const;
    /// Whether the object has this model's identity; never, for a type that has none.
    bool IsIdentifiedBy(const JsonObject& json) const;

    /// Whether no object made it: an element of an array that was null, or of another kind.
    bool IsEmpty() const { return !OriginalJsonObject; }

    /// What `Read` made this model from.
    JsonObject OriginalJsonObject;

protected:
    JsonBasedModel() = default;
    JsonBasedModel(const JsonBasedModel&) = default;
    JsonBasedModel(JsonBasedModel&&) = default;
    JsonBasedModel& operator=(const JsonBasedModel&) = default;
    JsonBasedModel& operator=(JsonBasedModel&&) = default;

    virtual FieldTable Fields() const = 0;

private:
    /// The received fields by their names in the table, each with whether it holds a value.
    std::map<std::string_view, bool> fieldList;
};

/// Makes a model from its JSON: `Read<MemberInfo>(json)`. Throws ModelError.
template <std::derived_from<JsonBasedModel> Model>
Model Read(const JsonObject& json)
{
    Model model;
    model.Update(json);
    model.OriginalJsonObject = json;
    return model;
}

} // namespace SingleCampaign::Structure
