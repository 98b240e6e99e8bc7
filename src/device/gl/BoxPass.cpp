/*
 * Uploads a unit cube once and the list of boxes every frame, then draws them all in one instanced
 * call. The constructor records the layout in a vertex array: attributes 0 and 1 advance per
 * vertex, 2 to 6 per box. The vertex shader places the cube and passes on how far each point lies
 * from the box's middle, from which the fragment shader draws the rims before adding fog. The GL
 * context must be current from construction to destruction, and boxes blend in the order the view
 * lists them.
 */
#include "device/gl/BoxPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace device {
namespace {

// The lengths of the matrix columns are the box's size. Dividing the normal by the size squared
// and multiplying by the matrix leaves it divided by the size once: at size 4 along x, 1 / 16 * 4
// = 0.25. The floor of 1e-8 guards a box flattened to nothing. Offsets are in world units, so rims
// keep their width on stretched boxes. A face lies exactly at its own axis's edge, and the added
// 1000 keeps that axis from darkening the whole face.
const char* vertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec3 vAcross;  // world units from the box's centre plane, per box axis
out vec3 vHalf;    // the box's half size, plus a lot along the face's own axis
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec3 size = vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz));
    // A box is turned and stretched, never sheared: the normal stretches by the inverse size.
    vNormal = mat3(model) * (aNormal / max(size * size, vec3(1e-8)));
    vWorld = world.xyz;
    vColor = aColor;
    vAcross = aPosition * size;
    vHalf = 0.5 * size + abs(aNormal) * 1000.0;
}
)";

// Ambient light runs from 0.42 on a face turned down through 0.52 on a side to 0.62 on one turned
// up. A top face lit straight on would reach 0.62 + 0.55 = 1.17 and is capped at 1.15. The rim
// takes off 16% up to 0.015 units from an edge and fades out by 0.05. Fog begins at 60 units and
// is full at 160, where it covers 85% of the colour; at 110 it covers 42.5%.
const char* fragmentShader = R"(
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec3 vAcross;
in vec3 vHalf;
uniform vec3 uLightDirection;
uniform vec3 uEye;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    // From inside a box (a camera passing through a block) its faces turn away and vanish.
    if (dot(n, uEye - vWorld) < 0.0)
        discard;
    float direct = max(dot(n, -uLightDirection), 0.0);
    // Faces turned up catch more of the sky than faces turned down.
    float ambient = mix(0.42, 0.62, n.y * 0.5 + 0.5);
    // A thin darker rim on every face, so stacked cubes read as separate cubes.
    vec3 toEdge = vHalf - abs(vAcross);
    float edge = min(toEdge.x, min(toEdge.y, toEdge.z));
    float rim = 1.0 - 0.16 * (1.0 - smoothstep(0.015, 0.05, edge));
    vec3 lit = vColor.rgb * min(ambient + 0.55 * direct, 1.15) * rim;
    float fog = smoothstep(60.0, 160.0, distance(vWorld, uEye));
    fragColor = vec4(mix(lit, uFogColor, fog * 0.85), vColor.a);
}
)";

// The attribute pointers in the constructor depend on this layout: 24 bytes, with the normal after
// the position.
struct CubeVertex {
    float position[3];
    float normal[3];
};

struct Face {
    glm::vec3 normal, across, along;
};

// Four corners per face so each face keeps its own normal.
std::vector<CubeVertex> CubeVertices() {
    const Face faces[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    std::vector<CubeVertex> vertices;
    for (const Face& f : faces)
        for (float a : {-0.5f, 0.5f})
            for (float b : {-0.5f, 0.5f}) {
                // Corners come out in the order (-,-), (-,+), (+,-), (+,+) along `across` and
                // `along`, which CubeIndices relies on. The first corner of the first face is
                // (0.5, -0.5, -0.5).
                glm::vec3 p = f.normal * 0.5f + f.across * a + f.along * b;
                vertices.push_back({{p.x, p.y, p.z}, {f.normal.x, f.normal.y, f.normal.z}});
            }
    return vertices;
}

std::vector<GLushort> CubeIndices() {
    std::vector<GLushort> indices;
    for (GLushort face = 0; face < 6; ++face) {
        GLushort base = face * 4;
        // Two triangles share the diagonal from corner 0 to corner 3, so the second face gets 4,
        // 5, 7 and 4, 7, 6. Opposite faces use the same axes and so wind opposite ways seen from
        // outside: with GL face culling on, three of the six would vanish. The fragment shader
        // discards by normal instead.
        for (GLushort i : {0, 1, 3, 0, 3, 2}) indices.push_back(base + i);
    }
    return indices;
}

}  // namespace

BoxPass::BoxPass() : program_(vertexShader, fragmentShader) {
    viewProjection_ = program_.Uniform("uViewProjection");
    lightDirection_ = program_.Uniform("uLightDirection");
    eye_ = program_.Uniform("uEye");
    fogColor_ = program_.Uniform("uFogColor");
    glGenVertexArrays(1, &vao_);
    // Bound before the buffers are set up, because it records the attribute pointers and the index
    // buffer, and Draw binds nothing else to get them back.
    glBindVertexArray(vao_);

    auto vertices = CubeVertices();
    glGenBuffers(1, &cube_);
    glBindBuffer(GL_ARRAY_BUFFER, cube_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(CubeVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(CubeVertex),
                          reinterpret_cast<void*>(offsetof(CubeVertex, normal)));

    auto indices = CubeIndices();
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &instances_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    constexpr GLsizei stride = sizeof(engine::BoxInstance);
    // A matrix attribute takes four locations, one per column: 2 to 5 at byte offsets 0, 16, 32
    // and 48. The matrix must therefore stay the first member of BoxInstance.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(column * sizeof(glm::vec4)));
        glVertexAttribDivisor(2 + column, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::BoxInstance, color)));
    glVertexAttribDivisor(6, 1);
    glBindVertexArray(0);
}

BoxPass::~BoxPass() {
    glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &cube_);
    glDeleteVertexArrays(1, &vao_);
}

int BoxPass::Draw(const engine::FrameView& view, const engine::SkyGradient& sky) {
    const std::vector<engine::BoxInstance>& boxes = view.boxes;
    if (boxes.empty())
        return 0;
    program_.Use();
    glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(lightDirection_, 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(eye_, 1, glm::value_ptr(view.eye));
    glUniform3f(fogColor_, sky.horizon.r, sky.horizon.g, sky.horizon.b);
    glBindVertexArray(vao_);
    // The vertex array does not remember this binding, so it is set again for the upload below.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // A fresh store each frame lets the driver keep drawing from last frame's.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(boxes.size() * sizeof(engine::BoxInstance)),
                 boxes.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // The blend function is not set here, so the pass uses the one in effect. Depth testing and
    // blending stay on afterwards for whatever draws next.
    glEnable(GL_BLEND);
    // 36 indices are 6 faces of 2 triangles with 3 corners each.
    glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, GLsizei(boxes.size()));
    glBindVertexArray(0);
    return 1;
}

}  // namespace device
