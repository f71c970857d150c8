// Reference pictures in the editing windows: drawn behind the grid and the
// model of an orthographic window (a picture test against its reference),
// left out of a perspective window unless asked for, and a file that cannot
// be read leaves the window as it would be without it.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSurfaceFormat>
#include <QTest>

#include <memory>

#include "document/quon_doc.h"
#include "support/cage_builder.h"
#include "support/gui/image_baseline.h"
#include "support/test_paths.h"
#include "view/gl/gl_viewport.h"

namespace {

const QSize kPictureSize(200, 150);

// A drawing whose orientation shows: red on the left, blue on the right,
// a green strip along the top.
std::string writeOrientedPicture()
{
    QImage image(80, 40, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 40, 40, QColor(220, 40, 40));
    p.fillRect(40, 0, 40, 40, QColor(40, 60, 220));
    p.fillRect(0, 0, 80, 8, QColor(40, 200, 60));
    p.end();
    const std::string path = makeScratchDir("reference-picture") + "/oriented.png";
    image.save(QString::fromStdString(path));
    return path;
}

// A new scene with a small square in the middle, seen by every window.
std::unique_ptr<CQuonDoc> sceneWithASquare()
{
    auto doc = std::make_unique<CQuonDoc>(DocumentMode::Batch);
    doc->onNewDocument();
    CSpatchObj& square = cage::addObject(*doc, "square", 90, 160, 220);
    cage::buildSquare(square, -1.0f, -1.0f, 0.0f, 2.0f);
    square.current = 1;
    return doc;
}

}  // namespace

class ReferencePictureImagesGuiTest : public QObject {
    Q_OBJECT

private slots:
    void shownBehindTheGridAndTheModelOfTheFrontWindow()
    {
        auto doc = sceneWithASquare();
        ReferencePicture& picture = doc->referencePictures[2];  // C looks at the front
        picture = newPictureFacing(doc->viewCameras[2]);
        picture.path = writeOrientedPicture();
        picture.width = 8.0f;
        picture.opacity = 70;
        QUON_COMPARE_IMAGE(renderViewport(*doc, 2, kPictureSize), "view/baselines/reference_picture_front.png");
    }

    void perspectiveWindowsShowItOnlyWhenAsked()
    {
        auto doc = sceneWithASquare();
        const QImage without = renderViewport(*doc, 1, kPictureSize);
        ReferencePicture& picture = doc->referencePictures[1];
        picture.path = writeOrientedPicture();
        picture.plane = PicturePlane::XZ;
        picture.width = 8.0f;
        QCOMPARE(differingPixels(renderViewport(*doc, 1, kPictureSize), without), 0);
        picture.alsoInPerspective = true;
        QVERIFY(differingPixels(renderViewport(*doc, 1, kPictureSize), without) > 1000);
    }

    void aPictureThatCannotBeReadDrawsNothing()
    {
        auto doc = sceneWithASquare();
        const QImage without = renderViewport(*doc, 0, kPictureSize);
        const std::string folder = makeScratchDir("reference-picture-bad");
        doc->referencePictures[0].path = folder + "/missing.png";
        doc->referencePictures[0].plane = PicturePlane::XZ;
        QCOMPARE(differingPixels(renderViewport(*doc, 0, kPictureSize), without), 0);
    }
};

int main(int argc, char** argv)
{
    QSurfaceFormat::setDefaultFormat(GlViewport::surfaceFormat());
    QApplication app(argc, argv);
    ReferencePictureImagesGuiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "reference_picture_images_gui_test.moc"
