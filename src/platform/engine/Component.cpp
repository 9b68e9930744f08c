#include "platform/engine/Component.h"

#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

namespace {

// Most components have no FixedUpdate, Update or LateUpdate of their own, yet the frame loop used
// to visit every one of them three or four times a frame. Whether a type overrides one is read off
// its virtual table: the slot holds Component's own empty function unless the type replaced it.
// Only where the table layout is the common one (g++ and clang); elsewhere every component counts.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__) || defined(__aarch64__))
#define KV_PHASE_SLOTS 1
struct PhaseSlots {
    bool known = false;
    size_t index[3] = {0, 0, 0};
    const void* base[3] = {nullptr, nullptr, nullptr};
};
PhaseSlots g_phaseSlots;

template <class Pmf>
bool VirtualSlot(Pmf pmf, size_t& index) {
    struct Rep {
        std::ptrdiff_t ptr, adj;
    } rep;
    static_assert(sizeof(Pmf) == sizeof(Rep));
    std::memcpy(&rep, &pmf, sizeof rep);
#if defined(__aarch64__)
    if (!(rep.adj & 1)) return false;  // the virtual flag lives in the adjustment there
    index = static_cast<size_t>(rep.ptr) / sizeof(void*);
#else
    if (!(rep.ptr & 1)) return false;
    index = static_cast<size_t>(rep.ptr - 1) / sizeof(void*);
#endif
    return true;
}

const void* SlotOf(const Component& c, size_t index) {
    const void* const* table;
    std::memcpy(&table, static_cast<const void*>(&c), sizeof table);
    return table[index];
}
#endif

}  // namespace

Component::Component() {
#ifdef KV_PHASE_SLOTS
    // While this constructor runs the object's table is Component's own.
    if (!g_phaseSlots.known) {
        PhaseSlots s;
        const bool ok = VirtualSlot(&Component::FixedUpdate, s.index[0]) &&
                        VirtualSlot(&Component::Update, s.index[1]) &&
                        VirtualSlot(&Component::LateUpdate, s.index[2]);
        if (ok) {
            for (int k = 0; k < 3; ++k) s.base[k] = SlotOf(*this, s.index[k]);
            s.known = true;
            g_phaseSlots = s;
        }
    }
#endif
}

uint8_t Component::OwnPhases(const Component& c) {
#ifdef KV_PHASE_SLOTS
    if (g_phaseSlots.known) {
        uint8_t mask = 0;
        for (int k = 0; k < 3; ++k)
            if (SlotOf(c, g_phaseSlots.index[k]) != g_phaseSlots.base[k]) mask |= static_cast<uint8_t>(1u << k);
        return mask;
    }
#endif
    (void)c;
    return 7;
}

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    _gameObject->transform()->NoteStructureChange();
    auto& eng = Engine::Current();
    if (enabled)
        eng.ActivateComponent(this);
    else
        eng.DeactivateComponent(this);
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(id); }
void Component::StopAllRoutines() { Engine::Current().StopRoutinesOf(this); }

const std::string& Component::TypeName() const {
    static const std::string none;
    if (_typeInfo) return _typeInfo->name;
    const TypeInfo* t = TypeRegistry::Instance().FindFor(*this);
    // Kept only once the engine has it (so it is fully made): asked from a constructor, the type
    // is still the base's.
    if (_typeSlot != 0) _typeInfo = t;
    return t ? t->name : none;
}

namespace detail {
uint32_t TypeSlotFor(const std::type_info& type) {
    static std::unordered_map<const std::type_info*, uint32_t> slots;
    auto it = slots.find(&type);
    if (it == slots.end()) it = slots.emplace(&type, static_cast<uint32_t>(slots.size() + 1)).first;
    return it->second;
}
}  // namespace detail

}  // namespace engine
