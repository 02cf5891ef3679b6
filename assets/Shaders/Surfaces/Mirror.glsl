// A mirror's glass: with MIRROR_REFLECTIONS_ON the reflection texture read at the fragment's place on the
// screen, tinted by the colour; without it the plain, lit colour.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
uniform mat3 nw_NormalMatrix;
out vec4 clipPosition;
out vec3 worldNormal;
void main() {
    clipPosition = nw_Projection * nw_View * nw_Model * vec4(position, 1.0);
    worldNormal = nw_NormalMatrix * normal;
    gl_Position = clipPosition;
}
#endif

#ifdef FRAGMENT
in vec4 clipPosition;
in vec3 worldNormal;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _ReflectionTex;
uniform vec4 nw_Ambient;

void main() {
#ifdef MIRROR_REFLECTIONS_ON
    vec2 screen = clipPosition.xy / clipPosition.w * 0.5 + 0.5;
    fragColor = vec4(texture(_ReflectionTex, screen).rgb * _Color.rgb, 1.0);
#else
    fragColor = vec4(_Color.rgb * (nw_Ambient.rgb + 0.3), 1.0);
#endif
}
#endif
