#version 150
// Line integral convolution: two walkers follow the tangent field from the
// pixel forwards and backwards until each has travelled 2 sigma, weighting
// the image with a Gaussian of the travelled length.
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform float sigma;
uniform vec2 imgSize;
in vec2 vUV;
out vec4 color;

void main()
{
    float halfWidth = 2.0 * sigma;
    float sigma2 = 2.0 * sigma * sigma;
    vec3 c = texture(inputTexture1, vUV).rgb;
    float w = 1.0;
    vec2 t0 = texture(inputTexture0, vUV).xy;
    for (int side = 0; side < 2; ++side) {
        vec2 p = vUV;
        vec2 t = side == 0 ? t0 : -t0;
        float travelled = 0.0;
        while (travelled < halfWidth) {
            vec2 next = texture(inputTexture0, p).xy;
            if (dot(next, t) < 0.0)
                next = -next;
            // A field without direction ends the walk.
            if (next == vec2(0.0))
                break;
            t = next;
            float ds = abs(t.x) > abs(t.y) ? abs((fract(p.x) - 0.5 - sign(t.x)) / t.x)
                                           : abs((fract(p.y) - 0.5 - sign(t.y)) / t.y);
            p += t * ds / imgSize;
            travelled += ds;
            float k = ds * exp(-travelled * travelled / sigma2);
            c += k * texture(inputTexture1, p).rgb;
            w += k;
        }
    }
    color = vec4(c / w, 1.0);
}
