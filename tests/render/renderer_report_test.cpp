// The texts that explain a renderer failure.
#include <gtest/gtest.h>

#include <csignal>

#include "render/process_launcher.h"
#include "render/renderer_report.h"

namespace {

TEST(ErrorExcerpt, TakesTheFirstErrorLineWithItsContinuation)
{
    struct Case {
        const char* output;
        const char* excerpt;
    };
    // The word "error" is matched in any case. Without it the first line that is not blank is
    // used, as for "Segmentation fault". Indented lines after an error line belong to it, up to
    // four lines in all: "Error 1" keeps a, b and c but loses d.
    const Case cases[] = {
        {"", ""},
        {"\n  \n", ""},
        {"Segmentation fault\n", "Segmentation fault"},
        {"banner\nParse Error: no } found\n  in sphere\nRender failed\n", "Parse Error: no } found\n  in sphere"},
        {"banner\r\nfatal ERROR here\r\n\r\n", "fatal ERROR here"},
        {"\nrendrib: cannot open display\nbye\n", "rendrib: cannot open display"},
        {"Error 1\n a\n b\n c\n d\n", "Error 1\n a\n b\n c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorExcerpt(c.output), c.excerpt) << c.output;
}

TEST(RendererEndReason, NamesFailuresOnly)
{
    auto exited = [](int status) {
        ProcessEnd e;
        e.exited = true;
        e.exitStatus = status;
        return e;
    };
    // Leaves exited at its default, so the signal decides the reason.
    auto killed = [](int signal) {
        ProcessEnd e;
        e.signal = signal;
        return e;
    };
    EXPECT_EQ(rendererEndReason(exited(0), true, "Error: ignored"), "");
    // The second argument selects the rule that status 2 is a stop by the user; the next check
    // passes false and gets a reason.
    EXPECT_EQ(rendererEndReason(exited(2), true, ""), "");  // POV-Ray: stopped by the user
    EXPECT_EQ(rendererEndReason(exited(2), false, ""), "exit status 2");
    EXPECT_EQ(rendererEndReason(exited(1), true, "x\nParse Error\n"), "exit status 1\nParse Error");
    EXPECT_EQ(rendererEndReason(killed(SIGTERM), false, ""), "");
    // Only the start is compared, because the signal's description in the brackets comes from the
    // system.
    EXPECT_EQ(rendererEndReason(killed(SIGSEGV), false, "").rfind("ended by signal 11 (", 0), 0u);
}

TEST(RendererFailureText, PutsTheDetailsBelowTheMessage)
{
    EXPECT_EQ(rendererFailureText("レンダリングに失敗しました", "rendrib", "/opt/rendrib", "Permission denied"),
              "レンダリングに失敗しました\nRenderer: rendrib\nPath: /opt/rendrib\nReason: Permission denied");
}

}  // namespace
