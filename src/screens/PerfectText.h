#pragma once
// A label that rises and fades out each time it is shown, then hides itself, ready to play again.
#include "platform/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class PerfectText : public Component {
public:
    void Animate();

protected:
    void OnEnable() override;

private:
    Ref<Text> txt;
    Ref<RectTransform> rt;
};
