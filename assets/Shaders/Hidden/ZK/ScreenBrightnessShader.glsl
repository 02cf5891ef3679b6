// Brightness: colour times _BrightnessAmount.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _BrightnessAmount;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec4 s = texelFetch(_MainTex, min(size - 1, ((2 * p + 1) * size) / (2 * ivec2(nw_TargetSize.xy))), 0);
    fragColor = vec4(s.rgb * _BrightnessAmount, s.a);
}
#endif
