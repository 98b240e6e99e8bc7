// The browser's opener for a URI: a new tab, which gets no handle on the game's page.
#include "app/UriOpener.h"

#include <emscripten.h>

void OpenWithDesktop(const std::string& uri) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, uri.c_str());
}
