// Where a reference picture lies, in drawing coordinates (the model's z
// negated, as OpenGL gets every point), so that the window that shows its
// plane face on (Front, Top or Right) shows it upright and unmirrored.
#pragma once

struct ReferencePicture;

struct PictureQuad {
    // Bottom left, bottom right, top right, top left of the picture, x y z.
    float corner[4][3] = {};
};

// `heightOverWidth`: the picture file's own aspect (its height / width).
PictureQuad referencePictureQuad(const ReferencePicture& picture, float heightOverWidth);
