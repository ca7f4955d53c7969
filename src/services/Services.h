#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace services {

class AdNetwork;
class Analytics;
class BackendClient;
class PushPlatform;
class SignIn;
class StoreFront;

/// The outside services. Each starts as a stand-in that needs no set-up; a real provider, or a test's, is put in its
/// place before it is first used. All of them answer on the main thread, in a later frame than they were asked in.
class Services {
public:
    /// The first call throws a `StartupError` if the backend's address is unusable.
    static Services& Get();

    Services();
    ~Services();

    /// How a provider gives its answer: this calls it among the replies of the next frame.
    void Answer(std::function<void()> answer);

    std::unique_ptr<BackendClient> backend;
    std::unique_ptr<SignIn> signIn;
    /// The second is asked when the first has no ad.
    std::unique_ptr<AdNetwork> ads, mediation;
    /// The first takes one parameter an event, the second any number.
    std::unique_ptr<Analytics> platformAnalytics, engineAnalytics;
    std::unique_ptr<StoreFront> storeFront;
    std::unique_ptr<PushPlatform> push;

private:
    struct Waiting {
        int64_t askedInFrame;
        std::function<void()> answer;
    };

    void DeliverAnswers();

    std::deque<Waiting> m_waiting;
};

} // namespace services
