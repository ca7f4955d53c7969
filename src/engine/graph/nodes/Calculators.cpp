// The stock calculators. Only content names them.

#include "engine/core/Scenes.h"
#include "engine/graph/Calculator.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/ui/widgets/Stick.h"

namespace engine {
namespace {

/// The level way from the object to a point, or to another object.
class WayTo final : public Calculator {
    REFLECT(WayTo, Calculator);

protected:
    void OnLoaded(Loader& loader) override {
        Super::OnLoaded(loader);
        Provides(direction);
        Provides(distance);
    }
    void OnCalculate() override {
        const Vec3 way = (target.Get() - Owner().Position()).WithY(0);
        direction.Set(way.Normalized());
        distance.Set(way.Length());
    }

private:
    Value<Vec3> target;
    Output<Vec3> direction;
    Output<float> distance;
};

class Multiply final : public Calculator {
    REFLECT(Multiply, Calculator);

protected:
    void OnLoaded(Loader& loader) override {
        Super::OnLoaded(loader);
        Provides(result);
    }
    void OnCalculate() override { result.Set(value.Get() * by.Get()); }

private:
    Value<float> value, by;
    Output<float> result;
};

/// The first active object with a tag. It searches again only when that one is gone or inactive.
class Tagged final : public Calculator {
    REFLECT(Tagged, Calculator);

protected:
    void OnLoaded(Loader& loader) override {
        Super::OnLoaded(loader);
        Provides(result);
    }
    void OnCalculate() override {
        if (!m_found || !m_found->ActiveInHierarchy()) m_found = FindWithTag(tag);
        result.Set(m_found);
    }

private:
    std::string tag;
    Output<Ref<Object>> result;

    Ref<Object> m_found;
};

/// Where the on-screen stick points, on the ground: up is +z.
class StickDirection final : public Calculator {
    REFLECT(StickDirection, Calculator);

protected:
    void OnLoaded(Loader& loader) override {
        Super::OnLoaded(loader);
        Provides(result);
    }
    void OnCalculate() override {
        const Ref<Stick> stick = Stick::Current();
        const Vec2 held = stick ? stick->Value() : Vec2();
        result.Set({held.x, 0, held.y});
    }

private:
    Output<Vec3> result;
};

REGISTER(WayTo, target, direction, distance);
REGISTER(Multiply, value, by, result);
REGISTER(Tagged, tag, result);
REGISTER(StickDirection, result);

} // namespace
} // namespace engine
