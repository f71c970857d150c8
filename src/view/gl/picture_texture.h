// PictureTexture: a window's reference picture as an OpenGL texture,
// loaded from its file once and again only when the path changes. Needs
// the window's context current; contexts that share it (the band threads')
// draw with the same texture.
#pragma once

#include <string>

class PictureTexture {
public:
    PictureTexture() = default;
    ~PictureTexture() = default;  // the owner calls release() while its context is current
    PictureTexture(const PictureTexture&) = delete;
    PictureTexture& operator=(const PictureTexture&) = delete;

    // The texture of the file at `path` (loaded now if another path was
    // loaded before); false when the file cannot be read as a picture.
    bool prepare(const std::string& path);
    unsigned id() const { return texture_; }
    float heightOverWidth() const { return heightOverWidth_; }
    // Deletes the texture; the next prepare loads the file again.
    void release();

private:
    std::string path_;
    unsigned texture_ = 0;
    float heightOverWidth_ = 1.0f;
};
