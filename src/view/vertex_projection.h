// The projection of an object's vertices into one window, for picking: it
// fills each vertex's viewPosition, screenX and screenY.
#pragma once

class CSpatchObj;
class ViewCamera;

// Camera coordinates of every vertex.
void computeViewPositions(CSpatchObj& object, const ViewCamera& camera);
// Client pixels of every vertex. Vertices nearer than `nearDistance` (the
// document's) count as behind the camera and land off the window.
void computeScreenPositions(CSpatchObj& object, const ViewCamera& camera, float nearDistance = 0.05f);
