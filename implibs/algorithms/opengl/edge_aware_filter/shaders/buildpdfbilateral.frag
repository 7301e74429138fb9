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

// The first and last pixel coordinates (below size) of cell c along one
// axis: from an estimate one pixel wide of the mark, moved onto the cell.
ivec2 pixelsOf(int c, float s, int size)
{
    int first = clamp(int(floor((float(c) - 0.5) * s)) - 1, 0, size);
    int last = clamp(int(ceil((float(c) + 0.5) * s)) + 1, -1, size - 1);
    while (first <= last && cellOf(first, s) < c)
        ++first;
    while (last >= first && cellOf(last, s) > c)
        --last;
    return ivec2(first, last);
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

    ivec2 columns = pixelsOf(cell.x, sigma.x, int(imgSize.x));
    ivec2 rows = pixelsOf(cell.y, sigma.y, int(imgSize.y));
    vec4 sum = vec4(0.0);
    for (int y = rows.x; y <= rows.y; ++y) {
        for (int x = columns.x; x <= columns.y; ++x) {
            ivec2 pixel = ivec2(x, y);
            // Values outside 0..1 (float images) count in the first or last level.
            int level = clamp(int(floor(texelFetch(edge, pixel, 0).x / sigma.z + 0.5)), 0, lastLevel);
            if (level == z)
                sum += vec4(texelFetch(data, pixel, 0).rgb, 1.0);
        }
    }
    color = sum;
}
