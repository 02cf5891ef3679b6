// Edge smoothing: the pixel moved toward the mean of its four neighbours by the luminance gradient across
// them times _EdgeSize / 16.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _EdgeSize;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

vec4 Clamped(ivec2 p, ivec2 size) {
    return texelFetch(_MainTex, clamp(p, ivec2(0), size - 1), 0);
}

float Luminance(vec4 c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 c = min(size - 1, ((2 * p + 1) * size) / (2 * ivec2(nw_TargetSize.xy)));
    vec4 s = Clamped(c, size);
    vec4 l = Clamped(c + ivec2(-1, 0), size), r = Clamped(c + ivec2(1, 0), size);
    vec4 d = Clamped(c + ivec2(0, -1), size), u = Clamped(c + ivec2(0, 1), size);
    float g = abs(Luminance(r) - Luminance(l)) + abs(Luminance(u) - Luminance(d));
    float k = clamp(g * (_EdgeSize / 16.0), 0.0, 1.0);
    vec4 n = (l + r + d + u) * 0.25;
    fragColor = vec4(s.rgb + (n.rgb - s.rgb) * k, s.a);
}
#endif
