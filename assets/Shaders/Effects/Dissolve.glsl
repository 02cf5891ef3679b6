// A lit surface that crumbles away: fragments whose noise lies under _Amount are cut out, with a glowing rim
// of _EdgeColor just above the cut.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
uniform mat3 nw_NormalMatrix;
out vec3 objectPosition;
out vec3 worldPosition;
out vec3 worldNormal;
void main() {
    vec4 world = nw_Model * vec4(position, 1.0);
    objectPosition = position;
    worldPosition = world.xyz;
    worldNormal = nw_NormalMatrix * normal;
    gl_Position = nw_Projection * nw_View * world;
}
#endif

#ifdef FRAGMENT
in vec3 objectPosition;
in vec3 worldPosition;
in vec3 worldNormal;
out vec4 fragColor;
uniform vec4 _Color;
uniform vec4 _EdgeColor;
uniform float _Amount;
uniform int nw_LightCount;
uniform vec4 nw_LightPosition[4];
uniform vec4 nw_LightColor[4];
uniform vec4 nw_Ambient;

float Noise(vec3 p) {
    vec3 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float n = dot(i, vec3(1.0, 57.0, 113.0));
    vec4 a = fract(sin(vec4(n, n + 1.0, n + 57.0, n + 58.0)) * 43758.5453);
    vec4 b = fract(sin(vec4(n + 113.0, n + 114.0, n + 170.0, n + 171.0)) * 43758.5453);
    vec4 m = mix(a, b, f.z);
    vec2 l = mix(m.xz, m.yw, f.x);
    return mix(l.x, l.y, f.y);
}

void main() {
    float n = 0.65 * Noise(objectPosition * 6.0) + 0.35 * Noise(objectPosition * 17.0);
    if (n < _Amount - 0.25) discard;
    vec3 normal = normalize(worldNormal);
    vec3 light = nw_Ambient.rgb;
    for (int i = 0; i < nw_LightCount; ++i) {
        vec3 l = nw_LightPosition[i].w > 0.5 ? normalize(nw_LightPosition[i].xyz - worldPosition)
                                             : nw_LightPosition[i].xyz;
        light += nw_LightColor[i].rgb * max(dot(normal, l), 0.0);
    }
    vec3 rgb = _Color.rgb * light;
    float rim = 1.0 - smoothstep(0.0, 0.06, n - (_Amount - 0.25));
    fragColor = vec4(mix(rgb, _EdgeColor.rgb, rim * step(0.0, _Amount - 0.25)), _Color.a);
}
#endif
