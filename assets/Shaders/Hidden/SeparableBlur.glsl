// Separable blur: taps at -2 .. 2 times offsets.xy (image units, rounded to whole texels), weighted
// 1 4 6 4 1 / 16.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 offsets;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 c = min(size - 1, ((2 * p + 1) * size) / (2 * ivec2(nw_TargetSize.xy)));
    vec2 shift = offsets.xy * vec2(size);
    ivec2 o = ivec2(sign(shift) * floor(abs(shift) + 0.5));
    float weights[5] = float[5](1.0 / 16.0, 4.0 / 16.0, 6.0 / 16.0, 4.0 / 16.0, 1.0 / 16.0);
    vec4 sum = vec4(0.0);
    for (int k = -2; k <= 2; ++k)
        sum += texelFetch(_MainTex, clamp(c + k * o, ivec2(0), size - 1), 0) * weights[k + 2];
    fragColor = sum;
}
#endif
