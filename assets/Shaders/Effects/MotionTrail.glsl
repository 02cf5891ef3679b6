// A moving object smeared along its trail: vertices on the side away from its motion are pulled from
// _MyPosition toward _DelayPosition, and fade with the stretch.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
uniform mat3 nw_NormalMatrix;
uniform vec4 _MyPosition;
uniform vec4 _DelayPosition;
out vec3 worldNormal;
out float stretch;
void main() {
    vec4 world = nw_Model * vec4(position, 1.0);
    vec3 trail = _DelayPosition.xyz - _MyPosition.xyz;
    float behind = length(trail) > 1e-4 ? max(dot(normalize(world.xyz - _MyPosition.xyz), normalize(trail)), 0.0)
                                        : 0.0;
    world.xyz += trail * behind;
    stretch = behind;
    worldNormal = nw_NormalMatrix * normal;
    gl_Position = nw_Projection * nw_View * world;
}
#endif

#ifdef FRAGMENT
in vec3 worldNormal;
in float stretch;
out vec4 fragColor;
uniform vec4 _Color;
uniform vec4 nw_Ambient;
void main() {
    fragColor = vec4(_Color.rgb * (0.6 + 0.4 * abs(normalize(worldNormal).y)) + nw_Ambient.rgb * 0.2,
                     _Color.a * (1.0 - 0.8 * stretch));
}
#endif
