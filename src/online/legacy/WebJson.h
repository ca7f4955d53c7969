#pragma once

#include "app/Prelude.h"
#include "engine/json/Json.h"
#include "services/web/Web.h"

namespace game {

/// One call of the test server's API, whose requests and replies are encrypted JSON.
class WebJson {
public:
    /// The return code until a reply has been read.
    static constexpr int kNoReply = 1000;

    /// The key of the encryption, from the settings.
    static const std::string& STATIC_RES_KEY16();

    /// Replaces a field of the same key.
    void AddField(const std::string& key, std::string value) { m_fields[key] = std::move(value); }
    void AddField(const std::string& key, int64_t value) { AddField(key, std::to_string(value)); }
    /// Removes them all.
    void RemoveField() { m_fields.clear(); }
    bool HasField() const { return !m_fields.empty(); }
    /// The fields, encrypted into the one form field "data". Nothing without fields, or without a usable key.
    std::optional<services::WebForm> GetField() const;

    /// Posts the fields to the path `url` of the API, or gets it if there are none. After five silent seconds it asks
    /// once more. This object must outlive the task.
    Task Parse(std::string url);

    bool Success() const { return m_error == kSucceeded && m_node; }
    int Result() const { return m_error; }
    int ErrorCode() const { return m_error; }
    /// The reply's body, or null.
    const Json* Node() const { return m_node ? &*m_node : nullptr; }

private:
    static constexpr int kSucceeded = 1;

    services::WebRequest Send(const std::string& url) const;
    void Read(const std::string& url, const services::WebReply& reply);

    std::optional<Json> m_node;
    int m_error = kNoReply;
    std::map<std::string, std::string> m_fields;
};

} // namespace game
