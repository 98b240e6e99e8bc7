#pragma once
// The main scene: one object per manager, the Boy with its pal and bullet templates, the
// cameras, the light and every screen, with every reference the components expect set and
// every control wired to its action.
class Scene;

void BuildMainScene(Scene& scene);
