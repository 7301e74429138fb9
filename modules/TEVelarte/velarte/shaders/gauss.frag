#version 150
// 15-tap Gaussian (sigma 2.5 px) along one axis on all four channels; the
// outermost weight carries the tail, so the weights sum to 1.
uniform sampler2D tex_img;
uniform vec2 imgSize;
uniform float pass; // 0: vertical, 1: horizontal
in vec2 vUV;
out vec4 color;

const float weights[8] = float[8](0.159576912161, 0.147308056121, 0.115876621105, 0.0776744219933,
                                  0.0443683338718, 0.0215963866053, 0.00895781211794, 0.0044299121055113265);

void main()
{
    vec2 step = mix(vec2(0.0, 1.0 / imgSize.y), vec2(1.0 / imgSize.x, 0.0), pass);
    vec4 sum = weights[0] * texture(tex_img, vUV);
    for (int k = 1; k < 8; ++k)
        sum += weights[k] * (texture(tex_img, vUV + float(k) * step) + texture(tex_img, vUV - float(k) * step));
    color = sum;
}
