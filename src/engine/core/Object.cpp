#include "engine/core/Object.h"

#include "engine/core/Lasting.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

/// A slot holds the generation of the object that lives in it, or 0. A deque keeps the slots' addresses stable.
struct SlotTable {
    std::deque<std::uint64_t> slots;
    std::vector<std::uint64_t*> vacant;
    std::uint64_t lastGeneration = 0;
};

} // namespace

Object::Object() {
    SlotTable& table = Lasting<SlotTable>();
    if (table.vacant.empty()) {
        table.vacant.push_back(&table.slots.emplace_back());
    }
    _handle._slot = table.vacant.back();
    table.vacant.pop_back();
    _handle._generation = ++table.lastGeneration;
    *_handle._slot = _handle._generation;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (_handle.IsAlive()) {
        *_handle._slot = 0;
        Lasting<SlotTable>().vacant.push_back(_handle._slot);
    }
}

} // namespace engine
