#pragma once
// What the ads SDK has on the screen, drawn over the game: a full-screen ad with its countdown
// and a close control, and the banner along the bottom edge.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

class Scene;

class AdOverlay final : public Component {
public:
    Ref<GameObject> adPanel;
    Ref<Text> countdownText;
    Ref<GameObject> banner;

protected:
    void OnFrame() override;
};

// Adds the overlay as the last, topmost child of `canvas`.
void BuildAdOverlay(GameObject& canvas);
