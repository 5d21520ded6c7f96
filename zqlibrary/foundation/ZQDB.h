#pragma once

#include "engine/host/Files.h"
#include "engine/host/System.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace zq {

/// The SQLite database of the modules that keep tables. Trouble with it never stops the game: a
/// corrupt file is set aside, one that cannot be opened gives way to a database in memory, and a
/// statement that fails prints a warning.
///
///     db.execute("UPDATE scores SET best = ? WHERE name = ?", {best, name});
class ZQDB {
public:
    static constexpr char kFileName[] = "data.db";

    using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
    /// One for each `?` of the statement. Values never become part of its text.
    using Parameters = std::initializer_list<Value>;

    /// Columns count from 0. One that holds another kind gives nothing.
    struct Row {
        std::vector<Value> values;

        [[nodiscard]] std::optional<std::int64_t> integer(std::size_t column) const;
        /// Whole or not.
        [[nodiscard]] std::optional<double> number(std::size_t column) const;
        [[nodiscard]] std::optional<std::string> text(std::size_t column) const;
    };

    ZQDB(engine::Files& files, engine::System& system);

    /// Runs one statement. Returns how many rows it changed, or nothing when it failed.
    std::optional<int> execute(std::string_view sql, Parameters parameters = {});
    /// Runs one statement. Returns its rows, or none when it failed.
    [[nodiscard]] std::vector<Row> query(std::string_view sql, Parameters parameters = {});

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    int open(const std::string& path);
    [[nodiscard]] int run(std::string_view sql, Parameters parameters, std::vector<Row>& rows);
    [[nodiscard]] std::optional<std::vector<Row>> runOrWarn(std::string_view sql, Parameters parameters);

    engine::System& system_;
    std::unique_ptr<sqlite3, Close> connection_;
};

} // namespace zq
