// A model's shadow flattened onto the ground: _PlanarShadowMatrix projects each vertex onto the plane at
// _GroundOffsetPosition, along the light. Drawn in _Color with the opacity _DirShadowsAlpha; from a local light
// (_IsDirectionalLight 0) with _IsLightRange set, the shadow thins out toward _LightRange from the light.
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 nw_Model;
uniform mat4 nw_View;
uniform mat4 nw_Projection;
uniform mat4 _PlanarShadowMatrix;
uniform float _GroundOffsetPosition;
out vec3 worldPosition;
void main() {
    vec4 world = nw_Model * vec4(position, 1.0);
    vec4 flattened = _PlanarShadowMatrix * world;
    flattened /= (abs(flattened.w) > 1e-6 ? flattened.w : 1.0);
    // A little above the ground, so that the floor does not hide it.
    flattened.y = _GroundOffsetPosition + 0.01;
    worldPosition = world.xyz;
    gl_Position = nw_Projection * nw_View * vec4(flattened.xyz, 1.0);
}
#endif

#ifdef FRAGMENT
in vec3 worldPosition;
out vec4 fragColor;
uniform vec4 _Color;
uniform float _DirShadowsAlpha;
uniform float _IsDirectionalLight;
uniform vec4 _LightPosition;
uniform float _LightRange;
uniform float _IsLightRange;
void main() {
    float alpha = _DirShadowsAlpha;
    if (_IsDirectionalLight < 0.5 && _IsLightRange > 0.5) {
        float d = length(worldPosition - _LightPosition.xyz);
        alpha *= clamp(1.0 - d / max(_LightRange, 1e-3), 0.0, 1.0);
    }
    // Front and back faces both cover each spot of a closed model: each gives half the opacity.
    fragColor = vec4(_Color.rgb, 1.0 - sqrt(1.0 - clamp(alpha, 0.0, 1.0)));
}
#endif
