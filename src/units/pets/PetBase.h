#pragma once

#include "units/UnitBase.h"
#include "units/pets/PetData.h"

namespace engine {
class AgentController;
}

namespace game {

class ObjectListAssets;
struct Data_ItemAbilityRow;

/// The companion that the worn pet item gives. It builds itself as it starts, and deactivates itself if none is worn.
/// Nothing can hurt it.
class PetBase final : public UnitBase {
    COMPONENT(PetBase, UnitBase);

public:
    bool IsPlayer() const override { return true; }
    bool IsAlive() const override { return true; }
    bool IsCreate() const { return isCreate; }

    // Only for a pet that `IsCreate`.
    int AttackDamage() const override;
    float CriticalChance() const;
    float CriticalPower() const;
    /// The seconds between its attacks, before abilities.
    float AttackSpeed() const;
    /// The same, shortened by the pet's attack-speed abilities.
    float AttackPause() const;

    void Warp(Vec3 position);
    /// Empty without a template.
    Ref<BaseBullet> CreateBullet(const Template<>& prefab, float dmgFow);
    void OnAnimationAttack01() override;
    void OnAnimationAttack02() override;

    /// The attack that was started last has fired.
    bool isEndAttack = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool CreatePet();

    Asset<ObjectListAssets> modelList;
    Ref<AgentController> m_agentCtrl;
    Ref<PetData> m_petData;
    const Data_ItemAbilityRow* dataRow = nullptr;
    bool isCreate = false;
};

} // namespace game
