#version 150
// Fills the grid: each texel of a value level's tile sums (colour, 1) over
// the pixels of its spatial cell whose guide value falls into that level,
// in row order, as adding one pixel at a time would. The value levels are
// tiles of (gridW + 4) x (gridH + 4) texels (two empty texels of border on
// each side) laid out row by row in one square texture.
uniform sampler2D edge;     // guide, first channel
uniform sampler2D data;
uniform vec2 imgSize;
uniform vec3 sigma;         // spatial, spatial, range
uniform vec4 gridLayout;    // gridW, gridH, gridD, texture side
out vec4 color;

// The cell of a pixel coordinate along one axis.
int cellOf(int x, float s)
{
    return int(floor(float(x) / s + 0.5));
}

void main()
{
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 tileSize = ivec2(gridLayout.xy) + 4;
    int tilesPerRow = int(gridLayout.w) / tileSize.x;
    int lastLevel = int(gridLayout.z) + 1;
    int z = (p.y / tileSize.y) * tilesPerRow + p.x / tileSize.x;
    if (p.x >= tilesPerRow * tileSize.x || z > lastLevel)
        discard;
    ivec2 cell = p % tileSize - 2;

    // Candidate pixels one beyond the cell's extent; the cell test decides.
    ivec2 last = ivec2(imgSize) - 1;
    ivec2 low = clamp(ivec2(floor((vec2(cell) - 0.5) * sigma.xy)) - 1, ivec2(0), last + 1);
    ivec2 high = clamp(ivec2(ceil((vec2(cell) + 0.5) * sigma.xy)) + 1, ivec2(-1), last);
    vec4 sum = vec4(0.0);
    for (int y = low.y; y <= high.y; ++y) {
        if (cellOf(y, sigma.y) != cell.y)
            continue;
        for (int x = low.x; x <= high.x; ++x) {
            if (cellOf(x, sigma.x) != cell.x)
                continue;
            ivec2 pixel = ivec2(x, y);
            // Values outside 0..1 (float images) count in the first or last level.
            int level = clamp(int(floor(texelFetch(edge, pixel, 0).x / sigma.z + 0.5)), 0, lastLevel);
            if (level == z)
                sum += vec4(texelFetch(data, pixel, 0).rgb, 1.0);
        }
    }
    color = sum;
}
