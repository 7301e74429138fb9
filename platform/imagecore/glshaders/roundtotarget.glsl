// Appended to a fragment shader with one colour output, whose main() is
// renamed roundedPassMain(): the output is rounded to the nearest value the
// target holds, so the driver's conversion, which may round toward zero,
// keeps it as it is. roundedTarget: 0 leaves the output to the driver, 1 is
// GL_R11F_G11F_B10F, 2 a 16-bit float format.
uniform int roundedTarget;

// The nearest float with a 5-bit exponent and mantissaBits of mantissa to
// the magnitude v (ties to even), at most the largest finite one.
float nearestSmallFloat(float v, int mantissaBits)
{
    if (isinf(v) || isnan(v))
        return v;
    uint bits = floatBitsToUint(v);
    if (int(bits >> 23) - 127 < -14) {
        // Below the smallest normal value the step is 2^(-14 - mantissaBits).
        float step = uintBitsToFloat(uint(127 - 14 - mantissaBits) << 23);
        return roundEven(v / step) * step;
    }
    uint shift = uint(23 - mantissaBits);
    uint dropped = (1u << shift) - 1u;
    bits += (dropped >> 1) + ((bits >> shift) & 1u);
    float largest = uintBitsToFloat(((127u + 15u) << 23) | (~dropped & 0x7fffffu));
    return min(uintBitsToFloat(bits & ~dropped), largest);
}

vec4 roundedToTarget(vec4 c)
{
    if (roundedTarget == 1) {
        vec3 v = max(c.rgb, vec3(0.0));
        return vec4(nearestSmallFloat(v.r, 6), nearestSmallFloat(v.g, 6), nearestSmallFloat(v.b, 5), c.a);
    }
    vec4 a = abs(c);
    return sign(c) * vec4(nearestSmallFloat(a.r, 10), nearestSmallFloat(a.g, 10), nearestSmallFloat(a.b, 10),
                          nearestSmallFloat(a.a, 10));
}

void main()
{
    roundedPassMain();
    if (roundedTarget != 0)
        PASS_OUTPUT = roundedToTarget(PASS_OUTPUT);
}
