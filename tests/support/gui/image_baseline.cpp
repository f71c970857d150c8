// Fixed-size rendering of an editing window and comparison with a PNG.
#include "support/gui/image_baseline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "support/test_paths.h"
#include "view/gl/gl_viewport.h"

namespace {

// Only the exact value 1 turns writing on. Unset, empty, 0 or "true" all leave the pictures being
// compared.
bool updatingBaselines()
{
    const char* update = std::getenv("QUON_UPDATE_BASELINES");
    return update && std::strcmp(update, "1") == 0;
}

// The largest of the three channel differences, not their sum; alpha is ignored. (10, 20, 30)
// against (12, 5, 30) gives max(2, 15, 0) = 15.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QString failureFolder()
{
    const QString folder = QString::fromStdString(binaryDirPath("test-images"));
    QDir().mkpath(folder);
    return folder;
}

// Where a mismatch of `baseline` leaves its pictures, without the suffix.
QString failureStem(const QString& baseline)
{
    // Drops the folders and the last suffix only: gui/cube.front.png becomes cube.front.
    return failureFolder() + "/" + QFileInfo(baseline).completeBaseName();
}

// A picture that matches again leaves no stale failure pictures behind.
void removeFailurePictures(const QString& baseline)
{
    QFile::remove(failureStem(baseline) + "-actual.png");
    QFile::remove(failureStem(baseline) + "-diff.png");
}

}  // namespace

QImage renderViewport(CQuonDoc& doc, int windowIndex, QSize size, int bands, int* bandsDrawn)
{
    auto view = std::make_unique<GlViewport>(doc, windowIndex);
    // Set before the window is shown, so that its first paint already uses these bands.
    view->painter().setBands(bands);
    view->setFixedSize(size);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) {
        qWarning("editing window %d was not shown", windowIndex);
        return {};
    }
    // At a ratio of 2, a 400x300 window would have an 800x600 framebuffer, which no reference of
    // the asked size could match.
    if (view->devicePixelRatioF() != 1.0) {
        qWarning("device pixel ratio %g: pictures are compared at 1", view->devicePixelRatioF());
        return {};
    }
    QImage image = view->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    // Read after the grab, which itself paints, so the count belongs to the returned picture. The
    // early returns above leave bandsDrawn untouched.
    if (bandsDrawn)
        *bandsDrawn = view->painter().lastBandCount();
    if (image.size() != size) {
        qWarning("editing window %d came out %dx%d", windowIndex, image.width(), image.height());
        return {};
    }
    return image;
}

// The bounds come from `a` alone, so `b` must be at least as large. There is no tolerance here:
// one step in one channel counts the pixel.
int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

QString compareWithBaseline(const QImage& actualImage, const QString& baseline, ImageTolerance tolerance)
{
    // Tested before the update branch, so a failed render cannot overwrite a good reference.
    if (actualImage.isNull())
        return QStringLiteral("no picture to compare with %1").arg(baseline);
    // RGB32 keeps each pixel in one 32-bit QRgb, which the scan line casts below rely on.
    const QImage actual = actualImage.convertToFormat(QImage::Format_RGB32);
    const QString path = QString::fromStdString(testDataPath(baseline.toStdString()));
    if (updatingBaselines()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!actual.save(path, "PNG"))
            return QStringLiteral("could not write %1").arg(path);
        qInfo("wrote %s", qPrintable(path));
        return {};
    }

    // A missing or unreadable file loads as a null image and stays null through the conversion, so
    // one test covers both.
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        return QStringLiteral("no reference picture %1; run with QUON_UPDATE_BASELINES=1 to write it").arg(path);

    QString problem;
    QImage difference;
    // With unequal sizes, `difference` stays null and only the actual picture is written.
    if (expected.size() != actual.size()) {
        problem = QStringLiteral("size %1x%2, reference %3x%4")
                      .arg(actual.width())
                      .arg(actual.height())
                      .arg(expected.width())
                      .arg(expected.height());
    } else {
        // The new image starts uninitialised; the loop writes every pixel, in one branch or the
        // other.
        difference = QImage(actual.size(), QImage::Format_RGB32);
        int mismatches = 0, worst = 0;
        for (int y = 0; y < actual.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
            const QRgb* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            QRgb* d = reinterpret_cast<QRgb*>(difference.scanLine(y));
            for (int x = 0; x < actual.width(); ++x) {
                const int distance = channelDistance(a[x], e[x]);
                worst = std::max(worst, distance);
                // The limit itself passes: at a tolerance of 16, a distance of 16 matches and 17
                // does not. `worst` also takes in pixels within tolerance.
                if (distance > tolerance.channelTolerance) {
                    ++mismatches;
                    d[x] = qRgb(255, 0, 255);
                } else {
                    // Squeezes the reference into the upper half of the range: black becomes 128,
                    // white 128 + 127 = 255. Detail stays faint and magenta stands out.
                    const int grey = 128 + qGray(e[x]) / 2;
                    d[x] = qRgb(grey, grey, grey);
                }
            }
        }
        if (mismatches <= tolerance.allowedMismatches) {
            removeFailurePictures(baseline);
            return {};
        }
        problem = QStringLiteral("%1 pixels differ by more than %2 (worst %3)")
                      .arg(mismatches)
                      .arg(tolerance.channelTolerance)
                      .arg(worst);
    }

    const QString stem = failureStem(baseline);
    actual.save(stem + "-actual.png", "PNG");
    QString written = stem + "-actual.png";
    if (!difference.isNull()) {
        difference.save(stem + "-diff.png", "PNG");
        written += ", " + stem + "-diff.png";
    }
    // The three strings go in through one arg call, so a percent sign in a path is not taken for a
    // placeholder.
    return QStringLiteral(
               "picture differs from %1: %2\n  written: %3\n  refresh with QUON_UPDATE_BASELINES=1 if the "
               "change is intended")
        .arg(path, problem, written);
}
