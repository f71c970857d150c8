// The MegaPOV writer: the POV-Ray camera and lights, a version line, the
// motion-blur settings, and every exported object as a union of
// bezier_patch; an object blurred towards a target has moving patches.
#pragma once

#include <string>

#include "export/pov_writer.h"

class CQuonDoc;

// Every scene has these; no command changes them.
constexpr int kMotionBlurCount = 5;
constexpr float kMotionBlurAmount = 0.5f;

// True when the object moves towards a target under the clock.
bool isMotionBlurred(const CBaseObj& object);

// Version line (for MegaPOV 0.4 and later), lights, global settings.
void writeMegaPovHeader(TextOut& out, const CQuonDoc& doc);
void writeMegaPovObject(TextOut& out, const CSpatchObj& object);

// The exported objects' nets and those of the objects they move towards
// (which may themselves be left out of the export) brought up to date.
void prepareMegaPovScene(CQuonDoc& doc);

void writeMegaPovScene(TextOut& out, const CQuonDoc& doc, const ViewCamera& camera, const PovCameraForm& form);
TextOut megaPovSceneText(const CQuonDoc& doc, const ViewCamera& camera, const PovCameraForm& form);
// File > Export > MegaPov: window B's camera in export form.
bool exportMegaPovFile(CQuonDoc& doc, const std::string& path, std::string& message);
