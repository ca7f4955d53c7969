#pragma once

#include <memory>

#include "engine/core/Fields.h"
#include "engine/json/Json.h"
#include "engine/math/Math.h"

// Saves plain records, which name their fields with `FIELDS`, as JSON. A field is a number, bool, enumeration, text,
// another record, a `shared_ptr` to one, or a vector or array of these.

namespace engine {

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (HasFields<T>) {
        Json object = Json::Object();
        value.VisitFields([&](std::string_view name, const auto& field) { object.Set(name, ToJsonValue(field)); });
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (requires { typename T::element_type; }) {
        return value ? ToJsonValue(*value) : ToJsonValue(typename T::element_type());
    } else {
        Json::Array array;
        for (const typename T::value_type& element : value) array.push_back(ToJsonValue(element));
        return array;
    }
}

/// Whatever is missing, or of another type, keeps the value it has. Numbers stop at the field's limits.
template <class T>
void ReadJsonValue(const Json& json, T& value) {
    if constexpr (HasFields<T>) {
        value.VisitFields([&](std::string_view name, auto& field) {
            if (const Json* member = json.Find(name)) ReadJsonValue(*member, field);
        });
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        if (const T* read = json.Get<T>()) value = *read;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        if (const auto number = json.Number()) value = json.Get<T>() ? *json.Get<T>() : Math::ToInt<T>(*number);
    } else if constexpr (std::is_floating_point_v<T>) {
        constexpr double kLimit = std::numeric_limits<T>::max();
        if (const auto number = json.Number()) value = static_cast<T>(Math::Clamp(*number, -kLimit, kLimit));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        if (const auto number = json.Number()) value = static_cast<T>(Math::ToInt(*number));
    } else if constexpr (requires { typename T::element_type; }) {
        value = std::make_shared<typename T::element_type>();
        ReadJsonValue(json, *value);
    } else if (const auto* array = json.Get<Json::Array>()) {
        if constexpr (requires { value.resize(0); }) value = T(array->size());
        for (size_t i = 0; i < std::min(value.size(), array->size()); ++i) {
            typename T::value_type element = value[i];
            ReadJsonValue((*array)[i], element);
            value[i] = std::move(element);
        }
    }
}

/// The fields in the order they are named.
template <HasFields T>
std::string ToJson(const T& record) {
    return ToJsonValue(record).Dump();
}

/// Nothing unless the text is a JSON object. Unknown members are ignored.
template <HasFields T>
std::optional<T> FromJson(std::string_view text) {
    const auto json = Json::Parse(text);
    if (!json || !json->Get<Json::Members>()) return std::nullopt;
    T record{};
    ReadJsonValue(*json, record);
    return record;
}

} // namespace engine
