#pragma once
// The main scene: one object per manager, the Boy with its pal and bullet templates, the
// cameras, the light and every screen, with every reference the components expect set and
// every control wired to its action.
#include "account/AccountSettings.h"

class Scene;

// The ad adapter is the one of `network`, with that network's account (none: it loads nothing).
void BuildMainScene(Scene& scene, const AccountSettings& account = {},
                    AdNetwork network = AdNetwork::Direct);
