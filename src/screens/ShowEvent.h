#pragma once
// A scene event: runs its listeners each time its object is shown (becomes active), so one
// element can set off another's effect without code that knows both.
#include <functional>
#include <vector>

#include "platform/Component.h"

class ShowEvent : public Component {
public:
    std::vector<std::function<void()>> onShow;

protected:
    void OnEnable() override;
};
