/*
 * Keeps the process-wide table of slots through which references find their entities. An entity
 * takes a vacant slot when it is built and gives it up in `Die`, which raises the slot's
 * generation, so that handles to the old entity resolve to null even after the slot is reused.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

constinit detail::HandleSlot g_emptySlot{nullptr, 0};

struct HandleTable {
    std::vector<detail::HandleSlot> slots{g_emptySlot};
    std::vector<uint32_t> vacant;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

} // namespace

constinit detail::HandleSlot* detail::g_handleSlots = &g_emptySlot;

std::string detail::ReadableName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw Fault("used an empty reference to a " + ReadableName(type));
}

Entity::Entity() {
    HandleTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        // Growing the vector may move its storage, and `Resolve` reads through this pointer.
        detail::g_handleSlots = table.slots.data();
    }
    const uint32_t index = table.vacant.back();
    table.vacant.pop_back();
    table.slots[index].entity = this;
    m_handle = {index, table.slots[index].generation};
}

Entity::~Entity() {
    Die();
}

void Entity::Die() {
    // The destructor calls this again after an early death, when the old slot may already belong
    // to another entity.
    if (!IsAlive()) return;
    HandleTable& table = Table();
    table.slots[m_handle.index] = {nullptr, m_handle.generation + 1};
    table.vacant.push_back(m_handle.index);
    m_handle = {};
}

} // namespace engine
