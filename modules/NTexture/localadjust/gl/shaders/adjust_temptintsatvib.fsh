#version 330
// White balance by an adaptation matrix, then saturation and vibrance in a
// compressed range (0.8 c + 0.1) that the last step expands again; weakly
// saturated colours (chroma / grey below lineart) get their saturation
// shaped by sgamma.
in vec2 vUV;
uniform sampler2D inputTexture0;
uniform mat3 adaptionM;
uniform float saturation;
uniform float lineart;
uniform float sgamma;
out vec4 vColor;

void main()
{
    vec4 src = texture(inputTexture0, vUV);
    vec3 p = clamp(0.8 * (adaptionM * src.rgb) + 0.1, 0.0, 1.0);
    float chroma = max(p.r, max(p.g, p.b)) - min(p.r, min(p.g, p.b));
    float gray = dot(vec3(14.0, 46.0, 4.0) / 64.0, p);
    // A grey at full brightness would divide 0 by 0: it takes the full factor.
    float fullSat = clamp((1.0 - gray) / max(0.5 * chroma, 1e-7), 1.0, 3.0);
    float sat = saturation < 0.0 ? 1.0 + saturation : mix(1.0, fullSat, saturation);
    float S = chroma / gray;
    float satMix = sat;
    if (S < lineart) {
        float cl = clamp(S / lineart, 0.001, 1.0);
        satMix = sat * pow(cl, sgamma) / cl;
    }
    // 1.25 (x - 0.1): the inverse of the compression, so neutral settings keep the colour.
    vColor = vec4(mix(vec3(gray), p, satMix) * 1.25 - 0.125, src.a);
}
