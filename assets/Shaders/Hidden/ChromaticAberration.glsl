// Chromatic aberration. Pass 0: the mean of the 2 x 2 source texels from the one at (x, y) scaled to the
// source (a down-sample). Pass 1: red from the texel round(_ChromaticAberration * (2uv - 1)) outward, blue as
// far inward.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _ChromaticAberration;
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
#if NW_PASS == 0
    ivec2 c = (p * size) / target;
    fragColor = (Clamped(c, size) + Clamped(c + ivec2(1, 0), size) + Clamped(c + ivec2(0, 1), size) +
                 Clamped(c + ivec2(1, 1), size)) *
                0.25;
#else
    ivec2 c = min(size - 1, ((2 * p + 1) * size) / (2 * target));
    vec2 uv = (vec2(p) + 0.5) * nw_TargetSize.zw;
    vec2 shift = _ChromaticAberration * (2.0 * uv - 1.0);
    ivec2 o = ivec2(sign(shift) * floor(abs(shift) + 0.5));
    vec4 s = Clamped(c, size);
    s.r = Clamped(c + o, size).r;
    s.b = Clamped(c - o, size).b;
    fragColor = s;
#endif
}
#endif
