/*
 * Finds a unit's components, named children and graph parameters on demand, and plays the effects
 * that clips name. Such a name leads to an `AttackEffectAssets` record, the record's `parent`
 * leads through the name map to a child, and the prefab is built there. `AttachModel` makes this
 * unit the parent of the model's relay, so that the model's clips take the same path.
 */
#include "units/UnitBase.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/graph/BehaviourTree.h"
#include "engine/graph/Parameters.h"
#include "engine/graph/StateMachine.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Renderer.h"
#include "units/UnitModel.h"

namespace game {

/// An effect that a unit's clip plays by naming this record in an `oape` event.
class AttackEffectAssets final : public AssetRecord {
    REFLECT(AttackEffectAssets, AssetRecord);

public:
    Template<> prefab;
    /// The name of the unit's child where it appears.
    std::string parent;
    bool follow = true;
    /// In seconds.
    float lifeTime = 3;
};

REGISTER(AttackEffectAssets, prefab, parent, follow, lifeTime);
REGISTER(UnitBase, UnitSize, renderers, container);

Ref<NavAgent> UnitBase::Agent() {
    if (!m_agent) m_agent = GetComponent<NavAgent>();
    return m_agent;
}

Ref<StateMachine> UnitBase::Fsm() {
    if (!m_fsm) m_fsm = GetComponent<StateMachine>();
    return m_fsm;
}

Ref<BehaviourTree> UnitBase::BTree() {
    if (!m_bt) m_bt = GetComponent<BehaviourTree>();
    return m_bt;
}

Ref<Object> UnitBase::GetTransformByName(std::string_view key) {
    if (key.empty()) return {};
    // The walk enters at least the unit's own object, so the map is filled once and not refreshed.
    // The children of a model attached after the first lookup are not found.
    if (_TRS.empty()) FindChildTransformAll(Owner());
    const auto found = _TRS.find(key);
    return found == _TRS.end() ? nullptr : found->second;
}

Vec3 UnitBase::GetPositionByName(std::string_view key) {
    const Ref<Object> found = GetTransformByName(key);
    // Zero is also a real position; `HaveTransformName` tells the two apart.
    return found ? found->Position() : Vec3::Zero;
}

void UnitBase::FindChildTransformAll(Object& object) {
    // `emplace` keeps the entry that is already there, so of two children with one name the first
    // in depth-first order wins.
    _TRS.emplace(object.Name(), &object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        // An inactive child is left out together with everything below it.
        if (object.Child(i).ActiveSelf()) FindChildTransformAll(object.Child(i));
    }
}

Parameters& UnitBase::Container() {
    if (!container) container = GetComponent<Parameters>();
    return *container;
}

Vec3 UnitBase::ConHitDirection() {
    return Container().Get<Vec3>("HitDirection");
}

void UnitBase::SetConHitDirection(Vec3 direction) {
    Container().Set("HitDirection", direction);
}

void UnitBase::SetConHitPower(float power) {
    Container().Set("HitPower", power);
}

void UnitBase::SetConMoveSpeed(float speed) {
    Container().Set("moveSpeed", speed);
}

bool UnitBase::ConIsAttack() {
    return Container().Get<bool>("isAttack");
}

void UnitBase::OnAnimationPlayAsset(const std::string& path) {
    const auto* record = TryLoadAsset<AttackEffectAssets>(path);
    if (!record) return;
    const Ref<Object> point = GetTransformByName(record->parent);
    // An unknown or empty name puts the effect on the unit itself.
    const Ref<Object> effect = record->prefab.Instantiate(point ? point : &Owner());
    if (!effect) return;
    // It is built under the point to appear there, and then let go so that it does not move with
    // the unit.
    if (!record->follow) effect->SetParent({});
    // The timer is the effect's own, since it may outlive the unit.
    effect->AddComponent<UnitAnimator>()->CallAfter(record->lifeTime, [effect] { effect->Destroy(); });
}

Ref<Object> UnitBase::AttachModel(const Template<>& model) {
    const Ref<Object> instance = model.Instantiate(&Owner());
    instance->AddComponent<UnitModel>()->parent = this;
    SetAnimator(instance->GetComponent<Animator>());
    // This must follow `SetAnimator`, or the graph would get the animator from before. If the
    // model has none, `GetAnimator` falls back to the one on the unit's own object.
    Container().Set("animator", Ref<Component>(GetAnimator()));
    return instance;
}

} // namespace game
