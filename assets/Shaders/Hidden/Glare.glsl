// Glare: with g(t) = max(t.rgb - _threshold, 0), the mean of g over the five source texels from 2 to the left
// to 2 to the right of the one under the pixel, times _int / 5 and, with _lensDirt (filtered), times
// 1 + the dirt, added over the pixel of _OrgTex (of the source without it).
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _OrgTex;
uniform vec4 _OrgTex_TexelSize;
uniform sampler2D _lensDirt;
uniform vec4 _lensDirt_TexelSize;
uniform float _int;
uniform float _threshold;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 target = ivec2(nw_TargetSize.xy);
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 c = ((2 * p + 1) * size) / (2 * target);
    vec3 glare = vec3(0.0);
    for (int k = -2; k <= 2; ++k) {
        vec4 t = texelFetch(_MainTex, clamp(c + ivec2(k, 0), ivec2(0), size - 1), 0);
        glare += max(t.rgb - vec3(_threshold), vec3(0.0));
    }
    glare *= _int * 0.2 / 5.0;
    if (_lensDirt_TexelSize.z != 0.0) glare *= vec3(1.0) + texture(_lensDirt, (vec2(p) + 0.5) * nw_TargetSize.zw).rgb;
    vec4 o;
    if (_OrgTex_TexelSize.z != 0.0) {
        ivec2 osize = ivec2(_OrgTex_TexelSize.zw);
        o = texelFetch(_OrgTex, clamp(((2 * p + 1) * osize) / (2 * target), ivec2(0), osize - 1), 0);
    } else {
        o = texelFetch(_MainTex, clamp(c, ivec2(0), size - 1), 0);
    }
    fragColor = vec4(o.rgb + glare, o.a);
}
#endif
