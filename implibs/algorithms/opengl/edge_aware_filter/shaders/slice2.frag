#version 150
// Reads each pixel back from the blurred grid at its position and value:
// bilinear within a level, linear between the two levels around the value.
uniform sampler2D quotientgrid;
uniform sampler2D src1;     // guide, first channel
uniform vec4 gridLayout;    // gridW, gridH, gridD, texture side
uniform vec2 imgSize;
uniform vec3 sigma;         // spatial, spatial, range
in vec2 vUV;
out vec4 color;

vec4 sampleLevel(int level, vec2 cell)
{
    ivec2 tileSize = ivec2(gridLayout.xy) + 4;
    int tilesPerRow = int(gridLayout.w) / tileSize.x;
    vec2 origin = vec2(ivec2(level % tilesPerRow, level / tilesPerRow) * tileSize);
    return texture(quotientgrid, (origin + cell + 2.5) / gridLayout.w);
}

void main()
{
    float v = texture(src1, vUV).x;
    vec2 pixel = vUV * imgSize - 0.5;
    // Values outside 0..1 read the first or last levels, as they were splatted.
    float fz = clamp(v / sigma.z, 0.0, gridLayout.z + 1.0);
    int level = min(int(floor(fz)), int(gridLayout.z));
    float t = fz - float(level);
    vec2 cell = pixel / sigma.xy;
    vec4 low = sampleLevel(level, cell);
    vec4 high = sampleLevel(level + 1, cell);
    color = vec4(mix(low, high, t).rgb, 1.0);
}
