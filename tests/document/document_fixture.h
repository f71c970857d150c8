// A document that keeps its settings file and temporary files in scratch
// folders of its own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "document/quon_doc.h"
#include "support/fake_panel.h"
#include "support/fake_viewport_window.h"
#include "support/recorded_messages.h"
#include "support/test_paths.h"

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
