// Bloom. Passes 1 and 2 take the mean of the four taps _OffsetsA.xy, .zw, _OffsetsB.xy, .zw (image units,
// rounded to whole texels); pass 1 keeps what lies above _Parameter.z, times _Parameter.w and the taps'
// luminance. Pass 0: (pixel + _Bloom * _ExposureAdjustment / 5) * _Brightness. Pass 3: pixel * _Brightness.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _Bloom;
uniform vec4 _Bloom_TexelSize;
uniform vec4 _OffsetsA;
uniform vec4 _OffsetsB;
uniform vec4 _Parameter;
uniform float _Brightness;
uniform float _ExposureAdjustment;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

ivec2 Under(vec4 texelSize, ivec2 p, ivec2 target) {
    ivec2 size = ivec2(texelSize.zw);
    return clamp(((2 * p + 1) * size) / (2 * target), ivec2(0), size - 1);
}

vec4 Tap(ivec2 c, vec2 offset, ivec2 size) {
    vec2 shift = offset * vec2(size);
    ivec2 o = ivec2(sign(shift) * floor(abs(shift) + 0.5));
    return texelFetch(_MainTex, clamp(c + o, ivec2(0), size - 1), 0);
}

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 target = ivec2(nw_TargetSize.xy);
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 c = Under(_MainTex_TexelSize, p, target);
#if NW_PASS == 1 || NW_PASS == 2
    vec4 t = (Tap(c, _OffsetsA.xy, size) + Tap(c, _OffsetsA.zw, size) + Tap(c, _OffsetsB.xy, size) +
              Tap(c, _OffsetsB.zw, size)) *
             0.25;
#if NW_PASS == 1
    t.rgb = max(t.rgb - vec3(_Parameter.z), vec3(0.0)) * (_Parameter.w * (0.299 * t.r + 0.587 * t.g + 0.114 * t.b));
#endif
    fragColor = t;
#else
    vec4 s = texelFetch(_MainTex, c, 0);
    vec3 rgb = s.rgb;
#if NW_PASS == 0
    vec2 uv = (vec2(p) + 0.5) * nw_TargetSize.zw;
    if (_Bloom_TexelSize.z != 0.0) rgb += texture(_Bloom, uv).rgb * (_ExposureAdjustment * 0.2);
#endif
    fragColor = vec4(rgb * _Brightness, s.a);
#endif
}
#endif
