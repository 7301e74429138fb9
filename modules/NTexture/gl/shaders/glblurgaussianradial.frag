#version 330
// One axis of a Gaussian whose sigma grows from 0 inside the focus ellipse to
// blurAmount outside it (a smoothstep ramp in the elliptic radius).
in vec2 vUV;
out vec4 vColor;
uniform sampler2D inputTexture0;
uniform vec2 toFullOffset;
uniform vec2 toFullScale;
uniform vec2 imageSize;
uniform mat3 transformQMatrix3x3;
uniform float d_scale;
uniform float d_offset;
uniform float blurAmount;
uniform vec2 elipseabVec2;
uniform vec2 offsetOnePixel;

void main()
{
    vec2 q = (vUV * toFullScale + toFullOffset) * imageSize;
    vec2 e = (transformQMatrix3x3 * vec3(q, 1.0)).xy;
    float dist = elipseabVec2.x == 0.0 ? length(e) : elipseabVec2.x * length(e / elipseabVec2);
    float sigma = blurAmount * smoothstep(0.0, 1.0, dist * d_scale + d_offset);
    float n = floor(2.2 * sigma + 0.5);
    vec4 sum = texture(inputTexture0, vUV);
    float norm = 1.0;
    if (n >= 1.0) {
        float g1 = exp(-0.5 / (sigma * sigma));
        float g2 = g1 * g1;
        float w = g1;
        float step = g1 * g2;
        for (float i = 1.0; i <= n; i += 1.0) {
            sum += w * (texture(inputTexture0, vUV + i * offsetOnePixel)
                        + texture(inputTexture0, vUV - i * offsetOnePixel));
            norm += 2.0 * w;
            w *= step;
            step *= g2;
        }
    }
    vColor = sum / norm;
}
