// The attenuating outer segment of the flare profiles: the attenuation
// 1 / (1 + kl d + kq d^2) rescaled so that it runs from 1 at d = 0 to 0 at
// d = 1 / reach. Without attenuation (kl = kq = 0) the term is 0, never NaN.
float falloffTermReaching(float d, float kl, float kq, float reach)
{
    float y = 1.0 / (1.0 + kl * d + kq * d * d);
    float ymin = 1.0 / (1.0 + kl / reach + kq / (reach * reach));
    float range = 1.0 - ymin;
    return range > 0.0 ? (y - ymin) / range : 0.0;
}

// The usual reach: 0 at d = 2/3.
float falloffTerm(float d, float kl, float kq)
{
    return falloffTermReaching(d, kl, kq, 1.5);
}
