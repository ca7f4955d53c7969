/*
 * Makes, keeps and destroys the one root object of the singletons, held by a reference in the
 * engine's state.
 */
#include "app/Singleton.h"

namespace game {
namespace {

struct Root {
    Ref<Object> m_group;
};

} // namespace

Ref<Object> SingletonGroup::RootObject() {
    // Bound by reference, so that a root made below is stored in the state.
    Ref<Object>& group = State<Root>().m_group;
    if (!group) {
        group = Object::Create("Singletons");
        Scenes::Keep(*group);
    }
    return group;
}

void SingletonGroup::DestroyImmediate() {
    if (const Ref<Object> group = State<Root>().m_group) group->DestroyImmediate();
}

} // namespace game
