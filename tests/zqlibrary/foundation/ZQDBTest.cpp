#include "zqlibrary/foundation/ZQDB.h"

#include "tests/support/FakeHost.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

constexpr char kCreate[] =
    "CREATE TABLE IF NOT EXISTS notes (name TEXT PRIMARY KEY, count INTEGER, share REAL)";

struct ZQDBTest : testing::Test {
    test::FakeFiles files;
    test::FakeSystem system;

    ZQDB open()
    {
        ZQDB db{files, system};
        db.execute(kCreate);
        return db;
    }
};

TEST_F(ZQDBTest, KeepsBoundValuesAsTheyAre)
{
    const std::string name = "x'); DROP TABLE notes; --";
    EXPECT_EQ(open().execute("INSERT INTO notes VALUES (?, ?, ?)", {name, 5'000'000'000, 0.5}), 1);

    auto db = open();
    const auto rows = db.query("SELECT * FROM notes WHERE name = ?", {name});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text(0), name);
    EXPECT_EQ(rows[0].integer(1), 5'000'000'000);
    EXPECT_EQ(rows[0].number(2), 0.5);
    EXPECT_FALSE(rows[0].integer(0));
    EXPECT_FALSE(rows[0].integer(3));
    EXPECT_EQ(db.execute("UPDATE notes SET count = ? WHERE name = ?", {nullptr, "nobody"}), 0);
    EXPECT_TRUE(system.console.empty());

    EXPECT_FALSE(db.execute("INSERT INTO notes (name) VALUES (?)", {name}));
    EXPECT_TRUE(db.query("SELECT * FROM nowhere").empty());
    EXPECT_EQ(system.console.size(), 2);
}

TEST_F(ZQDBTest, ACorruptFileIsKeptAndAFreshOneStarted)
{
    open().execute("INSERT INTO notes (name) VALUES ('old')");
    const auto sound = files.get("data.db");
    const auto firstPage = sound.substr(0, 4096);
    const std::string damages[] = {std::string(500, 'x'), firstPage,
                                   firstPage + std::string(sound.size() - 4096, 'x')};

    for (const auto& damage : damages) {
        files.put("data.db", damage);
        EXPECT_EQ(open().execute("INSERT INTO notes (name) VALUES ('new')"), 1);
        EXPECT_EQ(open().query("SELECT * FROM notes").size(), 1);
        EXPECT_TRUE(files.get("data.db.damaged") == damage);
        ASSERT_FALSE(files.remove({"data.db.damaged"}));
    }
}

TEST_F(ZQDBTest, WorksInMemoryWhenTheFileCannotBeUsed)
{
    files.put("data.db", "no database");
    files.diskIsFull = true;
    EXPECT_EQ(open().execute("INSERT INTO notes (name) VALUES ('new')"), 1);
    EXPECT_EQ(files.get("data.db"), "no database");
    EXPECT_TRUE(system.printed("its tables are not saved"));
}

} // namespace
} // namespace zq
