// Diffuse surface: colour times texture, lit by up to four forward lights and the ambient light, with fog.
// Keyword NW_UNLIT: the colour and texture alone.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
uniform mat3 nw_NormalMatrix;
uniform vec4 _MainTex_ST;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texCoord;
out float viewDistance;
void main() {
    vec4 world = nw_Model * vec4(position, 1.0);
    vec4 view = nw_View * world;
    worldPosition = world.xyz;
    worldNormal = nw_NormalMatrix * normal;
    texCoord = uv * _MainTex_ST.xy + _MainTex_ST.zw;
    viewDistance = -view.z;
    gl_Position = nw_Projection * view;
}
#endif

#ifdef FRAGMENT
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texCoord;
in float viewDistance;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform int nw_LightCount;
uniform vec4 nw_LightPosition[4];  // w 0: direction towards the light; w 1: position
uniform vec4 nw_LightColor[4];     // colour times intensity
uniform vec4 nw_LightSpot[4];      // spot direction and cosine of the half angle (-2 for no cone)
uniform float nw_LightRange[4];
uniform vec4 nw_Ambient;
uniform int nw_FogMode;     // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 nw_FogColor;
uniform vec3 nw_FogParams;  // density, start, end

vec3 Lit(vec3 albedo) {
    vec3 n = normalize(worldNormal);
    vec3 light = nw_Ambient.rgb;
    for (int i = 0; i < nw_LightCount; ++i) {
        vec3 l = nw_LightPosition[i].xyz;
        float attenuation = 1.0;
        if (nw_LightPosition[i].w > 0.5) {
            vec3 d = nw_LightPosition[i].xyz - worldPosition;
            float dist = length(d);
            l = d / max(dist, 1e-5);
            float f = clamp(1.0 - (dist * dist) / (nw_LightRange[i] * nw_LightRange[i]), 0.0, 1.0);
            attenuation = f * f;
            if (nw_LightSpot[i].w > -1.5) {
                float c = dot(-l, normalize(nw_LightSpot[i].xyz));
                attenuation *= smoothstep(nw_LightSpot[i].w, mix(nw_LightSpot[i].w, 1.0, 0.2), c);
            }
        }
        light += nw_LightColor[i].rgb * max(dot(n, l), 0.0) * attenuation;
    }
    return albedo * light;
}

float Fog() {
    if (nw_FogMode == 1) return clamp((nw_FogParams.z - viewDistance) / max(nw_FogParams.z - nw_FogParams.y, 1e-5), 0.0, 1.0);
    if (nw_FogMode == 2) return exp(-nw_FogParams.x * viewDistance);
    if (nw_FogMode == 3) return exp(-pow(nw_FogParams.x * viewDistance, 2.0));
    return 1.0;
}

void main() {
    vec4 albedo = _Color * texture(_MainTex, texCoord);
#ifdef NW_UNLIT
    vec3 rgb = albedo.rgb;
#else
    vec3 rgb = Lit(albedo.rgb);
#endif
    fragColor = vec4(mix(nw_FogColor.rgb, rgb, Fog()), albedo.a);
}
#endif
