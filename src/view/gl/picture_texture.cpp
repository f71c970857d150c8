/*
 * Turns a picture file into an OpenGL texture, shrunk if too big and flipped to OpenGL's row
 * order, and keeps the outcome per path so that repeated requests skip the file.
 */
#include "view/gl/picture_texture.h"

#include <QImage>
#include <QString>
#include <algorithm>

#include "view/gl/gl_includes.h"

namespace {

// Big photographs are scaled down: a background needs no more, and small
// drivers refuse bigger textures.
constexpr int kLargestSide = 2048;

}  // namespace

bool PictureTexture::prepare(const std::string& path)
{
    // A failed load is remembered too: the same path gives false without another read until
    // release() is called.
    if (path == path_)
        return texture_ != 0;
    release();
    path_ = path;
    QImage image(QString::fromStdString(path));
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        return false;
    }
    // Taken before scaling, whose whole-pixel rounding could shift it; 4000 by 1000 gives 0.25 and
    // shrinks to 2048 by 512.
    heightOverWidth_ = float(image.height()) / float(image.width());
    if (std::max(image.width(), image.height()) > kLargestSide)
        image = image.scaled(kLargestSide, kLargestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // OpenGL's rows run bottom up.
    image = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.constBits());
    glBindTexture(GL_TEXTURE_2D, 0);
    texture_ = texture;
    return true;
}

void PictureTexture::release()
{
    if (texture_) {
        GLuint texture = texture_;
        glDeleteTextures(1, &texture);
    }
    // Zeroed so that a second call deletes nothing.
    texture_ = 0;
    path_.clear();
}
