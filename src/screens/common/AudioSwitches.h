#pragma once

// What the sound and music switches do, wherever they stand: save, ask for their interstitial, and click.

namespace qm {

void switchSound(bool on);
/// Switching on starts the present track from its beginning.
void switchMusic(bool on);

}  // namespace qm
