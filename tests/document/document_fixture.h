// A document that keeps its settings file and temporary files in scratch
// folders of its own, and fakes of the windows and message boxes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/doc_window.h"
#include "document/quon_doc.h"
#include "document/user_messages.h"
#include "view/viewport_window.h"
#include "support/test_paths.h"

// An editing window as the registry sees it.
struct FakeWindow : DocWindow, ViewportWindow {
    int redraws = 0;
    int clears = 0;
    void redraw() override { ++redraws; }
    void clearForNewDocument() override { ++clears; }

    int windowIndex() const override { return 0; }
    int clientWidth() const override { return 400; }
    int clientHeight() const override { return 300; }
    void repaintNow() override { ++redraws; }
    void redrawVertices() override {}
    void redrawCurves() override {}
    void redrawObjectSurfaces(CSpatchObj&) override {}
    void redrawObject(CSpatchObj&) override {}
    void redrawGrid() override {}
    void redrawAxis() override {}
    void captureMouse() override {}
    void releaseMouse() override {}
    void focusMainFrame() override {}
    void openWindowMenu(int, int) override {}
    void drawDragRect(const PixelRect*, const PixelRect*) override {}
    void drawLassoLine(PixelPoint, PixelPoint) override {}
};

struct FakePanel : DocWindow {
    int redraws = 0;
    int clears = 0;
    void redraw() override { ++redraws; }
    void clearForNewDocument() override { ++clears; }
};

struct RecordedMessages : UserMessages {
    std::vector<std::pair<std::string, std::string>> shown;  // text, caption
    void showMessage(const std::string& text, const std::string& caption) override
    {
        shown.emplace_back(text, caption);
    }
};

class DocumentTest : public ::testing::Test {
protected:
    std::string folder = makeScratchDir("doc");
    std::string tempFolder = makeScratchDir("doc-tmp");
    std::string oldTmpDir;
    bool hadTmpDir = false;

    void SetUp() override
    {
        // Temporary render files of this test go to a folder of its own.
        if (const char* t = std::getenv("TMPDIR")) {
            hadTmpDir = true;
            oldTmpDir = t;
        }
        ::setenv("TMPDIR", tempFolder.c_str(), 1);
    }

    void TearDown() override
    {
        if (hadTmpDir)
            ::setenv("TMPDIR", oldTmpDir.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(tempFolder);
    }

    std::unique_ptr<CQuonDoc> makeDocument()
    {
        auto doc = std::make_unique<CQuonDoc>(DocumentMode::Desktop, folder);
        doc->onNewDocument();
        return doc;
    }
};
