#include "engine/graph/GraphCodecs.h"
#include "engine/graph/nodes/AgentAction.h"
#include "units/monsters/MonsterBase.h"
#include "units/monsters/ai/MonsterAI.h"

// The tree nodes by which a monster chooses what to do. Only content names them.

namespace game {
namespace {

enum class TimeType { Scaled, Unscaled, Real };

constexpr auto EnumNames(TimeType) {
    return std::to_array<std::string_view>({"scaled", "unscaled", "real"});
}

double Now(TimeType clock) {
    return clock == TimeType::Scaled ? Time::Now() : Time::Real();
}

/// Writes the next pattern of the cycle named by "AIKey" to "Pattern". Its place in the cycle survives pooling.
class BtreeSetAI final : public AgentAction {
    REFLECT(BtreeSetAI, AgentAction);

protected:
    void OnStart() override {
        monAI.Set(GetComponent<MonsterBase>(), GetParameters().Get<std::string>("AIKey"));
        const std::vector<int>& listPattern = monAI.GetPattern();
        if (listPattern.empty()) {
            Log::Error("Set Pattern Plz");
        } else {
            // Wrapped as it is read: the monster may have come back under a key with a shorter cycle.
            if (nindex >= listPattern.size()) nindex = 0;
            GetParameters().Set("Pattern", listPattern[nindex++]);
        }
        Finish();
    }

private:
    MonsterAI monAI;
    size_t nindex = 0;
};

/// Writes the player to `_Target`, if there is one.
class BtreeSetTarget final : public TreeAction {
    REFLECT(BtreeSetTarget, TreeAction);

protected:
    void OnStart() override {
        if (const Ref<Object> player = MonsterBase::Target()) _Target.Set(player);
        Finish();
    }

private:
    Output<Ref<Object>> _Target;
};

/// Holds while the hit points are above `hpMin` and at most `hpMax` per cent.
class BtreeCheckHp final : public Decorator {
    REFLECT(BtreeCheckHp, Decorator);

protected:
    bool OnConditionCheck() override {
        const Ref<MonsterBase> monster = GetComponent<MonsterBase>();
        if (!monster) return false;
        const auto share = [&](float percent) {
            return Math::CeilToInt(percent * static_cast<float>(monster->MaxHp()) * 0.01f);
        };
        return share(hpMin.Get()) < monster->Hp() && monster->Hp() <= share(hpMax.Get());
    }

private:
    Value<float> hpMax = 100, hpMin;
};

/// Compares the distance to `_Target` with `_Distance`.
class DistanceCheck final : public Decorator {
    REFLECT(DistanceCheck, Decorator);

protected:
    bool OnConditionCheck() override {
        const Ref<Object> target = _Target.Get();
        return target && Holds(Vec3::Distance(Owner().Position(), target->Position()), compareType, _Distance.Get());
    }

private:
    Value<Ref<Object>> _Target;
    Value<float> _Distance;
    Compare compareType = Compare::Equal;
};

/// A cool-down: lets its node run again `_Seconds` after it last ended.
class TimeCheck final : public Decorator {
    REFLECT(TimeCheck, Decorator);

protected:
    bool OnConditionCheck() override {
        _Result = _BeginTime + _Seconds.Get() <= Now(_TimeType);
        return _Result;
    }
    void OnEnd() override {
        if (_Result) _BeginTime = Now(_TimeType);
    }

private:
    TimeType _TimeType = TimeType::Scaled;
    Value<float> _Seconds;
    double _BeginTime = 0;
    bool _Result = false;
};

/// A stopwatch for trying out trees. It never finishes.
class BActionTest final : public TreeAction {
    REFLECT(BActionTest, TreeAction);

public:
    [[maybe_unused]] double ElapsedTime() const { return CurrentTime() - _BeginTime; }
    [[maybe_unused]] float Duration() const { return _DurationTime; }
    double CurrentTime() const { return Now(_TimeType); }

protected:
    void OnStart() override {
        _BeginTime = CurrentTime();
        _DurationTime = _Seconds.Get();
    }

private:
    TimeType _TimeType = TimeType::Scaled;
    Value<float> _Seconds;
    double _BeginTime = 0;
    float _DurationTime = 0;
};

REGISTER(BtreeSetAI);
REGISTER(BtreeSetTarget, _Target);
REGISTER(BtreeCheckHp, hpMax, hpMin);
REGISTER(DistanceCheck, _Target, _Distance, compareType);
REGISTER(TimeCheck, _TimeType, _Seconds);
REGISTER(BActionTest, _TimeType, _Seconds);

} // namespace
} // namespace game
