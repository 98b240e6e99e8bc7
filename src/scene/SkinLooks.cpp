// Every Boy skin is the unit cube in its colour with details in front (a face, seen in the
// galleries and on the level-complete spin) and on top and at the sides (hair, hats, ears,
// bolts, seen from the game camera behind and above). The front face is z = 0.5.
#include "scene/SkinLooks.h"

#include <memory>

#include "platform/Scene.h"
#include "platform/tween/Tweens.h"
#include "skins/SharedMaterial.h"
#include "skins/SkinManager.h"

namespace {

constexpr float face = 0.5f;
constexpr float proud = 0.04f;  // how far a painted detail stands out of its face

constexpr Color black{0.08f, 0.08f, 0.1f, 1};
constexpr Color white{1, 1, 1, 1};
constexpr Color cheek{1, 0.55f, 0.6f, 1};

Color Hex(const char* hex) {
    return SkinManager::HexToColor(hex);
}

SkinDetail Block(Vector3 center, Vector3 size, Color color) {
    return {size, center, color};
}

// Painted on the front face: x, y of its centre, width and height.
SkinDetail Front(float x, float y, float w, float h, Color color) {
    return {{w, h, proud}, {x, y, face + proud / 2}, color};
}

// Standing on the top face: x, z of its centre, width, depth and height.
SkinDetail Top(float x, float z, float w, float d, float h, Color color) {
    return {{w, h, d}, {x, face + h / 2, z}, color};
}

// Round eyes: whites with pupils a little low and inward, as a cartoon looks at you.
void Eyes(std::vector<SkinDetail>& details, float y, Color pupil = black, float size = 0.2f) {
    for (float x : {-0.2f, 0.2f}) {
        details.push_back(Front(x, y, size, size, white));
        details.push_back(
            {{size / 2, size / 2, proud}, {x * 0.9f, y - size / 6, face + proud * 1.5f}, pupil});
    }
}

SkinMaterial BoyLook() {
    SkinMaterial m{"Boy", Hex("#6685ff"), {}};
    Eyes(m.details, 0.1f);
    m.details.push_back(Front(0, -0.2f, 0.34f, 0.07f, black));
    // A cap with its peak over the face.
    m.details.push_back(Top(0, 0, 1.02f, 1.02f, 0.14f, Hex("#ff6b4a")));
    m.details.push_back(Block({0, 0.52f, 0.68f}, {0.8f, 0.06f, 0.36f}, Hex("#ff6b4a")));
    return m;
}

SkinMaterial BugLook() {
    SkinMaterial m{"Bug", {1, 0, 0, 1}, {}};
    m.details.push_back(Front(0, 0.3f, 1.0f, 0.4f, black));  // the head
    Eyes(m.details, 0.28f);
    for (float x : {-0.22f, 0.22f}) {
        m.details.push_back(Top(x, 0.3f, 0.05f, 0.05f, 0.4f, black));  // antennae
        m.details.push_back(Block({x * 1.3f, face + 0.42f, 0.3f}, {0.12f, 0.12f, 0.12f}, black));
    }
    // Spots on the back and sides.
    m.details.push_back(Top(0, -0.2f, 0.05f, 0.9f, 0.02f, black));
    for (float x : {-0.3f, 0.3f})
        for (float z : {-0.3f, 0.05f}) m.details.push_back(Top(x, z, 0.2f, 0.2f, 0.02f, black));
    for (float side : {-1.f, 1.f})
        m.details.push_back(
            Block({side * (face + 0.01f), -0.15f, -0.1f}, {0.02f, 0.22f, 0.22f}, black));
    return m;
}

SkinMaterial MammalLook() {
    SkinMaterial m{"Mammal", Hex("#ffe6ce"), {}};
    Color fur = Hex("#a0673c");
    Eyes(m.details, 0.15f);
    m.details.push_back(Block({0, -0.15f, face + 0.08f}, {0.4f, 0.26f, 0.16f}, Hex("#f5c9a0")));
    m.details.push_back(Block({0, -0.08f, face + 0.17f}, {0.14f, 0.1f, 0.04f}, black));  // nose
    for (float x : {-0.34f, 0.34f}) {
        m.details.push_back(Top(x, 0, 0.26f, 0.14f, 0.26f, fur));  // ears
        m.details.push_back(Block({x, face + 0.12f, 0.075f}, {0.14f, 0.14f, 0.02f}, cheek));
    }
    m.details.push_back(Top(0, -0.1f, 0.5f, 0.5f, 0.03f, fur));  // a patch of darker fur
    return m;
}

SkinMaterial FrankieLook() {
    SkinMaterial m{"Frankie", Hex("#51ba3e"), {}};
    Eyes(m.details, 0.05f, black, 0.18f);
    m.details.push_back(Front(0, 0.3f, 1.02f, 0.1f, Hex("#2e7d32")));  // heavy brow
    // A stitched mouth: a line with three stitches across it.
    m.details.push_back(Front(0, -0.24f, 0.5f, 0.05f, black));
    for (float x : {-0.16f, 0.f, 0.16f})
        m.details.push_back({{0.04f, 0.16f, proud}, {x, -0.24f, face + proud * 1.5f}, black});
    m.details.push_back(Top(0, 0, 1.04f, 1.04f, 0.16f, black));  // flat-top hair
    for (float side : {-1.f, 1.f})
        m.details.push_back(Block({side * (face + 0.1f), -0.1f, 0}, {0.2f, 0.12f, 0.12f},
                                  Hex("#9e9e9e")));                               // neck bolts
    m.details.push_back(Block({0.2f, 0.5f, 0.2f}, {0.04f, 0.3f, 0.04f}, black));  // scar stitch
    return m;
}

SkinMaterial ChicaLook() {
    SkinMaterial m{"Chica", Hex("#f998a9"), {}};
    Color bow = Hex("#e91e63");
    Eyes(m.details, 0.1f);
    for (float x : {-0.2f, 0.2f}) {
        m.details.push_back(Front(x, 0.24f, 0.24f, 0.04f, black));  // lashes
        m.details.push_back(Front(x * 1.6f, -0.12f, 0.14f, 0.08f, cheek));
    }
    m.details.push_back(Front(0, -0.22f, 0.18f, 0.1f, Hex("#c2185b")));
    // A bow on top: two wings and a knot.
    m.details.push_back(Top(-0.2f, 0.1f, 0.3f, 0.16f, 0.24f, bow));
    m.details.push_back(Top(0.2f, 0.1f, 0.3f, 0.16f, 0.24f, bow));
    m.details.push_back(Top(0, 0.1f, 0.12f, 0.2f, 0.16f, Hex("#ad1457")));
    return m;
}

SkinMaterial NinjaLook() {
    SkinMaterial m{"Ninja", Hex("#616161"), {}};
    Color mask = Hex("#212121");
    Color band = Hex("#d32f2f");
    // A hood all over but for a slit for the eyes.
    m.details.push_back(Block({0, 0.32f, 0}, {1.03f, 0.36f, 1.03f}, mask));
    m.details.push_back(Block({0, -0.3f, 0}, {1.03f, 0.4f, 1.03f}, mask));
    for (float x : {-0.2f, 0.2f}) m.details.push_back(Front(x, 0.05f, 0.22f, 0.1f, white));
    m.details.push_back(Block({0, 0.3f, 0}, {1.06f, 0.1f, 1.06f}, band));  // headband
    for (float x : {-0.1f, 0.1f})
        m.details.push_back(Block({x, 0.2f, -face - 0.2f}, {0.08f, 0.06f, 0.4f}, band));
    return m;
}

SkinMaterial JackoLook() {
    SkinMaterial m{"Jacko", Hex("#ff9d60"), {}};
    Color carved = Hex("#3e1f00");
    Color rib = Hex("#e67a30");
    for (float x : {-0.3f, 0.f, 0.3f}) {
        m.details.push_back(Front(x, 0, 0.04f, 1.0f, rib));
        m.details.push_back(Block({x, 0, -face - 0.01f}, {0.04f, 1.0f, 0.02f}, rib));
    }
    // Triangle eyes as steps, a nose and a jagged grin.
    for (float x : {-0.24f, 0.24f}) {
        m.details.push_back({{0.24f, 0.08f, proud}, {x, 0.1f, face + proud}, carved});
        m.details.push_back({{0.12f, 0.08f, proud}, {x, 0.18f, face + proud}, carved});
    }
    m.details.push_back({{0.1f, 0.08f, proud}, {0, -0.02f, face + proud}, carved});
    m.details.push_back({{0.6f, 0.1f, proud}, {0, -0.24f, face + proud}, carved});
    for (float x : {-0.2f, 0.f, 0.2f})
        m.details.push_back({{0.1f, 0.08f, proud}, {x, -0.16f, face + proud}, carved});
    m.details.push_back(Top(0, 0, 0.14f, 0.14f, 0.26f, Hex("#4e7d2a")));  // stem
    m.details.push_back(Top(0.12f, 0, 0.2f, 0.08f, 0.04f, Hex("#66a33a")));
    return m;
}

SkinMaterial CharlieLook() {
    SkinMaterial m{"Charlie", Hex("#a9a376"), {}};
    Eyes(m.details, 0.12f, black, 0.16f);
    m.details.push_back(Front(0, -0.1f, 0.18f, 0.08f, black));  // toothbrush moustache
    m.details.push_back(Front(0, -0.26f, 0.26f, 0.04f, Hex("#6d5d3a")));
    // A bowler hat: a brim and a round-ish crown.
    m.details.push_back(Top(0, 0, 1.2f, 1.2f, 0.05f, black));
    m.details.push_back(Block({0, face + 0.2f, 0}, {0.7f, 0.3f, 0.7f}, black));
    m.details.push_back(Block({0, face + 0.38f, 0}, {0.5f, 0.08f, 0.5f}, black));
    m.details.push_back(Block({0, face + 0.1f, 0}, {0.72f, 0.06f, 0.72f}, Hex("#5d4037")));
    m.details.push_back(Front(0, -0.42f, 0.16f, 0.12f, Hex("#b71c1c")));  // bow tie
    return m;
}

SkinMaterial MiniLook() {
    SkinMaterial m{"Mini", {1, 0.92156863f, 0.015686275f, 1}, {}};
    Color denim = Hex("#1e64c8");
    // A goggle strap all round and one big goggle.
    m.details.push_back(Block({0, 0.12f, 0}, {1.03f, 0.1f, 1.03f}, black));
    m.details.push_back(Front(0, 0.12f, 0.44f, 0.44f, Hex("#9e9e9e")));
    m.details.push_back({{0.32f, 0.32f, proud}, {0, 0.12f, face + proud * 1.5f}, white});
    m.details.push_back({{0.14f, 0.14f, proud}, {0, 0.1f, face + proud * 2.5f}, Hex("#5d4037")});
    m.details.push_back(Front(0, -0.16f, 0.24f, 0.05f, black));
    // Overalls over the lower part, with a pocket.
    m.details.push_back(Block({0, -0.38f, 0}, {1.03f, 0.26f, 1.03f}, denim));
    m.details.push_back(Front(0, -0.38f, 0.24f, 0.16f, Hex("#174f9e")));
    for (float x : {-0.1f, 0.f, 0.1f}) m.details.push_back(Top(x, 0, 0.03f, 0.03f, 0.16f, black));
    return m;
}

SkinMaterial MemeLook() {
    SkinMaterial m{"Meme", Hex("#84563c"), {}};
    // Pixel shades and a smirk.
    m.details.push_back(Front(0, 0.12f, 0.8f, 0.08f, black));
    for (float x : {-0.2f, 0.2f}) {
        m.details.push_back(Front(x, 0.06f, 0.3f, 0.16f, black));
        m.details.push_back({{0.08f, 0.05f, proud}, {x - 0.06f, 0.1f, face + proud * 1.5f}, white});
    }
    m.details.push_back(Front(0.08f, -0.22f, 0.3f, 0.05f, black));
    m.details.push_back(Front(0.22f, -0.18f, 0.06f, 0.08f, black));
    // A gold chain at the bottom.
    m.details.push_back(Block({0, -0.44f, 0}, {1.03f, 0.06f, 1.03f}, Hex("#ffc107")));
    m.details.push_back(Top(0, -0.1f, 0.6f, 0.6f, 0.04f, Hex("#5d3a26")));
    return m;
}

SkinMaterial SantaLook() {
    SkinMaterial m{"Santa", Hex("#d62828"), {}};
    Eyes(m.details, 0.18f, black, 0.16f);
    m.details.push_back(Front(0, 0.02f, 0.14f, 0.1f, cheek));  // nose
    // A white beard over the lower face, a hat with a fur brim and a pom-pom.
    m.details.push_back(Block({0, -0.24f, face + 0.03f}, {0.9f, 0.5f, 0.06f}, white));
    m.details.push_back(Front(0, -0.12f, 0.36f, 0.08f, Hex("#eeeeee")));
    m.details.push_back(Block({0, 0.44f, 0}, {1.06f, 0.14f, 1.06f}, white));
    m.details.push_back(Top(0, 0, 0.8f, 0.8f, 0.22f, Hex("#b71c1c")));
    m.details.push_back(Block({0.2f, face + 0.32f, -0.1f}, {0.4f, 0.16f, 0.4f}, Hex("#b71c1c")));
    m.details.push_back(Block({0.42f, face + 0.3f, -0.1f}, {0.16f, 0.16f, 0.16f}, white));
    m.details.push_back(Block({0, -0.3f, -face - 0.01f}, {1.0f, 0.1f, 0.02f}, black));  // belt
    return m;
}

SkinMaterial VampLook() {
    SkinMaterial m{"Vamp", Hex("#e8e1ef"), {}};
    Color cape = Hex("#b00020");
    Eyes(m.details, 0.1f, Hex("#d50000"), 0.18f);
    m.details.push_back(Front(0, -0.2f, 0.36f, 0.05f, black));
    for (float x : {-0.1f, 0.1f}) m.details.push_back(Front(x, -0.26f, 0.05f, 0.08f, white));
    // Slicked hair with a widow's peak, and a high collar behind.
    m.details.push_back(Top(0, 0, 1.03f, 1.03f, 0.08f, black));
    m.details.push_back(Front(0, 0.44f, 1.0f, 0.12f, black));
    m.details.push_back(Front(0, 0.36f, 0.16f, 0.1f, black));
    m.details.push_back(Block({0, 0.1f, -face - 0.05f}, {1.2f, 1.0f, 0.1f}, cape));
    for (float side : {-1.f, 1.f})
        m.details.push_back(Block({side * (face + 0.05f), 0.1f, -0.3f}, {0.1f, 0.9f, 0.4f}, cape));
    return m;
}

// Cap and body of the obstacle skins' materials, by material index.
struct ObstacleColors {
    const char* cap;
    const char* body;
};
constexpr ObstacleColors obstacleColors[] = {
    {"#ff8a65", "#e53935"},  // 0, worn by Reddish
    {"#8bc34a", "#8d6e63"},  // 1, Nature: grass on earth
    {"#b9f6ca", "#43a047"},  // 2, Green
    {"#90caf9", "#1e88e5"},  // 3, worn by Blue
    {"#f8bbd0", "#d81b60"},  // 4, Fuchsia
    {"#e0f7fa", "#4dd0e1"},  // 5, Ice
    {"#eceff1", "#78909c"},  // 6, Metal
    {"#eeff41", "#7c4dff"},  // 7, Neon
    {"#ffffff", "#a7c0cd"},  // 8, Snow
};

std::vector<SkinMaterial> ObstacleMaterials(const char* ObstacleColors::*part) {
    std::vector<SkinMaterial> materials;
    for (const ObstacleColors& colors : obstacleColors)
        materials.push_back({"", Hex(colors.*part), {}});
    return materials;
}

// A hop with a squash on landing; the model comes back to its rest pose each loop.
Tween Hop(Transform& model) {
    Vector3 rest = model.localPosition();
    Sequence dance = Tweens::NewSequence();
    dance.Append(Tweens::LocalMoveY(model, rest.y + 0.35f, 0.28f).SetEase(Ease::OutQuad))
        .Join(Tweens::LocalRotate(model, {0, 0, 8}, 0.28f, RotateMode::WorldAxisAdd))
        .Append(Tweens::LocalMoveY(model, rest.y, 0.24f).SetEase(Ease::InQuad))
        .Join(Tweens::LocalRotate(model, {0, 0, -8}, 0.24f, RotateMode::WorldAxisAdd))
        .Append(Tweens::Scale(model, {1.15f, 0.85f, 1.15f}, 0.08f))
        .Append(Tweens::Scale(model, 1, 0.12f))
        .AppendInterval(0.25f);
    return dance.SetLoops(-1).SetUpdate(true);
}

// A jump with a full turn in the air, then a little bow.
Tween SpinJump(Transform& model) {
    Vector3 rest = model.localPosition();
    Sequence dance = Tweens::NewSequence();
    dance.Append(Tweens::LocalMoveY(model, rest.y + 0.6f, 0.35f).SetEase(Ease::OutQuad))
        .Join(Tweens::LocalRotate(model, {0, 360, 0}, 0.7f, RotateMode::WorldAxisAdd)
                  .SetEase(Ease::InOutQuad))
        .Insert(0.35f, Tweens::LocalMoveY(model, rest.y, 0.35f).SetEase(Ease::InQuad))
        .Append(Tweens::LocalRotate(model, {20, 0, 0}, 0.2f, RotateMode::WorldAxisAdd))
        .Append(Tweens::LocalRotate(model, {-20, 0, 0}, 0.2f, RotateMode::WorldAxisAdd))
        .AppendInterval(0.4f);
    return dance.SetLoops(-1).SetUpdate(true);
}

// Side to side, leaning into each step.
Tween Wiggle(Transform& model) {
    Vector3 rest = model.localPosition();
    Sequence dance = Tweens::NewSequence();
    dance.Append(Tweens::LocalMoveX(model, rest.x - 0.15f, 0.2f))
        .Join(Tweens::LocalRotate(model, {0, 0, 12}, 0.2f, RotateMode::WorldAxisAdd))
        .Append(Tweens::LocalMoveX(model, rest.x + 0.15f, 0.4f).SetEase(Ease::InOutQuad))
        .Join(Tweens::LocalRotate(model, {0, 0, -24}, 0.4f, RotateMode::WorldAxisAdd))
        .Append(Tweens::LocalMoveX(model, rest.x, 0.2f))
        .Join(Tweens::LocalRotate(model, {0, 0, 12}, 0.2f, RotateMode::WorldAxisAdd));
    return dance.SetLoops(-1).SetUpdate(true);
}

}  // namespace

std::vector<SkinMaterial> BoyMaterials() {
    return {BoyLook(),   BugLook(),     MammalLook(), FrankieLook(), ChicaLook(), NinjaLook(),
            JackoLook(), CharlieLook(), MiniLook(),   MemeLook(),    SantaLook(), VampLook()};
}

std::vector<SkinMaterial> ObstacleCapMaterials() {
    return ObstacleMaterials(&ObstacleColors::cap);
}

std::vector<SkinMaterial> ObstacleBodyMaterials() {
    return ObstacleMaterials(&ObstacleColors::body);
}

SkinMaterial BoyLockedMaterial() {
    // A dark silhouette with a question mark.
    Color mark = Hex("#8a8a99");
    return {"Locked",
            Hex("#3a3a44"),
            {Front(0, 0.3f, 0.3f, 0.08f, mark), Front(0.13f, 0.2f, 0.08f, 0.16f, mark),
             Front(0.04f, 0.08f, 0.16f, 0.08f, mark), Front(0, -0.04f, 0.08f, 0.14f, mark),
             Front(0, -0.26f, 0.08f, 0.08f, mark)}};
}

SkinMaterial LockedCapMaterial() {
    return {"Locked", Hex("#5a5a66"), {}};
}

SkinMaterial LockedBodyMaterial() {
    return {"Locked", Hex("#3d3d47"), {}};
}

std::vector<DanceAnimation> BoyDances() {
    return {{"Hop", Hop}, {"SpinJump", SpinJump}, {"Wiggle", Wiggle}};
}

SkinManager& BuildSkinManager(Scene& scene) {
    GameObject& object = scene.CreateObject("SkinManager");
    // The catalogue is built when the manager is created, from the looks set before.
    object.SetActive(false);
    SkinManager& skins = object.AddComponent<SkinManager>();
    skins.boyMaterials = BoyMaterials();
    skins.boyDanceAnimatorControllers = BoyDances();
    skins.obstacleCapMaterials = ObstacleCapMaterials();
    skins.obstacleBodyMaterials = ObstacleBodyMaterials();
    skins.obstacleCapMaterialRef = std::make_shared<SharedMaterial>();
    skins.obstacleBodyMaterialRef = std::make_shared<SharedMaterial>();
    object.SetActive(true);
    return skins;
}
