// The POV-Ray ini file of a render launch: which scene to render, at what
// size, which part of the image, and the sampling settings.
#pragma once

#include <string>

struct PovIniSettings {
    std::string iniPath;
    std::string inputFile;
    std::string libraryPaths[5];
    int width = 640;
    int height = 400;
    int startColumn = 0;
    int endColumn = 0;
    int startRow = 0;
    int endRow = 0;
    int display = 1;
    int outputToFile = 0;
    int useRegion = 0;
    int samplingMethod = 2;
    float antialiasThreshold = 0.3f;
    int jitter = 0;
    float jitterAmount = 1.0f;
    int antialiasDepth = 1;
    int antialias = 0;
    // POV-Ray on X closes its display window as soon as the image is done;
    // with this set it keeps it until a key press or click. Only useful when
    // there is a display: without one the pause would wait forever.
    int pauseWhenDone = 0;
};

std::string povIniText(const PovIniSettings& ini);
