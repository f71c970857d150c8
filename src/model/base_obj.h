// CBaseObj: what the document, panels and writers know of any scene object.
#pragma once

#include <cstdint>
#include <string>

#include "geometry/packed_colour.h"

class CBaseObj {
public:
    std::string name = "obj";
    uint32_t colour = 51400;  // packed red + 256 * green + 65536 * blue (200, 200, 0)
    int exportEnabled = 1;
    int shown = 1;
    int noShadow = 0;
    int editable = 1;
    int current = 0;
    int useMotionBlur = 0;
    CBaseObj* motionBlurTarget = nullptr;  // not owned
    int index = 0;

    CBaseObj() = default;
    CBaseObj(const CBaseObj&) = delete;
    CBaseObj& operator=(const CBaseObj&) = delete;
    virtual const char* className() const { return "CBaseObj"; }
    virtual ~CBaseObj() = default;
};
