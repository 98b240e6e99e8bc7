#pragma once
// The intro screen: the start control, and the sound and vibration toggles whose pictures
// follow the stored settings.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

class IntroHandler : public Component {
public:
    Ref<GameObject> hapticsActiveImage;
    Ref<GameObject> hapticsPassiveImage;
    Ref<GameObject> musicActiveImage;
    Ref<GameObject> musicPassiveImage;
    Ref<Button> tapToStartButton;
    Ref<RectTransform> musicButton;
    Ref<RectTransform> hapticsButton;
    Ref<RectTransform> titleText;
    Ref<RectTransform> threeDText;
    Ref<Transform> introBoy;
    Ref<Transform> introBoyContainer;
    Ref<Transform> introObstacleContainer;

    // Shows the toggle pictures of the stored settings.
    void Initialize();
    void ToggleHaptics();
    void ToggleMusic();

protected:
    void OnStart() override;

private:
    Ref<RectTransform> tapToStartRect;
};
