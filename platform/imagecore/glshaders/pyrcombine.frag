#version 330
// One pyramid step between a fine image (inputTexture0) and the expanded coarse
// image (inputTexture1, sampled bilinearly where the fine pixel lies on it).
// Detail images hold difference + 0.5.
uniform sampler2D inputTexture0;
uniform sampler2D inputTexture1;
uniform vec2 coarseSize;
uniform int mode;
out vec4 vColor;

const vec3 kLuma = vec3(0.2126, 0.7152, 0.0722);

void main()
{
    vec4 fine = texelFetch(inputTexture0, ivec2(gl_FragCoord.xy), 0);
    vec4 coarse = texture(inputTexture1, (0.5 * (gl_FragCoord.xy - 0.5) + 0.5) / coarseSize);
    if (mode == 0) {        // detail of every channel
        vColor = fine - coarse + 0.5;
    } else if (mode == 1) { // luminance detail
        vColor = vec4(dot(fine.rgb, kLuma) - dot(coarse.rgb, kLuma) + 0.5);
    } else if (mode == 2) { // add the detail of every channel
        vColor = coarse + fine - 0.5;
    } else if (mode == 3) { // add the luminance detail to each colour channel
        vColor = vec4(coarse.rgb + (fine.r - 0.5), coarse.a);
    } else if (mode == 4) { // first channel plus detail
        vColor = vec4(coarse.r + fine.r - 0.5);
    } else {                // coarse colour with the fine luminance
        vColor = vec4(coarse.rgb + (fine.r - dot(coarse.rgb, kLuma)), coarse.a);
    }
}
