#pragma once
// A template is a factory that builds an object (and its children) into a fresh root. Copying it
// with Scene::Instantiate runs the factory, places the root, then creates and enables the copy.
#include <functional>
#include <string>

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};
