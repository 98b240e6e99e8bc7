#pragma once
// Finds a UI control by the name tests and scripts use: the name of its object, or a path from a
// named object to a child ("skinsGrid/3/buyButton").
#include <string_view>

class Button;
class Scene;

Button* FindControl(const Scene& scene, std::string_view name);
