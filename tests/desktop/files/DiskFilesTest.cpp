/*
 * Exercises the file store on a real temporary folder, with resources, documents and cache as
 * separate subfolders. Writing calls return an error code, so EXPECT_FALSE means success and
 * EXPECT_TRUE a refusal, while reads give no value when there is nothing to read. Several tests
 * also look at the disk directly, to catch leftovers or changes that the store would not report.
 */
#include "desktop/files/DiskFiles.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/Process.h"

#include <gtest/gtest.h>

#include <fstream>

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::File;
using engine::Folder;
using namespace std::string_literals;

class DiskFilesTest : public testing::Test {
protected:
    TemporaryFolder temporary;
    // The order of these members matters: root refers to the folder above, and files is built from
    // root.
    const fs::path& root = temporary.path();
    desktop::DiskFiles files{{root / "resources", root / "documents", root / "cache"}};
};

TEST_F(DiskFilesTest, KeepsAnyBytesAndMakesSubfolders)
{
    const File file{"slots/one"};
    // The s suffix keeps the zero byte in the middle, which a plain C string would end at.
    const auto content = "a\0b"s + std::string(40'000, '\xff');
    EXPECT_EQ(files.read(file), std::nullopt);
    EXPECT_FALSE(files.replace(file, content));
    EXPECT_FALSE(files.append(file, "!"));
    EXPECT_EQ(files.read(file), content + "!");
    EXPECT_FALSE(files.exists({file.name, Folder::temporary}));
    EXPECT_EQ(files.read({"slots"}), std::nullopt);

    EXPECT_FALSE(files.replace(file, ""));
    EXPECT_EQ(files.read(file), "");
    EXPECT_FALSE(files.remove(file));
    // Removing a file that is already gone counts as success.
    EXPECT_FALSE(files.remove(file));
    EXPECT_EQ(files.modificationTime(file), std::nullopt);
}

TEST_F(DiskFilesTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNoLitter)
{
    ASSERT_FALSE(files.replace({"save"}, "old"));

    const auto error = [this] {
        // The limit ends with the lambda, so it affects neither the checks below nor later tests.
        const FileSizeLimit limit{100};
        return files.replace({"save"}, std::string(1000, 'n'));
    }();

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(files.read({"save"}), "old");
    // The one entry left is "save" itself; a partly written helper file would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator{root / "documents"}, {}), 1);
}

TEST_F(DiskFilesTest, RenamingNeverOverwrites)
{
    ASSERT_FALSE(files.replace({"a"}, "first"));
    ASSERT_FALSE(files.replace({"b"}, "second"));
    EXPECT_EQ(files.rename({"a"}, {"b"}), std::errc::file_exists);
    EXPECT_EQ(files.read({"b"}), "second");
    EXPECT_FALSE(files.rename({"a"}, {"old/a"}));
    EXPECT_EQ(files.read({"old/a"}), "first");
    EXPECT_TRUE(files.rename({"a"}, {"c"}));
}

TEST_F(DiskFilesTest, NoNameLeadsOutOfItsFolder)
{
    std::ofstream{root / "secret"} << "secret";
    ASSERT_FALSE(files.replace({"inner/file"}, "mine"));
    // The first two names climb from documents to root, and the absolute path would replace the
    // folder it is joined to. The zero byte would shorten the fourth to the existing "inner/file"
    // in a C call, and the empty name stands for the folder itself.
    for (const auto& name :
         {"../secret"s, "inner/../../secret"s, (root / "secret").string(), "inner/file\0x"s, ""s}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.read({name}), std::nullopt);
        EXPECT_TRUE(files.replace({name}, "x"));
        EXPECT_TRUE(files.append({name}, "x"));
        EXPECT_TRUE(files.rename({name}, {"stolen"}));
        EXPECT_TRUE(files.remove({name}));
    }
    EXPECT_EQ(contentOf(root / "secret"), "secret");
}

TEST_F(DiskFilesTest, ResourcesAreReadThroughLinksAndNeverWritten)
{
    ASSERT_FALSE(files.replace({"picture"}, "shipped"));
    fs::create_directory(root / "resources");
    // The link makes assets/picture lead to documents/picture, which can be written. The refusals
    // below therefore come from the resources folder's rule and not from file permissions.
    fs::create_directory_symlink(root / "documents", root / "resources/assets");

    const File resource{"assets/picture", Folder::resources};
    EXPECT_TRUE(files.replace(resource, "x"));
    EXPECT_TRUE(files.remove(resource));
    EXPECT_EQ(files.read(resource), "shipped");
}

} // namespace
} // namespace test
