// Where the desktop program keeps quon.ini: the XDG configuration folder,
// a portable set-up beside the program, the folder scripts/run.sh names,
// and the one-time move of an earlier version's ~/quon.ini.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "app/ui/settings_location.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

// Runs chooseSettingsLocation against a throwaway folder tree and checks the folder it picks, the
// note it returns and the files it leaves on disk. The fixture makes a home and a program folder
// before each test body. A test then places quon.ini files, calls the function with a hand-built
// environment, and reads the files back. The environment goes in as an argument, so the variables
// of the test process stay as they are.
class SettingsLocationTest : public ::testing::Test {
protected:
    fixtures::ScratchFolder scratch{"settings-location"};
    // Members are initialised in the order of declaration: scratch has to stand before root, and
    // root before home and program.
    QString root = QString::fromStdString(scratch.path);
    QString home = root + "/home";
    QString program = root + "/opt/bin";

    void SetUp() override
    {
        QDir().mkpath(home);
        QDir().mkpath(program);
    }
    QProcessEnvironment environment(std::initializer_list<std::pair<const char*, QString>> more = {}) const
    {
        // A default QProcessEnvironment is empty, so an XDG_CONFIG_HOME set on the developer's
        // machine cannot change a result.
        QProcessEnvironment e;
        e.insert(QStringLiteral("HOME"), home);
        for (const auto& [name, value] : more)
            e.insert(QString::fromLatin1(name), value);
        return e;
    }
    static void write(const QString& path, const std::string& bytes) { writeWholeFile(path.toStdString(), bytes); }
    static std::string read(const QString& path) { return readWholeFile(path.toStdString()); }
};

TEST_F(SettingsLocationTest, TheFolderFollowsTheRules)
{
    // The last two cases fix the ranking: quon.ini beside the program beats XDG_CONFIG_HOME, and
    // QUONPATCH_CONFIG_DIR beats quon.ini beside the program.
    const struct {
        const char* what;
        QProcessEnvironment environment;
        bool iniBesideProgram;
        QString folder;
    } cases[] = {
        {"XDG default", environment(), false, home + "/.config/quonpatch"},
        {"XDG_CONFIG_HOME", environment({{"XDG_CONFIG_HOME", root + "/cfg"}}), false, root + "/cfg/quonpatch"},
        {"a relative XDG_CONFIG_HOME is ignored", environment({{"XDG_CONFIG_HOME", QStringLiteral("cfg")}}), false,
         home + "/.config/quonpatch"},
        {"portable", environment({{"XDG_CONFIG_HOME", root + "/cfg"}}), true, program},
        {"named run folder", environment({{"QUONPATCH_CONFIG_DIR", root + "/run"}}), true, root + "/run"},
    };
    for (const auto& c : cases) {
        // The cases share one program folder, so the portable file of an earlier case has to go
        // first.
        QFile::remove(program + "/quon.ini");
        if (c.iniBesideProgram)
            write(program + "/quon.ini", "portable");
        const SettingsLocation location = chooseSettingsLocation(program, c.environment);
        EXPECT_EQ(location.folder, c.folder) << c.what;
        EXPECT_TRUE(location.note.isEmpty()) << c.what;
        // The chosen folder must exist after the call, except root/run, which the test never makes
        // and does not require.
        EXPECT_TRUE(QFileInfo(location.folder).isDir() || c.folder == root + "/run") << c.what;
    }
}

TEST_F(SettingsLocationTest, AnEarlierHomeFileIsMovedOnceWithANote)
{
    write(home + "/quon.ini", "earlier settings");
    // SetUp makes no .config folder, so the move succeeds only if the call creates the target
    // folder too.
    const SettingsLocation first = chooseSettingsLocation(program, environment());
    const QString target = home + "/.config/quonpatch/quon.ini";
    EXPECT_EQ(first.folder, home + "/.config/quonpatch");
    EXPECT_EQ(read(target), "earlier settings");
    EXPECT_FALSE(QFileInfo::exists(home + "/quon.ini"));
    EXPECT_TRUE(first.note.contains(home + "/quon.ini") && first.note.contains(target))
        << first.note.toStdString();

    // A home file that turns up again later does not replace the settings.
    write(home + "/quon.ini", "stray");
    const SettingsLocation again = chooseSettingsLocation(program, environment());
    EXPECT_TRUE(again.note.isEmpty());
    EXPECT_EQ(read(target), "earlier settings");
    EXPECT_EQ(read(home + "/quon.ini"), "stray");
}

TEST_F(SettingsLocationTest, AHomeFileThatCannotMoveIsUsedWhereItIs)
{
    write(home + "/quon.ini", "earlier settings");
    // The configuration folder's place is taken by a file: nothing can go there.
    write(root + "/cfg", "not a folder");
    const SettingsLocation location =
        chooseSettingsLocation(program, environment({{"XDG_CONFIG_HOME", root + "/cfg"}}));
    // The fallback is the home folder itself, where the old file lies, not home/.config/quonpatch.
    EXPECT_EQ(location.folder, home);
    EXPECT_FALSE(location.note.isEmpty());
    EXPECT_EQ(read(home + "/quon.ini"), "earlier settings");
}

}  // namespace
