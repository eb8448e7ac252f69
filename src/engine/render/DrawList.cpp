/*
 * Sorts the items that renderers submit for one camera into opaque, transparent and shadow-casting
 * lists, and puts these in drawing order. Each item takes the usage set last before it was added,
 * and one item can land both in a visible list and among the casters. Sorting then brings together
 * opaque items and casters that one call can draw, while transparent ones are ordered by distance
 * alone.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {
namespace {

using Entry = DrawList::Entry;

// The pose is compared by address, not by content, so skinned items batch only when they share the
// same matrices.
auto BatchKey(const Entry& entry) {
    const DrawItem& item = entry.item;
    return std::tuple(item.mesh, item.submesh, item.material, item.pose.data(), entry.isMirrored,
                      entry.usage.receivesShadow);
}

/// Orders by distance, except that each entry joins the nearest one that it batches with.
void SortIntoBatches(std::vector<Entry>& entries) {
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.usage.distance; });
    std::map<decltype(BatchKey(Entry())), std::size_t> batchNumbers;
    std::vector<std::pair<std::size_t, std::size_t>> order;
    for (const Entry& entry : entries) {
        // A new key gets the count of keys so far, and a known key keeps its number. Since the
        // entries come nearest first, batches are numbered by their nearest member.
        const std::size_t batch = batchNumbers.try_emplace(BatchKey(entry), batchNumbers.size()).first->second;
        order.emplace_back(batch, order.size());
    }
    // Sorts by batch and then by index, which keeps the distance order within a batch. Entries A,
    // B, A give (0,0), (1,1), (0,2) and end up as A, A, B.
    std::ranges::sort(order);
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const auto& [batch, index] : order) {
        sorted.push_back(entries[index]);
    }
    entries = std::move(sorted);
}

/// What the pipeline draws an entry with, apart from its mesh.
auto WayOfDrawing(const Entry& entry) {
    // Unlike `BatchKey`, this asks only whether there is a pose, as any skinned item can stand for
    // the others.
    return std::tuple(entry.item.material, entry.item.pose.empty(), entry.isMirrored, entry.usage.receivesShadow);
}

std::size_t IndexCount(const Entry& entry) {
    return entry.item.mesh->Data().submeshes[entry.item.submesh].size();
}

void KeepSmallestOfEach(std::vector<Entry>& entries) {
    std::map<decltype(WayOfDrawing(Entry())), Entry> smallest;
    for (const Entry& entry : entries) {
        const auto [kept, isNew] = smallest.try_emplace(WayOfDrawing(entry), entry);
        // On a tie the entry that came first stays.
        if (!isNew && IndexCount(entry) < IndexCount(kept->second)) {
            kept->second = entry;
        }
    }
    entries.clear();
    for (const auto& [way, entry] : smallest) {
        entries.push_back(entry);
    }
}

} // namespace

bool DrawList::Entry::BatchesWith(const Entry& other) const {
    return BatchKey(*this) == BatchKey(other);
}

void DrawList::Add(const DrawItem& item) {
    const std::vector<MeshData::Triangles>& submeshes = item.mesh->Data().submeshes;
    if (item.submesh < 0 || item.submesh >= std::ssize(submeshes) || submeshes[item.submesh].empty()) {
        return;
    }
    // The first joint's matrix stands for the whole pose when looking for mirroring.
    const Matrix4& placement = item.pose.empty() ? item.localToWorld : item.pose.front();
    // A negative determinant means an odd number of flipped axes: a scale of (-1, 1, 1) is
    // mirrored, (-1, -1, 1) is not.
    Entry entry{item, _usage, glm::determinant(glm::mat3(placement)) < 0};
    // An unlit material shows no shadow, so the flag is cleared and does not split its batches.
    entry.usage.receivesShadow = _usage.receivesShadow && item.material->lit;
    if (_usage.isSeen) {
        (item.material->IsTransparent() ? _transparent : _opaque).push_back(entry);
    }
    if (_usage.castsShadow && !item.material->IsTransparent()) {
        // Casters differing only in this flag can then batch together. The visible list already
        // holds its own copy, which keeps the flag.
        entry.usage.receivesShadow = false;
        _casters.push_back(entry);
    }
}

void DrawList::KeepOneOfEachKind() {
    KeepSmallestOfEach(_opaque);
    KeepSmallestOfEach(_transparent);
    KeepSmallestOfEach(_casters);
}

void DrawList::Sort() {
    SortIntoBatches(_opaque);
    SortIntoBatches(_casters);
    // Blending depends on the order, so these are not regrouped by batch; equal distances keep the
    // order of adding.
    std::ranges::stable_sort(_transparent, std::greater(), [](const Entry& entry) { return entry.usage.distance; });
}

} // namespace engine
