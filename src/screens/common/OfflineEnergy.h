#pragma once

namespace qm {

class SceneNode;

/// Offers the energy that was earned while away, if there is any, and stamps the present moment. The offer's icons fly
/// to `energyIcon`, which may be null.
void offerOfflineEnergy(const SceneNode* energyIcon);

}  // namespace qm
