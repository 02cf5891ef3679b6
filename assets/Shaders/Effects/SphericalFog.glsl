// A sphere of fog (FogParam: centre and radius): the eye ray's path through the sphere, up to the scene's depth
// from _CameraDepthTexture, integrates a density of _Density within _InnerRatio of the radius that falls to
// nothing at the surface. The fog's opacity grows with that amount, and its colour goes from _FogBaseColor to
// _FogDenseColor at the rate _ColorFalloff. With USE_ALPHA_CHANNEL_DEPTH no depth texture is read and the path
// runs through the whole sphere.
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
out vec3 worldPosition;
void main() {
    vec4 world = nw_Model * vec4(position, 1.0);
    worldPosition = world.xyz;
    gl_Position = nw_Projection * nw_View * world;
}
#endif

#ifdef FRAGMENT
in vec3 worldPosition;
out vec4 fragColor;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
uniform vec4 FogParam;
uniform vec4 _FogBaseColor;
uniform vec4 _FogDenseColor;
uniform float _InnerRatio;
uniform float _Density;
uniform float _ColorFalloff;
#ifndef USE_ALPHA_CHANNEL_DEPTH
uniform sampler2D _CameraDepthTexture;
#endif

float DensityAt(vec3 p) {
    float r = length(p - FogParam.xyz) / max(FogParam.w, 1e-5);
    float inner = clamp(_InnerRatio, 0.0, 1.0);
    if (r >= 1.0) return 0.0;
    if (r <= inner) return _Density;
    return _Density * (1.0 - r) / (1.0 - inner);
}

void main() {
    mat4 toWorld = inverse(nw_View);
    vec3 eye = toWorld[3].xyz;
    vec3 forward = -toWorld[2].xyz;
    vec3 ray = worldPosition - eye;
    float here = length(ray);
    ray /= max(here, 1e-5);
    vec3 oc = eye - FogParam.xyz;
    float b = dot(oc, ray);
    float c = dot(oc, oc) - FogParam.w * FogParam.w;
    float h = b * b - c;
    if (h <= 0.0) discard;
    h = sqrt(h);
    float near = max(-b - h, 0.0), far = -b + h;
    // One surface of the sphere draws the fog: the front one from outside, the back one from inside.
    if (c > 0.0 && abs(here - (-b - h)) > abs(here - far)) discard;
#ifndef USE_ALPHA_CHANNEL_DEPTH
    float depth = texture(_CameraDepthTexture, gl_FragCoord.xy / vec2(textureSize(_CameraDepthTexture, 0))).r;
    if (depth < 1.0) {
        float ndc = depth * 2.0 - 1.0;
        float viewDepth = nw_Projection[3][2] / (ndc + nw_Projection[2][2]);
        far = min(far, viewDepth / max(dot(ray, forward), 1e-3));
    }
#endif
    if (far <= near) discard;
    const int kSteps = 16;
    float step = (far - near) / float(kSteps);
    float amount = 0.0;
    for (int i = 0; i < kSteps; ++i)
        amount += DensityAt(eye + ray * (near + (float(i) + 0.5) * step)) * step;
    float alpha = 1.0 - exp(-amount * 4.0);
    float dense = 1.0 - exp(-amount * _ColorFalloff * 0.25);
    vec4 colour = mix(_FogBaseColor, _FogDenseColor, clamp(dense, 0.0, 1.0));
    fragColor = vec4(colour.rgb, clamp(alpha * colour.a, 0.0, 1.0));
}
#endif
