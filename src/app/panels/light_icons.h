// The light tree's images: one 16 x 16 icon per LightKind, drawn here.
#pragma once

#include <QIcon>

// Point, spot, cylinder or area light; an unknown kind gets the point icon.
QIcon lightKindIcon(int kind);
