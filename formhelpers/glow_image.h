#pragma once
// The pictures behind the focus glow, as plain functions on QImage so that they can be checked
// pixel by pixel without a window: the grey ring mask, its Gaussian blur and the premultiplied
// merge with the glow's colour.
#include <QImage>
#include <QRect>
#include <QRegion>

// Where the glow window stands round a control rectangle, and where its hole and its ring lie
// inside it. `glyphWidth` is 0 without a picture; `glyphBefore` puts the picture left of the
// control.
struct GlowGeometry {
    QRect window;   // screen rectangle of the glow window
    QRect hole;     // the control's place inside the window, left see-through
    QRect ringArea; // the rounded rectangle's bounds inside the window
};
GlowGeometry glowGeometry(const QRect& control, int size, int glyphWidth, bool glyphBefore);

// The glow window's shape: everything but the hole, so the control stays visible and clickable.
QRegion glowRegion(const GlowGeometry& geometry);

// A 24-bit black picture of the window's size with a white rounded ring `size` pixels thick (a
// filled white rounded rectangle when `size` is 0); `rounding` is the corner ellipse's width.
QImage glowMask(const GlowGeometry& geometry, int size, int rounding);

// Premultiplied picture whose alpha is the mask's red channel and whose colour is `colour`'s.
QImage mergeMask(const QImage& mask, const QImage& colour);
