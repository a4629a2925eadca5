/*
 * Collects a frame's shapes into batches, reusing the vectors of earlier frames.
 */
#include "engine/gfx/BatchQueue.h"

#include <algorithm>

namespace qm {

Batch& BatchQueue::batchFor(const BatchKey& key, Rect bounds) {
    // Searches from the newest batch back. The key is compared before the overlap, since a shape
    // appended to a batch is still drawn after those in it.
    for (std::size_t i = _nUsed; i-- > 0;) {
        Batch& batch = _tBatches[i];
        if (batch.key == key) return batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return other.intersects(bounds); })) break;
    }
    if (_nUsed == _tBatches.size()) _tBatches.emplace_back();
    Batch& fresh = _tBatches[_nUsed++];
    fresh.key = key;
    fresh.vertices.clear();
    fresh.indices.clear();
    fresh.covered.clear();
    return fresh;
}

void BatchQueue::add(const BatchKey& key, Rect bounds, std::span<const DeviceVertex> vertices,
                     std::span<const int> indices) {
    Batch& batch = batchFor(key, bounds);
    // Indices are shifted past the vertices already there: after four, 0, 1, 2 become 4, 5, 6.
    const auto first = static_cast<int>(batch.vertices.size());
    for (const int index : indices) batch.indices.push_back(first + index);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.covered.push_back(bounds);
}

}  // namespace qm
