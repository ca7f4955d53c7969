/*
 * Answers review requests through `Services` without showing anything, and lets only links of
 * known kinds reach the virtual `Open`.
 */
#include "services/storefront/StoreFront.h"

#include "engine/core/Log.h"
#include "services/Services.h"

namespace services {

using namespace engine;

void StoreFront::RequestReview(Callback<bool> onAnswer) {
    Services::Get().Answer([onAnswer] { onAnswer(true); });
}

void StoreFront::LaunchReview(Callback<> onDone) {
    Services::Get().Answer(onDone);
}

void StoreFront::OpenUrl(const std::string& url) {
    constexpr std::array kSchemes{"https://", "http://", "mailto:", "market://"};
    if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
        Log::Warning(fmt::format("\"{}\" is not a link that can be opened.", url));
        return;
    }
    Open(url);
    opened.Fire(url);
}

} // namespace services
