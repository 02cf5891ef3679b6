// Ghost shadow blur: the mean of four source texels at +-round(_BlurOffset) around the one under the pixel.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _BlurOffset;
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
    int o = int(sign(_BlurOffset) * floor(abs(_BlurOffset) + 0.5));
    vec4 sum = Clamped(c + ivec2(-o, -o), size) + Clamped(c + ivec2(o, -o), size) +
               Clamped(c + ivec2(-o, o), size) + Clamped(c + ivec2(o, o), size);
    fragColor = sum * 0.25;
}
#endif
