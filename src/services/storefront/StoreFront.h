#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace services {

/// The shop that the game came from. As it stands it has no catalogue, asks for no review and opens nothing.
class StoreFront {
public:
    virtual ~StoreFront() = default;

    /// Nothing if the catalogue lacks the product.
    virtual std::optional<std::string> LocalizedPrice(const std::string& productId) const { return std::nullopt; }

    /// Answers whether `LaunchReview` may follow.
    virtual void RequestReview(engine::Callback<bool> onAnswer);
    virtual void LaunchReview(engine::Callback<> onDone);

    /// Hands a web, mail or store link to the system. Any other text is logged and left alone.
    void OpenUrl(const std::string& url);
    engine::Event<const std::string&> opened;

private:
    virtual void Open(const std::string& url) {}
};

} // namespace services
