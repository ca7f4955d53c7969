#include "app/Singleton.h"
#include "engine/content/Register.h"

namespace game {
namespace {

/// Marks an object that is for development only: it removes itself as the game runs.
class ReportManager final : public Singleton<ReportManager> {
    COMPONENT(ReportManager, Singleton<ReportManager>);

protected:
    void OnWake() override { Owner().Destroy(); }
};

REGISTER(ReportManager);

} // namespace
} // namespace game
