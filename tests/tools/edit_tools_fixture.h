// A document with four registered fake editing windows and a current
// object, for the tests of the editing tools and commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/quon_doc.h"
#include "support/fake_viewport_window.h"
#include "support/recorded_messages.h"

namespace tooltest {

class EditToolsTest : public ::testing::Test {
protected:
    CQuonDoc doc{DocumentMode::Batch};
    std::vector<std::unique_ptr<FakeViewportWindow>> windows;
    RecordedMessages messages;

    void SetUp() override
    {
        for (int i = 0; i < kWindowCount; ++i) {
            windows.push_back(std::make_unique<FakeViewportWindow>(i));
            doc.registerWindow(windows.back().get(), viewportRole(i));
        }
    }

    // A new object of the scene, made current.
    CSpatchObj& addCurrentObject()
    {
        doc.objects.push_back(std::make_unique<CSpatchObj>());
        CSpatchObj& object = *doc.objects.back();
        object.current = 1;
        return object;
    }

    // What windows A-D draw, one digit each: points, curves, surfaces.
    void showInWindows(const char* points, const char* curves, const char* surfaces)
    {
        for (int i = 0; i < kWindowCount; ++i) {
            doc.settings.showVertices[i] = points[i] == '1';
            doc.settings.showCurves[i] = curves[i] == '1';
            doc.settings.showSurfaces[i] = surfaces[i] == '1';
        }
    }

    // Full repaints per window, e.g. "1111".
    std::string repaints() const
    {
        std::string s;
        for (const auto& w : windows)
            s += std::to_string(w->repaints);
        return s;
    }
    void forgetRedraws()
    {
        for (auto& w : windows)
            w->clearRecords();
    }
};

}  // namespace tooltest
