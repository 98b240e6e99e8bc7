// tumbletot_spritegen: draws the game's screen pictures into a folder, as RGBA PNG. Every pixel
// comes from the shapes below (distance fields, sampled 4×4 per pixel), so each run writes the
// same bytes; the committed resources/sprites/ are its output, and a test checks they still are.
// Pictures meant to be tinted by their Image's colour are drawn white. With --icons it draws the
// web app's home-screen icons instead (web/page/icons/).
//
//   tumbletot_spritegen resources/sprites
//   tumbletot_spritegen --icons web/page/icons
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba white{1, 1, 1, 1};
constexpr Rgba outline{0.16f, 0.18f, 0.30f, 1};
constexpr Rgba skin{1.00f, 0.84f, 0.70f, 1};
constexpr Rgba sleeve{0.30f, 0.72f, 0.96f, 1};
constexpr Rgba badge{0.45f, 0.25f, 0.80f, 1};
// The game's own colours for the icon: the noon sky, the track, the Boy and his pals.
constexpr Rgba skyTop{0.26f, 0.60f, 0.98f, 1};
constexpr Rgba skyBottom{0.74f, 0.90f, 1.00f, 1};
constexpr Rgba trackTop{0.93f, 0.94f, 0.99f, 1};
constexpr Rgba trackSide{0.55f, 0.60f, 0.80f, 1};
constexpr Rgba boyBlue{0.40f, 0.52f, 1.00f, 1};
constexpr Rgba cap{1.00f, 0.42f, 0.29f, 1};
constexpr Rgba black{0, 0, 0, 1};

// Coordinates are in pixels of the picture, y down, origin at the top left.
struct P {
    float x, y;
};

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Signed distances: negative inside.
float RoundedBox(P p, P centre, P half, float radius) {
    float qx = std::abs(p.x - centre.x) - half.x + radius;
    float qy = std::abs(p.y - centre.y) - half.y + radius;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
           radius;
}

float Circle(P p, P centre, float radius) {
    return Length(p.x - centre.x, p.y - centre.y) - radius;
}

float Ring(P p, P centre, float radius, float width) {
    return std::abs(Circle(p, centre, radius)) - width / 2;
}

float Segment(P p, P a, P b, float width) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return Length(p.x - a.x - t * dx, p.y - a.y - t * dy) - width / 2;
}

// A convex or star-shaped polygon by the even-odd rule, with the distance to its edges.
float Polygon(P p, const std::vector<P>& points) {
    float distance = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        P a = points[j], b = points[i];
        distance = std::min(distance, Segment(p, a, b, 0));
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -distance : distance;
}

std::vector<P> StarPoints(P centre, float outer, float inner) {
    std::vector<P> points;
    for (int i = 0; i < 10; ++i) {
        float angle = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return points;
}

// Where a shape covers a sample: 1 inside, 0 outside, a one-pixel ramp at the edge.
float Cover(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Paints `colour` over `under` by coverage.
Rgba Over(Rgba under, Rgba colour, float coverage) {
    float a = colour.a * coverage;
    float outA = a + under.a * (1 - a);
    if (outA <= 0)
        return {};
    auto mix = [&](float top, float bottom) {
        return (top * a + bottom * under.a * (1 - a)) / outA;
    };
    return {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), outA};
}

// A filled shape with a dark border `border` pixels wide.
Rgba Outlined(Rgba under, float distance, Rgba fill, float border) {
    under = Over(under, outline, Cover(distance - border));
    return Over(under, fill, Cover(distance));
}

struct Sprite {
    const char* name;
    int width;
    int height;
    std::function<Rgba(P)> shade;
};

// --- The pictures -------------------------------------------------------------------------

Rgba Button(P p) {
    return Over({}, white, Cover(RoundedBox(p, {256, 80}, {250, 74}, 66)));
}

Rgba Panel(P p) {
    return Over({}, white, Cover(RoundedBox(p, {256, 210}, {250, 204}, 56)));
}

Rgba Disc(P p) {
    return Over({}, white, Cover(Circle(p, {64, 64}, 62)));
}

// A soft slanted strip: bright in the middle, fading to nothing at its sides.
Rgba Shine(P p) {
    float across = (p.x - 32) + (p.y - 64) * 0.35f;
    float alpha = std::clamp(1 - std::abs(across) / 18, 0.0f, 1.0f);
    return {1, 1, 1, alpha * alpha};
}

Rgba StarLit(P p) {
    return Over({}, white, Cover(Polygon(p, StarPoints({64, 68}, 60, 26))));
}

Rgba StarUnlit(P p) {
    float d = Polygon(p, StarPoints({64, 68}, 60, 26));
    Rgba c = Over({}, {1, 1, 1, 0.35f}, Cover(d));
    return Over(c, white, Cover(std::abs(d + 4) - 4));
}

Rgba Pause(P p) {
    float d = std::min(RoundedBox(p, {44, 64}, {13, 42}, 6), RoundedBox(p, {84, 64}, {13, 42}, 6));
    return Over({}, white, Cover(d));
}

float Speaker(P p) {
    float box = RoundedBox(p, {30, 64}, {12, 18}, 3);
    float cone = Polygon(p, {{34, 46}, {64, 20}, {64, 108}, {34, 82}});
    return std::min(box, cone);
}

Rgba SoundOn(P p) {
    float waves = 1e9f;
    for (float r : {22.0f, 40.0f}) {
        float arc = Ring(p, {66, 64}, r, 9);
        // Only the right half of each ring, away from the cone.
        if (p.x < 74 || std::abs(p.y - 64) > r * 0.8f)
            arc = std::max(arc, 5.0f);
        waves = std::min(waves, arc);
    }
    return Over({}, white, Cover(std::min(Speaker(p), waves)));
}

Rgba SoundOff(P p) {
    float cross =
        std::min(Segment(p, {80, 48}, {112, 80}, 10), Segment(p, {112, 48}, {80, 80}, 10));
    return Over({}, white, Cover(std::min(Speaker(p), cross)));
}

// A phone outline with a button at its foot.
float Phone(P p) {
    float body = std::abs(RoundedBox(p, {64, 64}, {24, 44}, 9)) - 4.5f;
    return std::min(body, Circle(p, {64, 96}, 4));
}

Rgba VibrationOn(P p) {
    float d = Phone(p);
    for (float side : {-1.0f, 1.0f})
        for (float step : {0.0f, 1.0f}) {
            float x = 64 + side * (36 + step * 12);
            d = std::min(d, Segment(p, {x, 50 - step * 6}, {x, 78 + step * 6}, 7));
        }
    return Over({}, white, Cover(d));
}

Rgba VibrationOff(P p) {
    float slash = Segment(p, {22, 108}, {106, 20}, 10);
    // A gap around the slash keeps it readable over the phone.
    float phone = std::max(Phone(p), -(slash - 6));
    return Over({}, white, Cover(std::min(phone, slash)));
}

// A pointing hand from below: a sleeve, a fist and the index finger, raised by `lift` pixels.
Rgba Hand(P p, float lift, bool pressed) {
    Rgba c;
    if (pressed) {
        for (float r : {30.0f, 52.0f}) {
            float fade = r < 40 ? 0.9f : 0.5f;
            c = Over(c, {1, 1, 1, fade}, Cover(Ring(p, {128, 52}, r, 8)));
        }
    }
    float finger = Segment(p, {128, 60 - lift}, {128, 150 - lift}, 46);
    float fist = RoundedBox(p, {140, 176 - lift}, {58, 50}, 30);
    float thumb = Segment(p, {92, 170 - lift}, {116, 146 - lift}, 36);
    c = Outlined(c, RoundedBox(p, {142, 240 - lift}, {50, 30}, 8), sleeve, 6);
    c = Outlined(c, std::min(fist, thumb), skin, 6);
    c = Outlined(c, finger, skin, 6);
    // The nail.
    return Over(c, {1, 1, 1, 0.7f}, Cover(RoundedBox(p, {128, 56 - lift}, {12, 9}, 6)));
}

Rgba FingerTap(P p) {
    return Hand(p, 0, true);
}

Rgba FingerUntap(P p) {
    return Hand(p, 34, false);
}

// Clear in the middle, opaque towards the edges: a glow around the screen.
Rgba Vignette(P p) {
    float dx = (p.x - 128) / 128, dy = (p.y - 228) / 228;
    float edge = std::clamp((Length(dx, dy) - 0.55f) / 0.6f, 0.0f, 1.0f);
    return {1, 1, 1, edge * edge};
}

Rgba Glow(P p) {
    float r = Circle(p, {128, 128}, 0) / 128;
    float a = std::clamp(1 - r, 0.0f, 1.0f);
    return {1, 1, 1, a * a};
}

// The sign on controls that play an ad: a play triangle on a purple tag.
Rgba AdBadge(P p) {
    Rgba c = Over({}, badge, Cover(RoundedBox(p, {56, 40}, {52, 36}, 14)));
    return Over(c, white, Cover(Polygon(p, {{44, 22}, {74, 40}, {44, 58}})));
}

// --- The home-screen icon ----------------------------------------------------------------
// Drawn on a 512-pixel square and scaled: `k` is how many of those pixels one image pixel
// spans, so edges stay one image pixel soft at every size. The sky fills the square (a
// launcher may cut it to a circle); the tower stays inside the middle four fifths.

Rgba Shade(Rgba c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A cube seen from the front and a little above: its front, top and right side.
constexpr float cubeSide = 96, cubeDepthX = 20, cubeDepthY = 26;

Rgba Cube(Rgba c, P p, float k, P topLeft, Rgba colour, Rgba topColour) {
    const float x0 = topLeft.x, x1 = x0 + cubeSide, y0 = topLeft.y, y1 = y0 + cubeSide;
    const float dx = cubeDepthX, dy = cubeDepthY;
    float top = Polygon(p, {{x0, y0}, {x0 + dx, y0 - dy}, {x1 + dx, y0 - dy}, {x1, y0}});
    float side = Polygon(p, {{x1, y0}, {x1 + dx, y0 - dy}, {x1 + dx, y1 - dy}, {x1, y1}});
    float front =
        RoundedBox(p, {x0 + cubeSide / 2, y0 + cubeSide / 2}, {cubeSide / 2, cubeSide / 2}, 3);
    c = Outlined(c, std::min({top, side, front}) / k, colour, 6 / k);
    c = Over(c, topColour, Cover(top / k));
    c = Over(c, Shade(colour, 0.72f), Cover(side / k));
    return Over(c, colour, Cover(front / k));
}

// The Boy's face and cap on the cube whose front starts at `topLeft`.
Rgba Face(Rgba c, P p, float k, P topLeft) {
    const float cx = topLeft.x + cubeSide / 2, y = topLeft.y;
    for (float side : {-1.0f, 1.0f}) {
        P eye{cx + side * 0.2f * cubeSide, y + 0.42f * cubeSide};
        c = Over(c, white, Cover(Circle(p, eye, 0.11f * cubeSide) / k));
        c = Over(c, black, Cover(Circle(p, {eye.x - side * 2, eye.y + 3}, 0.055f * cubeSide) / k));
    }
    c = Over(c, black,
             Cover(RoundedBox(p, {cx, y + 0.72f * cubeSide}, {0.17f * cubeSide, 2.5f}, 2.5f) / k));
    float crown = Polygon(p, {{topLeft.x - 2, y + 2},
                              {topLeft.x + cubeDepthX, y - cubeDepthY - 2},
                              {topLeft.x + cubeSide + cubeDepthX + 2, y - cubeDepthY - 2},
                              {topLeft.x + cubeSide + 2, y + 2}});
    float peak = RoundedBox(p, {cx - 4, y + 6}, {0.5f * cubeSide, 7}, 6);
    c = Outlined(c, std::min(crown, peak) / k, cap, 5 / k);
    return Over(c, Shade(cap, 0.82f), Cover(peak / k));
}

Rgba Icon(P p, float k) {
    constexpr float ground = 392;
    Rgba c = Mix(skyTop, skyBottom, std::clamp(p.y / ground, 0.0f, 1.0f));
    c = Over(c, trackSide, Cover((ground + 24 - p.y) / k));
    c = Over(c, trackTop, Cover(std::max(ground - p.y, p.y - ground - 24) / k));
    const float left = 256 - (cubeSide + cubeDepthX) / 2;
    const Rgba palTop = Mix(boyBlue, white, 0.35f);
    for (int level = 1; level <= 2; ++level)
        c = Cube(c, p, k, {left, ground - level * cubeSide}, Shade(boyBlue, 1 - level * 0.05f),
                 palTop);
    const P boy{left, ground - 3 * cubeSide};
    c = Cube(c, p, k, boy, boyBlue, palTop);
    return Face(c, p, k, boy);
}

Sprite IconSprite(const char* name, int size) {
    const float k = 512.0f / size;
    return {name, size, size, [k](P p) { return Icon({p.x * k, p.y * k}, k); }};
}

const std::vector<Sprite> icons = {IconSprite("icon-192", 192), IconSprite("icon-512", 512)};

const std::vector<Sprite> sprites = {
    {"button", 512, 160, Button},
    {"panel", 512, 420, Panel},
    {"circle", 128, 128, Disc},
    {"shine", 64, 128, Shine},
    {"star_lit", 128, 128, StarLit},
    {"star_unlit", 128, 128, StarUnlit},
    {"pause", 128, 128, Pause},
    {"sound_on", 128, 128, SoundOn},
    {"sound_off", 128, 128, SoundOff},
    {"vibration_on", 128, 128, VibrationOn},
    {"vibration_off", 128, 128, VibrationOff},
    {"finger_tap", 256, 272, FingerTap},
    {"finger_untap", 256, 272, FingerUntap},
    {"vignette", 256, 456, Vignette},
    {"glow", 256, 256, Glow},
    {"ad_badge", 112, 80, AdBadge},
};

constexpr int samplesPerSide = 4;

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

// Averages the samples of each pixel with their colours weighted by coverage, so edges do not
// darken towards transparent black.
std::vector<std::uint8_t> Render(const Sprite& sprite) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(sprite.width) * sprite.height * 4);
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x) {
            Rgba sum;
            for (int sy = 0; sy < samplesPerSide; ++sy)
                for (int sx = 0; sx < samplesPerSide; ++sx) {
                    P p{x + (sx + 0.5f) / samplesPerSide, y + (sy + 0.5f) / samplesPerSide};
                    Rgba c = sprite.shade(p);
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            float a = sum.a / (samplesPerSide * samplesPerSide);
            float k = sum.a > 0 ? 1 / sum.a : 0;
            for (float v : {sum.r * k, sum.g * k, sum.b * k, a}) pixels.push_back(Byte(v));
        }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    const bool drawIcons = argc == 3 && std::string(argv[1]) == "--icons";
    // A lone option is a mistake, not a folder to fill.
    if (!drawIcons && (argc != 2 || std::string(argv[1]).starts_with("--"))) {
        std::fprintf(stderr, "usage: tumbletot_spritegen [--icons] FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[argc - 1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const Sprite& sprite : drawIcons ? icons : sprites) {
        const std::string file = (folder / (std::string(sprite.name) + ".png")).string();
        std::vector<std::uint8_t> pixels = Render(sprite);
        if (!stbi_write_png(file.c_str(), sprite.width, sprite.height, 4, pixels.data(),
                            sprite.width * 4)) {
            std::fprintf(stderr, "tumbletot_spritegen: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
