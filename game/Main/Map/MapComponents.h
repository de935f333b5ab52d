#pragma once
// Registers the lobby's and the map's scene components by their template
// names (once per process is enough; again is harmless).

namespace game {

void RegisterMapComponents();

}  // namespace game
