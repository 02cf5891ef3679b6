// Dream: each row shifted sideways by round(_Amplitude * source width * sin(_DreamTime * _Speed +
// v * _Frequency * 2 pi)) texels.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _DreamTime;
uniform float _Speed;
uniform float _Frequency;
uniform float _Amplitude;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 c = min(size - 1, ((2 * p + 1) * size) / (2 * ivec2(nw_TargetSize.xy)));
    float v = (float(p.y) + 0.5) * nw_TargetSize.w;
    float shift = _Amplitude * _MainTex_TexelSize.z * sin(_DreamTime * _Speed + v * (_Frequency * 6.28318548));
    int dx = int(sign(shift) * floor(abs(shift) + 0.5));
    fragColor = texelFetch(_MainTex, clamp(c + ivec2(dx, 0), ivec2(0), size - 1), 0);
}
#endif
