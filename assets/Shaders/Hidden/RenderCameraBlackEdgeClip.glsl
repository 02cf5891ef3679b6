// Shadow casters as seen from the light: opaque black silhouettes.
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
out vec2 texCoord;
void main() {
    texCoord = vec2(0.0);
    gl_Position = nw_Projection * nw_View * nw_Model * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 texCoord;
out vec4 fragColor;
void main() {
    fragColor = vec4(0.0, 0.0, 0.0, 1.0);
}
#endif
