// Picture tests of the editing windows: a GlViewport rendered at a fixed
// size, compared with a reference PNG kept beside the test.
//
// A picture matches when every pixel is within `channelTolerance` of the
// reference in each of red, green and blue, except at most
// `allowedMismatches` pixels. On a mismatch the test fails and writes the
// picture it got and a difference picture (reference dimmed to grey, pixels
// out of tolerance in magenta) to <build>/test-images/, naming both.
//
// Adding or refreshing a reference: run the picture tests with
// QUON_UPDATE_BASELINES=1, which writes every reference PNG anew instead of
// comparing, then look at the new pictures and commit them:
//     QUON_UPDATE_BASELINES=1 ctest --test-dir build -L gui -R images
// A reference that does not exist yet is written the same way. Name picture
// tests *_images_gui_test.cpp so that this one command finds them all.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class CQuonDoc;

struct ImageTolerance {
    int channelTolerance = 16;  // per colour channel, 0-255
    int allowedMismatches = 0;  // pixels beyond the tolerance
};

// Renders editing window `windowIndex` of `doc` as a shown top-level
// GlViewport of exactly `size` pixels (one device pixel per pixel) and
// returns its framebuffer as RGB32. Returns a null image, after reporting
// why through qWarning, when the window cannot be shown at that size.
// `bands` as ScenePainter::setBands takes it; `bandsDrawn`, when given,
// receives the bands the picture was drawn in.
QImage renderViewport(CQuonDoc& doc, int windowIndex, QSize size, int bands = 0, int* bandsDrawn = nullptr);

// Empty when `actual` matches the PNG `baseline` (a path under tests/);
// otherwise what differs and where the pictures were written. With
// QUON_UPDATE_BASELINES=1 the PNG is written from `actual` and the result is
// empty.
QString compareWithBaseline(const QImage& actual, const QString& baseline, ImageTolerance tolerance = {});

// The number of pixels at which two pictures of the same size differ at all.
int differingPixels(const QImage& a, const QImage& b);

// For Qt Test functions: fails the running test when the picture differs.
#define QUON_COMPARE_IMAGE_WITHIN(image, baseline, tolerance)                                                     \
    do {                                                                                                          \
        const QString quonImageMismatch_ = compareWithBaseline((image), (baseline), (tolerance));                 \
        if (!quonImageMismatch_.isEmpty())                                                                        \
            QFAIL(qPrintable(quonImageMismatch_));                                                                \
    } while (false)
#define QUON_COMPARE_IMAGE(image, baseline) QUON_COMPARE_IMAGE_WITHIN(image, baseline, ImageTolerance())
