// The pool that monsters are taken from.

#include "app/Singleton.h"
#include "data/TableManager.h"
#include "data/rows/BattleRows.h"
#include "units/monsters/MonsterBase.h"
#include "units/monsters/MonsterDebuff.h"

namespace game {
namespace {

using Monsters = std::vector<Ref<MonsterBase>>;

struct Pool {
    /// Every instance of each template, by its path.
    std::map<std::string, Monsters> m_poolMonster;
    // Paths whose row was a boss when first created, for ReleaseBoss to destroy apart from the
    // rest.
    std::set<std::string> listBoss;
    Ref<Object> goMonsterPool;
};

Ref<Object> PoolObject() {
    Ref<Object>& object = State<Pool>().goMonsterPool;
    if (!object) object = Object::Create("MonsterPool", SingletonGroup::RootObject());
    return object;
}

void Destroy(const Monsters& monsters) {
    for (const Ref<MonsterBase>& monster : monsters) {
        if (monster) monster->Owner().Destroy();
    }
}

void Release(const std::string& path) {
    // Taken out of the map before anything is destroyed. A path without an entry is ignored.
    if (const auto entry = State<Pool>().m_poolMonster.extract(path)) Destroy(entry.mapped());
}

} // namespace

Ref<MonsterBase> MonsterBase::Create(const std::string& monsterIndex, Vec3 pos, Quat rot) {
    const auto [row, resource] = FindRows(monsterIndex);
    if (!resource) return {};

    const std::string& path = resource->m_Resource;
    Pool& pool = State<Pool>();
    // Asked before the next line, whose operator[] adds the path and would make this test always
    // fail.
    if (!pool.m_poolMonster.contains(path) && row->m_Type == eMONSTR_TYPE::BOSS) pool.listBoss.insert(path);
    Monsters& instances = pool.m_poolMonster[path];
    std::erase_if(instances, [](const Ref<MonsterBase>& each) { return !each; });
    // Both tests are needed: OnDeath clears m_isActive at once, but the body stays active in the
    // scene while it dissolves.
    const auto free = std::ranges::find_if(
        instances, [](const Ref<MonsterBase>& each) { return !each->m_isActive && !each->ActiveInHierarchy(); });

    Ref<MonsterBase> monster = free == instances.end() ? nullptr : *free;
    if (!monster) {
        if (const Template<MonsterBase> prefab = GetObejct(path)) monster = prefab.Instantiate(pos, rot, PoolObject());
        if (!monster) {
            Log::Info("resource not found : " + row->m_Resource);
            return {};
        }
        // Kept so that ReleaseMonster can find the pool entry again.
        monster->m_templatePath = path;
        instances.push_back(monster);
    }

    // New and reused instances go through the same steps, so nothing from here on depends on which
    // one was found.
    monster->SetTsmInfo(pos, rot);
    monster->InitData();
    if (const Ref<MonsterDebuff> debuff = monster->Debuff()) debuff->ReleaseDebuff();
    return monster;
}

Ref<MonsterBase> MonsterBase::Create(const std::string& monsterIndex, const Object& place) {
    return Create(monsterIndex, place.Position(), place.Rotation());
}

Template<MonsterBase> MonsterBase::GetObejct(const std::string& strPath) {
    const auto prefab = Template<MonsterBase>::Find(strPath);
    if (!prefab) Log::Error("GetObejct:resource not found : " + strPath);
    return prefab;
}

// Keeps the instances but clears both things that Create's search looks at, so that they can be
// taken again.
void MonsterBase::ReturnAll() {
    for (const auto& [path, instances] : State<Pool>().m_poolMonster) {
        for (const Ref<MonsterBase>& monster : instances) {
            if (!monster) continue;
            monster->SetActive(false);
            monster->m_isActive = monster->isReady = monster->m_readied = false;
        }
    }
}

void MonsterBase::ReleaseBoss() {
    // The set is emptied first and the loop runs over what was in it. A boss created later is
    // noted anew, as Release has removed its path from the map.
    for (const std::string& path : std::exchange(State<Pool>().listBoss, {})) Release(path);
}

void MonsterBase::ReleasAll() {
    for (const auto& [path, instances] : std::exchange(State<Pool>().m_poolMonster, {})) Destroy(instances);
}

// Destroys every pooled instance of m's template, not m alone.
void MonsterBase::ReleaseMonster(const MonsterBase& m) {
    Release(m.m_templatePath);
}

} // namespace game
