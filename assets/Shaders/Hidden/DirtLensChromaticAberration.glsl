// Lens dirt and chromatic aberration: CHROMATIC_ABERRATION_ON takes red and blue from texels shifted outward
// and inward by round(_ChromaticAberrationOffset * 2 * (2u - 1)); LENS_DIRT_ON adds _LensDirtTex (filtered) times
// _DirtIntensity times the pixel's luminance.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _LensDirtTex;
uniform vec4 _LensDirtTex_TexelSize;
uniform float _DirtIntensity;
uniform float _ChromaticAberrationOffset;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

vec4 Clamped(ivec2 p, ivec2 size) {
    return texelFetch(_MainTex, clamp(p, ivec2(0), size - 1), 0);
}

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 target = ivec2(nw_TargetSize.xy);
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 c = min(size - 1, ((2 * p + 1) * size) / (2 * target));
    vec4 s = Clamped(c, size);
#ifdef CHROMATIC_ABERRATION_ON
    float shift = (_ChromaticAberrationOffset * 2.0) * (float(2 * p.x + 1 - target.x) / float(target.x));
    int o = int(sign(shift) * floor(abs(shift) + 0.5));
    s.r = Clamped(c + ivec2(o, 0), size).r;
    s.b = Clamped(c - ivec2(o, 0), size).b;
#endif
#ifdef LENS_DIRT_ON
    if (_LensDirtTex_TexelSize.z != 0.0) {
        vec4 d = texture(_LensDirtTex, (vec2(p) + 0.5) * nw_TargetSize.zw);
        s.rgb += d.rgb * (_DirtIntensity * (0.299 * s.r + 0.587 * s.g + 0.114 * s.b));
    }
#endif
    fragColor = s;
}
#endif
