// SceneMaterial: a named entry of the document's material list.
#pragma once

#include <string>

struct SceneMaterial {
    std::string name;
    int index = 0;
};
