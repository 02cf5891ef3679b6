// Four-tap blur: the mean of the four texels at +-round(_BlurOffsets.xy) around the one under the pixel.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _BlurOffsets;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

vec4 Clamped(ivec2 p, ivec2 size) {
    return texelFetch(_MainTex, clamp(p, ivec2(0), size - 1), 0);
}

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 c = min(size - 1, ((2 * p + 1) * size) / (2 * ivec2(nw_TargetSize.xy)));
    ivec2 o = ivec2(sign(_BlurOffsets.xy) * floor(abs(_BlurOffsets.xy) + 0.5));
    fragColor = (Clamped(c + ivec2(-o.x, -o.y), size) + Clamped(c + ivec2(o.x, -o.y), size) +
                 Clamped(c + ivec2(-o.x, o.y), size) + Clamped(c + ivec2(o.x, o.y), size)) *
                0.25;
}
#endif
