// Desaturation: grey mixed toward the colour by _Saturation; ADRENALINE_ENABLED warms the image by
// _AdrenalineAmount, FLASH_DANGER_ENABLED reddens it by _FlashDangerAmount.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Saturation;
uniform float _AdrenalineAmount;
uniform float _FlashDangerAmount;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec4 s = texelFetch(_MainTex, min(size - 1, ((2 * p + 1) * size) / (2 * ivec2(nw_TargetSize.xy))), 0);
    float lum = 0.299 * s.r + 0.587 * s.g + 0.114 * s.b;
    vec3 rgb = vec3(lum) + (s.rgb - vec3(lum)) * _Saturation;
#ifdef ADRENALINE_ENABLED
    rgb += (rgb * vec3(1.25, 1.05, 0.8) - rgb) * clamp(_AdrenalineAmount, 0.0, 1.0);
#endif
#ifdef FLASH_DANGER_ENABLED
    rgb += (vec3(lum * 1.5 + 0.1, lum * 0.2, lum * 0.2) - rgb) * (0.7 * clamp(_FlashDangerAmount, 0.0, 1.0));
#endif
    fragColor = vec4(rgb, s.a);
}
#endif
