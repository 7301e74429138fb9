#pragma once

// The two ways light scatters through a mask picture: "decaying" weighs the
// 300 samples towards the light's centre by d^k, "continuous" averages the
// samples of at most "decay" texture units next to the centre. The nodes
// number the methods from 1, the second-generation elements and the layers
// from 0.
namespace LFLightScatter {

enum class Method { Decaying, Continuous, None };

constexpr int kSamples = 300;

// methodIndex counted from first (0 or 1); None for any other value.
Method method(int methodIndex, int first);

// The program of a method ("" for None).
const char* program(Method m);

// d = 0.2 x decay + 0.8 in double precision, rounded to single. A decay
// above 1 (or not a number) acts as 1 and one below 0 as 0, so the weights
// never grow and their sum stays finite.
float decayingWeight(float decay);
// The sum of the 300 weights 1, d, d^2, ...: 300 for d = 1.
float weightSum(float decay);

// The decay uniform: d for the decaying method, decay itself else.
float decayUniform(Method m, float decay);
// 1 / (k x S) for the decaying method, 1 / (300 x k) for the continuous one,
// in single precision; 0 for None.
float exposure(Method m, float decay, float k);
// The light element's exposure: 2 / S decaying, 1 / 300 continuous.
float elementExposure(Method m, float decay);

} // namespace LFLightScatter
