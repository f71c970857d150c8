#include "app/scene/new_document.h"

#include "app/redraw.h"
#include "document/quon_doc.h"

// TEMPORARY: the reset itself belongs to the document; this goes once the
// document's own new-scene operation lands on main.
void newDocument(CQuonDoc& doc)
{
    const Vector3 locations[4] = {{0, 10, 0}, {10, 10, -10}, {0, 0, -10}, {10, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        ViewCamera& camera = doc.viewCameras[i];
        camera.look_at = Vector3{0, 0, 0};
        camera.angle = 40;
        camera.roll = 0;
        camera.location = locations[i];
        camera.projection = i == 1 ? 0 : 1;
        if (i == 1)
            camera.fixedAspect = 1;
    }
    doc.objects.clear();
    doc.lights.clear();
    doc.materials.clear();
    redrawEditWindows();
}
