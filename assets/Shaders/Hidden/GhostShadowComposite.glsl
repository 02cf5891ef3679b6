// Ghost shadow composite: the image darkened toward the trail's colour (mixed with black by
// _ColoredShadows) by the trail's alpha times _BlurStrength and _ShadowsEffectOpacity.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _MotionBlurTex;
uniform vec4 _MotionBlurTex_TexelSize;
uniform float _ColoredShadows;
uniform float _BlurStrength;
uniform float _ShadowsEffectOpacity;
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
    if (_MotionBlurTex_TexelSize.z == 0.0) {
        fragColor = s;
        return;
    }
    vec4 t = texelFetch(_MotionBlurTex, Under(_MotionBlurTex_TexelSize, p, target), 0);
    float k = clamp(t.a * _BlurStrength * _ShadowsEffectOpacity, 0.0, 1.0);
    fragColor = vec4(s.rgb + (t.rgb * _ColoredShadows - s.rgb) * k, s.a);
}
#endif
