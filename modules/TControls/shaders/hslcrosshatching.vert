#version 330 core
// The scene graph's standard vertex stage, written for a core-profile context.
uniform mat4 qt_Matrix;
in vec4 qt_Vertex;
in vec2 qt_MultiTexCoord0;
out vec2 qt_TexCoord0;

void main()
{
    qt_TexCoord0 = qt_MultiTexCoord0;
    gl_Position = qt_Matrix * qt_Vertex;
}
