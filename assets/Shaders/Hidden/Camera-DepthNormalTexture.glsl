// Replacement shader of a depth-normals texture maker: the view-space normal as 0.5 + n / 2 in rgb and the
// distance along the view over the far plane in alpha.
#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
uniform mat3 nw_NormalMatrix;
out vec3 viewNormal;
out float viewDistance;
void main() {
    vec4 view = nw_View * (nw_Model * vec4(position, 1.0));
    viewNormal = mat3(nw_View) * (nw_NormalMatrix * normal);
    viewDistance = -view.z;
    gl_Position = nw_Projection * view;
}
#endif

#ifdef FRAGMENT
in vec3 viewNormal;
in float viewDistance;
out vec4 fragColor;
uniform mat4 nw_Projection;
void main() {
    float far = -nw_Projection[3][2] / (nw_Projection[2][2] + 1.0);
    fragColor = vec4(normalize(viewNormal) * 0.5 + 0.5, clamp(viewDistance / max(far, 1e-5), 0.0, 1.0));
}
#endif
