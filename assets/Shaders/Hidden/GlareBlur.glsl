// Glare blur: the mean of the multi-tap blit's taps (source texels, read with the source's filter); the pixel
// itself without taps.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec2 nw_Taps[8];
uniform int nw_TapCount;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    vec2 uv = gl_FragCoord.xy * nw_TargetSize.zw;
    if (nw_TapCount == 0) {
        fragColor = texture(_MainTex, uv);
        return;
    }
    vec4 sum = vec4(0.0);
    for (int i = 0; i < nw_TapCount; ++i) sum += texture(_MainTex, uv + nw_Taps[i] * _MainTex_TexelSize.xy);
    fragColor = sum / float(nw_TapCount);
}
#endif
