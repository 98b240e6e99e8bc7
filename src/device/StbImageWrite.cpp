// stb_image_write's one implementation: the screenshot and the level tool's pictures share it.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
