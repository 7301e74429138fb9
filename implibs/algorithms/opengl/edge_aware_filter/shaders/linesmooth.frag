#version 150
// Blurs the splatted grid with a 3 x 3 x 3 kernel (one cell of sigma) and
// normalises each cell by its weighted pixel count. Border texels of the
// tiles are blurred too, so slicing near the image edges reads valid cells.
uniform sampler2D pdfgrid;
uniform vec3 sigma;
uniform vec4 gridLayout;    // gridW, gridH, gridD, texture side
out vec4 color;

vec4 neighbourhood(vec2 centre, float texel)
{
    vec4 sum = texture(pdfgrid, centre);
    sum += 0.6065 * texture(pdfgrid, centre + vec2(-texel, 0.0));
    sum += 0.6065 * texture(pdfgrid, centre + vec2(texel, 0.0));
    sum += 0.6065 * texture(pdfgrid, centre + vec2(0.0, texel));
    sum += 0.6056 * texture(pdfgrid, centre + vec2(0.0, -texel));
    sum += 0.3678 * texture(pdfgrid, centre + vec2(-texel, -texel));
    sum += 0.3678 * texture(pdfgrid, centre + vec2(texel, -texel));
    sum += 0.3678 * texture(pdfgrid, centre + vec2(-texel, texel));
    sum += 0.3678 * texture(pdfgrid, centre + vec2(texel, texel));
    return sum;
}

void main()
{
    // Integer texel arithmetic: float division would misplace tiles.
    ivec2 p = ivec2(gl_FragCoord.xy);
    ivec2 tileSize = ivec2(gridLayout.xy) + 4;
    int tilesPerRow = int(gridLayout.w) / tileSize.x;
    int lastLevel = int(gridLayout.z) + 1;
    if (p.x >= tilesPerRow * tileSize.x)
        discard;
    int z = (p.y / tileSize.y) * tilesPerRow + p.x / tileSize.x;
    if (z > lastLevel)
        discard;
    ivec2 inTile = p % tileSize;

    float texel = 1.0 / gridLayout.w;
    vec4 sum = vec4(0.0);
    for (int dz = -1; dz <= 1; ++dz) {
        int level = z + dz;
        if (level < 0 || level > lastLevel)
            continue;
        ivec2 origin = ivec2(level % tilesPerRow, level / tilesPerRow) * tileSize;
        vec2 centre = (vec2(origin + inTile) + 0.5) * texel;
        sum += (dz == 0 ? 1.0 : 0.6065) * neighbourhood(centre, texel);
    }
    color = sum.w > 0.0 ? sum / sum.w : vec4(0.0, 0.0, 0.0, 1.0);
}
