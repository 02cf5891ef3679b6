// A water surface: with HIGH_QUALITY_WATER_ON the ripple field of _RenderTex (height r - g) bends the
// surface's light into bright and dark rings; without it the plain, lit colour.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
uniform mat3 nw_NormalMatrix;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texCoord;
void main() {
    vec4 world = nw_Model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = nw_NormalMatrix * normal;
    texCoord = uv;
    gl_Position = nw_Projection * nw_View * world;
}
#endif

#ifdef FRAGMENT
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texCoord;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _RenderTex;
uniform int nw_LightCount;
uniform vec4 nw_LightPosition[4];
uniform vec4 nw_LightColor[4];
uniform vec4 nw_Ambient;

float Height(vec2 at) {
    vec4 t = texture(_RenderTex, at);
    return t.r - t.g;
}

void main() {
    vec3 n = normalize(worldNormal);
#ifdef HIGH_QUALITY_WATER_ON
    // The field runs along z with u and against x with v, as the ripples place their drops.
    vec2 at = vec2(texCoord.y, 1.0 - texCoord.x);
    vec2 texel = 1.0 / vec2(textureSize(_RenderTex, 0));
    float alongZ = Height(at + vec2(texel.x, 0.0)) - Height(at - vec2(texel.x, 0.0));
    float againstX = Height(at + vec2(0.0, texel.y)) - Height(at - vec2(0.0, texel.y));
    n = normalize(n + vec3(againstX, 0.0, -alongZ) * 24.0);
#endif
    vec3 light = nw_Ambient.rgb;
    for (int i = 0; i < nw_LightCount; ++i) {
        vec3 l = nw_LightPosition[i].w > 0.5 ? normalize(nw_LightPosition[i].xyz - worldPosition)
                                             : nw_LightPosition[i].xyz;
        light += nw_LightColor[i].rgb * max(dot(n, l), 0.0);
    }
    fragColor = vec4(_Color.rgb * light, _Color.a);
}
#endif
