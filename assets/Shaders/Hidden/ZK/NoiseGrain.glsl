// Film grain: _GrainTex tiled by _GrainOffsetScale.zw from its offset .xy, added as (grain - 0.5) * 2 *
// _Intensity.
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _GrainTex;
uniform vec4 _GrainTex_TexelSize;
uniform vec4 _GrainOffsetScale;
uniform float _Intensity;
uniform vec4 nw_TargetSize;
out vec4 fragColor;

void main() {
    if (_MainTex_TexelSize.z == 0.0) discard;
    ivec2 size = ivec2(_MainTex_TexelSize.zw);
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec4 s = texelFetch(_MainTex, min(size - 1, ((2 * p + 1) * size) / (2 * ivec2(nw_TargetSize.xy))), 0);
    if (_GrainTex_TexelSize.z == 0.0) {
        fragColor = s;
        return;
    }
    vec2 uv = (vec2(p) + 0.5) * nw_TargetSize.zw;
    ivec2 gsize = ivec2(_GrainTex_TexelSize.zw);
    ivec2 g = ivec2(floor((uv * _GrainOffsetScale.zw + _GrainOffsetScale.xy) * vec2(gsize)));
    g = ((g % gsize) + gsize) % gsize;
    vec4 grain = texelFetch(_GrainTex, g, 0);
    fragColor = vec4(s.rgb + (grain.rgb - vec3(0.5)) * (_Intensity * 2.0), s.a);
}
#endif
