// HDR bloom with brightness adaptation. Pass 0: the mean of 2 x 2 source texels. Pass 1: the mean luminance
// of the whole source blended into the previous brightness (_BrightnessValuesTex) by
// clamp(_BrightnessChangeSettings.x / .y, 0, 1). Passes 2 and 3: exposure toward _BrightnessCorrectionSettings.x.
// Passes 2 and 4: bloom from _BlurTex (filtered) by _BloomSettings; pass 4 scales it by _ExposureAdjustment and
// tone-maps under TONEMAPPING_ENABLED. Passes 5 to 8: blurs _BlurSize texels apart.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _BrightnessValuesTex;
uniform vec4 _BrightnessValuesTex_TexelSize;
uniform sampler2D _BlurTex;
uniform vec4 _BlurTex_TexelSize;
uniform vec4 _BrightnessChangeSettings;
uniform vec4 _BrightnessCorrectionSettings;
uniform vec4 _BloomSettings;
uniform float _ExposureAdjustment;
uniform float _BlurSize;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

ivec2 Under(vec4 texelSize, ivec2 p, ivec2 target) {
    ivec2 size = ivec2(texelSize.zw);
    return clamp(((2 * p + 1) * size) / (2 * target), ivec2(0), size - 1);
}

vec4 Clamped(ivec2 c, ivec2 size) {
    return texelFetch(_MainTex, clamp(c, ivec2(0), size - 1), 0);
}

float Luminance(vec4 c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 target = ivec2(nw_TargetSize.xy);
    ivec2 p = ivec2(gl_FragCoord.xy);
#if NW_PASS == 0
    ivec2 c = (p * size) / target;
    fragColor = (Clamped(c, size) + Clamped(c + ivec2(1, 0), size) + Clamped(c + ivec2(0, 1), size) +
                 Clamped(c + ivec2(1, 1), size)) *
                0.25;
#elif NW_PASS == 1
    float sum = 0.0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) sum += Luminance(texelFetch(_MainTex, ivec2(x, y), 0));
    float mean = sum / float(size.x * size.y);
    float k = _BrightnessChangeSettings.y > 0.0
                  ? clamp(_BrightnessChangeSettings.x / _BrightnessChangeSettings.y, 0.0, 1.0)
                  : 1.0;
    float previous = mean;
    if (_BrightnessValuesTex_TexelSize.z != 0.0)
        previous = texelFetch(_BrightnessValuesTex, Under(_BrightnessValuesTex_TexelSize, p, target), 0).r;
    float v = previous + (mean - previous) * k;
    fragColor = vec4(v, v, v, 1.0);
#elif NW_PASS <= 4
    vec4 s = texelFetch(_MainTex, Under(_MainTex_TexelSize, p, target), 0);
    vec3 rgb = s.rgb;
    float exposure = 1.0;
#if NW_PASS != 4
    if (_BrightnessValuesTex_TexelSize.z != 0.0) {
        vec4 k = _BrightnessCorrectionSettings;
        float b = max(texelFetch(_BrightnessValuesTex, ivec2(0), 0).r, 1e-4);
        float e = clamp(k.x / b, k.y, max(k.y, k.z));
        exposure = 1.0 + (e - 1.0) * k.w;
    }
#endif
#if NW_PASS != 3
    if (_BlurTex_TexelSize.z != 0.0) {
        float cut = clamp((1.0 + _BloomSettings.x) * 0.5, 0.0, 0.99);
        float curve = max(_BloomSettings.z, 0.01);
        vec2 uv = (vec2(p) + 0.5) * nw_TargetSize.zw;
        vec3 over = max(texture(_BlurTex, uv).rgb - vec3(cut), vec3(0.0)) / (1.0 - cut);
        float gain = _BloomSettings.y;
#if NW_PASS == 4
        gain *= _ExposureAdjustment;
#endif
        rgb += pow(over, vec3(curve)) * gain;
    }
#endif
    rgb *= exposure;
#if NW_PASS == 4 && defined(TONEMAPPING_ENABLED)
    rgb = vec3(1.0) - exp(-rgb);
#endif
    fragColor = vec4(rgb, s.a);
#else
    ivec2 c = Under(_MainTex_TexelSize, p, target);
    int step = int(sign(_BlurSize) * floor(abs(_BlurSize) + 0.5));
    vec4 sum = vec4(0.0);
#if NW_PASS == 5
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) sum += Clamped(c + ivec2(i, j) * step, size) * 0.25;
#elif NW_PASS == 6
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) sum += Clamped(c + ivec2(i, j) * step, size) * (1.0 / 9.0);
#else
    float weights[5] = float[5](1.0 / 16.0, 4.0 / 16.0, 6.0 / 16.0, 4.0 / 16.0, 1.0 / 16.0);
    ivec2 d = NW_PASS == 7 ? ivec2(step, 0) : ivec2(0, step);
    for (int k = -2; k <= 2; ++k) sum += Clamped(c + k * d, size) * weights[k + 2];
#endif
    fragColor = sum;
#endif
}
#endif
