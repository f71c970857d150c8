#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "render/temp_folder.h"
#include "support/test_paths.h"

namespace {

// Points TMPDIR at a scratch folder for one test.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = makeScratchDir("tmpfolder");
        const char* old = std::getenv("TMPDIR");
        oldTmp = old ? old : "";
        hadTmp = old != nullptr;
        setenv("TMPDIR", base.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadTmp)
            setenv("TMPDIR", oldTmp.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    std::string base, oldTmp;
    bool hadTmp = false;
};

TEST_F(TempFolderTest, CreatesAPrivateFolder)
{
    std::string folder, error;
    ASSERT_TRUE(privateTempFolder(folder, error)) << error;
    EXPECT_EQ(folder, base + "/quonpatch-" + std::to_string(getuid()));
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A second call accepts the folder it made.
    EXPECT_TRUE(privateTempFolder(folder, error)) << error;
}

TEST_F(TempFolderTest, RefusesASymbolicLinkOrAnOpenFolder)
{
    const std::string target = base + "/elsewhere";
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    const std::string expected = base + "/quonpatch-" + std::to_string(getuid());
    ASSERT_EQ(symlink(target.c_str(), expected.c_str()), 0);
    std::string folder, error;
    EXPECT_FALSE(privateTempFolder(folder, error));
    EXPECT_NE(error.find("not a private folder"), std::string::npos);

    ASSERT_EQ(unlink(expected.c_str()), 0);
    ASSERT_EQ(mkdir(expected.c_str(), 0755), 0);
    EXPECT_FALSE(privateTempFolder(folder, error));
}

TEST_F(TempFolderTest, RemovesOnlyTheIniAndSceneFiles)
{
    std::string folder, error;
    ASSERT_TRUE(privateTempFolder(folder, error));
    for (const char* name : {kRenderPovFileName, kRenderIniFileName, kRenderRibFileName})
        writeWholeFile(folder + "/" + name, "x");
    removeTemporaryRenderFiles();
    EXPECT_NE(access((folder + "/" + kRenderPovFileName).c_str(), F_OK), 0);
    EXPECT_NE(access((folder + "/" + kRenderIniFileName).c_str(), F_OK), 0);
    EXPECT_EQ(access((folder + "/" + kRenderRibFileName).c_str(), F_OK), 0);
}

}  // namespace
