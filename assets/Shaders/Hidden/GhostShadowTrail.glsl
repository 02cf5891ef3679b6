// Ghost shadow trail: the previous trail (_MainTex) moves toward the darkness of _TexToTrail (its colour,
// with 1 - luminance as alpha) at the rate _BlurRate, read through the noise offset.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _TexToTrail;
uniform vec4 _TexToTrail_TexelSize;
uniform sampler2D _NoiseTex;
uniform vec4 _NoiseTex_TexelSize;
uniform float _BlurRate;
uniform float _NoiseStrength;
uniform vec4 _NoiseParams;
uniform float _timeScale;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

int Round(float x) {
    return int(sign(x) * floor(abs(x) + 0.5));
}

ivec2 Under(vec4 texelSize, ivec2 p, ivec2 target) {
    ivec2 size = ivec2(texelSize.zw);
    return clamp(((2 * p + 1) * size) / (2 * target), ivec2(0), size - 1);
}

void main() {
    if (_MainTex_TexelSize.z == 0.0 || _TexToTrail_TexelSize.z == 0.0) discard;
    ivec2 target = ivec2(nw_TargetSize.xy);
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 f = p;
    if (_NoiseTex_TexelSize.z > 0.0) {
        vec2 uv = gl_FragCoord.xy * nw_TargetSize.zw;
        vec4 n = texture(_NoiseTex, uv * _NoiseParams.xy + _NoiseParams.zw * _timeScale);
        f += ivec2(Round((n.r * 2.0 - 1.0) * _NoiseStrength * 0.05), Round((n.g * 2.0 - 1.0) * _NoiseStrength * 0.05));
    }
    vec4 t = texelFetch(_TexToTrail, Under(_TexToTrail_TexelSize, clamp(f, ivec2(0), target - 1), target), 0);
    float luminance = 0.299 * t.r + 0.587 * t.g + 0.114 * t.b;
    vec4 goal = vec4(t.rgb, clamp(1.0 - luminance, 0.0, 1.0));
    vec4 before = texelFetch(_MainTex, Under(_MainTex_TexelSize, p, target), 0);
    fragColor = before + (goal - before) * clamp(_BlurRate, 0.0, 1.0);
}
#endif
