// Replacement shader of a depth texture maker: the distance along the view over the far plane in every channel.
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
out float viewDistance;
void main() {
    vec4 view = nw_View * (nw_Model * vec4(position, 1.0));
    viewDistance = -view.z;
    gl_Position = nw_Projection * view;
}
#endif

#ifdef FRAGMENT
in float viewDistance;
out vec4 fragColor;
uniform mat4 nw_Projection;
void main() {
    // The far plane from the projection: -P[3][2] / (P[2][2] + 1).
    float far = -nw_Projection[3][2] / (nw_Projection[2][2] + 1.0);
    float d = clamp(viewDistance / max(far, 1e-5), 0.0, 1.0);
    fragColor = vec4(d, d, d, 1.0);
}
#endif
