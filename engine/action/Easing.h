#pragma once
// Easing curves over t in [0, 1]. Every curve gives exactly 0 at 0 and exactly 1 at 1.
namespace eng::easing {

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
// t to the power `rate` (and its mirror images).
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

} // namespace eng::easing
