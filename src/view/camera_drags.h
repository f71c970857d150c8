// The camera operations of the mouse: drags by a pixel motion and wheel
// notches. Each returns true when it changed the camera (the caller then
// repaints); a refused step changes nothing and returns false.
#pragma once

class ViewCamera;

// dx = x - last x; dyUp = last y - y (positive when the mouse moves up).
// `speed` is the rotation speed setting; width and height are the client
// size of the window showing the camera. Modes other than 0-10 do nothing.
bool applyCameraDrag(ViewCamera& camera, int mode, int dx, int dyUp, float speed, int width, int height);

bool rotateAroundLookAt(ViewCamera& camera, int dx, int dyUp, float speed);  // Rotate1
bool turnAroundEye(ViewCamera& camera, int dx, int dyUp, float speed);       // Rotate2
bool panCamera(ViewCamera& camera, int dx, int dyUp, int width, int height);
bool zoomCamera(ViewCamera& camera, int dx, int dyUp);
bool changeCameraAngle(ViewCamera& camera, int dx, int dyUp);

// One wheel notch: delta > 0 moves the eye away from look_at, otherwise closer.
bool wheelNotch(ViewCamera& camera, int delta);
