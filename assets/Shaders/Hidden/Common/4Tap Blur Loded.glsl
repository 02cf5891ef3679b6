// Four-tap blur of lower detail: the mean of four taps at +-round(_BlurOffsets.xy) around the texel under
// the pixel, each tap the mean of the 2 x 2 texels from it.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _BlurOffsets;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

vec4 Box(ivec2 p, ivec2 size) {
    return (texelFetch(_MainTex, clamp(p, ivec2(0), size - 1), 0) +
            texelFetch(_MainTex, clamp(p + ivec2(1, 0), ivec2(0), size - 1), 0) +
            texelFetch(_MainTex, clamp(p + ivec2(0, 1), ivec2(0), size - 1), 0) +
            texelFetch(_MainTex, clamp(p + ivec2(1, 1), ivec2(0), size - 1), 0)) *
           0.25;
}

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 c = min(size - 1, ((2 * p + 1) * size) / (2 * ivec2(nw_TargetSize.xy)));
    ivec2 o = ivec2(sign(_BlurOffsets.xy) * floor(abs(_BlurOffsets.xy) + 0.5));
    fragColor = (Box(c + ivec2(-o.x, -o.y), size) + Box(c + ivec2(o.x, -o.y), size) +
                 Box(c + ivec2(-o.x, o.y), size) + Box(c + ivec2(o.x, o.y), size)) *
                0.25;
}
#endif
