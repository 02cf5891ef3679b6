// Vignette: with m = clamp(|2uv - 1|^2 / 2, 0, 1), the pixel mixed toward _VignetteTex by
// clamp(_Blur * m, 0, 1) (when there is one), then darkened by 1 - clamp(_Intensity * m, 0, 1).
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _VignetteTex;
uniform vec4 _VignetteTex_TexelSize;
uniform float _Intensity;
uniform float _Blur;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

ivec2 Under(vec4 texelSize, ivec2 p, ivec2 target) {
    ivec2 size = ivec2(texelSize.zw);
    return clamp(((2 * p + 1) * size) / (2 * target), ivec2(0), size - 1);
}

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 target = ivec2(nw_TargetSize.xy);
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec4 s = texelFetch(_MainTex, Under(_MainTex_TexelSize, p, target), 0);
    vec2 d = 2.0 * ((vec2(p) + 0.5) * nw_TargetSize.zw) - 1.0;
    float m = clamp((d.x * d.x + d.y * d.y) * 0.5, 0.0, 1.0);
    vec3 rgb = s.rgb;
    if (_VignetteTex_TexelSize.z != 0.0) {
        vec4 b = texture(_VignetteTex, (vec2(p) + 0.5) * nw_TargetSize.zw);
        rgb += (b.rgb - rgb) * clamp(_Blur * m, 0.0, 1.0);
    }
    rgb *= 1.0 - clamp(_Intensity * m, 0.0, 1.0);
    fragColor = vec4(rgb, s.a);
}
#endif
