#version 150
// One point per source pixel, sent to the texel of its grid cell. The grid's
// value levels are tiles of (gridW + 4) x (gridH + 4) texels (two empty texels
// of border on each side) laid out row by row in one square texture.
in vec2 vPosition;          // pixel coordinate
uniform sampler2D edge;     // guide, first channel
uniform vec2 imgSize;
uniform vec3 sigma;         // spatial, spatial, range
uniform vec4 gridLayout;    // gridW, gridH, gridD, texture side
out vec2 vUV;

void main()
{
    vUV = (vPosition + 0.5) / imgSize;
    float v = texture(edge, vUV).x;
    ivec3 cell = ivec3(floor(vec3(vPosition, v) / sigma + 0.5));
    // Values outside 0..1 (float images) go to the first or last level
    // instead of leaving the grid.
    cell.z = clamp(cell.z, 0, int(gridLayout.z) + 1);

    ivec2 tileSize = ivec2(gridLayout.xy) + 4;
    int tilesPerRow = int(gridLayout.w) / tileSize.x;
    ivec2 origin = ivec2(cell.z % tilesPerRow, cell.z / tilesPerRow) * tileSize;
    vec2 texel = vec2(origin + cell.xy + 2) + 0.5;
    gl_Position = vec4(texel * 2.0 / gridLayout.w - 1.0, 0.0, 1.0);
    gl_PointSize = 1.0;
}
