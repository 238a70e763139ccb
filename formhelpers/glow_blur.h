#pragma once
// The glow's blur: a separable Gaussian blur of a 24-bit picture, its kernel cut where the dropped
// tail could no longer change a grey level.
#include <QImage>
#include <QList>

// Blurs `image` in place with `radius` (nothing below 1); any picture but a 24-bit one raises an
// error.
void blurImage(QImage& image, int radius);

// The normalised kernel weights for offsets -k..k that the blur uses for `radius` (1 or more).
QList<float> blurKernel(int radius);
