#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Reflected.h"

/// Says in a class that it is loaded from resource files, by a `Load` that its source file defines next to
/// `REGISTER_ASSET`. What follows is public.
#define ASSET(Class)                          \
public:                                       \
    static const ::engine::AssetKind& Kind(); \
    static std::unique_ptr<Class> Load(const ::engine::ResourceFile& file)

/// Names the files that an asset class loads: root elements of XML files ("Model"), or extensions (".svg").
#define REGISTER_ASSET(Class, ...)                                                                   \
    const ::engine::AssetKind& Class::Kind() {                                                       \
        static const ::engine::AssetKind kind{                                                       \
            #Class, {__VA_ARGS__}, [](const ::engine::ResourceFile& file) -> std::shared_ptr<void> { \
                return Load(file);                                                                   \
            }};                                                                                      \
        return kind;                                                                                 \
    }                                                                                                \
    [[maybe_unused]] static const bool ENGINE_JOIN(kAssetRegistered, __LINE__) =                     \
        ::engine::AssetKind::Register(Class::Kind())

namespace engine {

struct ResourceFile;

/// How one class of assets is found and loaded.
struct AssetKind {
    std::string_view name;
    /// Extensions, which begin with a dot, or root elements. None: any XML file, which `load` judges.
    std::vector<std::string_view> formats;
    std::shared_ptr<void> (*load)(const ResourceFile& file);

    static bool Register(const AssetKind& kind);
    /// The kind that loads this file, if any does.
    static const AssetKind* Of(const ResourceFile& file);

    bool Exists(std::string_view path) const;
    /// Loads on first use. Null if there is no such file, which is reported as a fault if it is `required`.
    void* Get(std::string_view path, bool required) const;
};

/// Settings kept in a file of their own, whose root element names the derived class and sets its fields.
class AssetRecord : public Reflected {
    REFLECT(AssetRecord, Reflected);
    ASSET(AssetRecord);

    /// The last part of its path.
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

namespace detail {

template <class T>
const T* GetAsset(std::string_view path, bool required) {
    void* asset = T::Kind().Get(path, required);
    if constexpr (std::is_base_of_v<AssetRecord, T>) {
        return Cast<T>(static_cast<AssetRecord*>(asset));
    } else {
        return static_cast<const T*>(asset);
    }
}

} // namespace detail

/// The asset at a resource path. It is loaded once and lives as long as the engine. A missing file gives null and is
/// reported as a fault; a bad one throws a `ContentError`.
template <class T>
const T* LoadAsset(std::string_view path) {
    return detail::GetAsset<T>(path, true);
}

/// The same for a file that may rightly be missing.
template <class T>
const T* TryLoadAsset(std::string_view path) {
    return detail::GetAsset<T>(path, false);
}

/// A field that names an asset, which is loaded when it is first used. May be empty.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }
    explicit operator bool() const { return !m_path.empty(); }
    /// Null if empty or missing.
    const T* Get() const {
        if (!m_asset && *this) m_asset = LoadAsset<T>(m_path);
        return m_asset;
    }
    const T* operator->() const;
    const T& operator*() const { return *operator->(); }

    bool operator==(const Asset& other) const { return m_path == other.m_path; }

private:
    std::string m_path;
    mutable const T* m_asset = nullptr;
};

namespace detail {
[[noreturn]] void ThrowNoAsset(std::string_view kind, std::string_view path);
}

template <class T>
const T* Asset<T>::operator->() const {
    if (!Get()) detail::ThrowNoAsset(T::Kind().name, m_path);
    return m_asset;
}

} // namespace engine
