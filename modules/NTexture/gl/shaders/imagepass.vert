#version 330
// Places a texture over the canvas: scaled by (sx, sy), turned by a about
// its centre (in pixel units, so it is not sheared) and moved by offset.
// transMat packs the values, not an affine map: column 0 = (sx, cos a, 0),
// column 1 = (sin a, sy, 0), column 2 = (offset, 1).
layout(location = 0) in vec3 vPosition;
uniform mat3 transMat;
uniform vec2 canvasSize;
uniform vec2 imageSize;
uniform vec2 roiOffset;
uniform vec2 roiSize;
uniform float roiDec;
uniform float flipMode;
out vec2 vUV;

void main()
{
    vec2 u = (vPosition.xy + 1.0) / 2.0;
    vec2 c = (roiOffset + u * roiSize * roiDec) / canvasSize;
    vec2 d = (c - vec2(0.5) - transMat[2].xy) * (canvasSize / roiDec);
    float cosA = transMat[0][1];
    float sinA = transMat[1][0];
    vec2 t = vec2((d.x * cosA + d.y * sinA) * transMat[0][0] / imageSize.x,
                  (-d.x * sinA + d.y * cosA) * transMat[1][1] / imageSize.y) + vec2(0.5);
    if (flipMode == 1.0 || flipMode == 3.0)
        t.x = 1.0 - t.x;
    if (flipMode == 2.0 || flipMode == 3.0)
        t.y = 1.0 - t.y;
    vUV = t;
    gl_Position = vec4(vPosition.xy, 0.0, 1.0);
}
