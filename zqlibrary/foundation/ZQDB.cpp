/*
 * Opens the SQLite file, checks it, and runs statements with bound parameters. Construction tries
 * the file, tries again if a damaged one may be replaced, and otherwise falls back to a database
 * in memory. Both execute and query pass through runOrWarn, which turns a failure into a printed
 * warning and no value. Beneath it, run prepares, binds and steps, and reports SQLite's result
 * codes; open uses it too, for its check.
 */
#include "zqlibrary/foundation/ZQDB.h"

#include "engine/host/DamagedFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace zq {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Binds one parameter, which must outlast the statement's run.
struct Binder {
    sqlite3_stmt* statement;
    int position;

    int operator()(std::nullptr_t) const { return sqlite3_bind_null(statement, position); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, position, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, position, value); }
    int operator()(const std::string& value) const
    {
        // The null destructor tells SQLite not to copy the text, which is why the parameter has to
        // stay alive until the statement is finished.
        return sqlite3_bind_text64(statement, position, value.data(), value.size(), nullptr, SQLITE_UTF8);
    }
};

ZQDB::Value columnOf(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const auto* text = sqlite3_column_text(statement, column);
        // The byte count, not a terminator, sets the length, so text with a zero byte inside comes
        // back whole.
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    // SQL NULL and blobs both end up here.
    default:
        return nullptr;
    }
}

template <typename T>
std::optional<T> valueIn(const ZQDB::Row& row, std::size_t column)
{
    const auto* value = column < row.values.size() ? std::get_if<T>(&row.values[column]) : nullptr;
    return value ? std::optional{*value} : std::nullopt;
}

} // namespace

std::optional<std::int64_t> ZQDB::Row::integer(std::size_t column) const
{
    return valueIn<std::int64_t>(*this, column);
}

std::optional<double> ZQDB::Row::number(std::size_t column) const
{
    // A whole number stored as an integer is widened, so 3 reads as 3.0.
    if (const auto whole = integer(column))
        return static_cast<double>(*whole);
    return valueIn<double>(*this, column);
}

std::optional<std::string> ZQDB::Row::text(std::size_t column) const
{
    return valueIn<std::string>(*this, column);
}

void ZQDB::Close::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

ZQDB::ZQDB(engine::Files& files, engine::System& system) : system_{system}
{
    const auto path = files.pathOf({kFileName}).string();
    int result = open(path);
    // A plain error while checking a file means that its schema or its format cannot be understood.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        // The connection is closed before the file is set aside or removed, so that SQLite no
        // longer holds it open.
        connection_.reset();
        if (engine::keepDamagedFile(files, system, kFileName).mayReplace() && !files.remove({kFileName}))
            result = open(path);
    }
    if (result != SQLITE_OK) {
        system.print(fmt::format("WARNING : ZQDB - File {} cannot be used ({}), so its tables are not saved.",
                                 path, sqlite3_errstr(result)));
        open(":memory:");
    }
}

std::optional<int> ZQDB::execute(std::string_view sql, Parameters parameters)
{
    // The difference of the running totals belongs to this statement alone. A statement that
    // changes nothing gives 0, where sqlite3_changes would still report the count of an earlier
    // one.
    const int before = sqlite3_total_changes(connection_.get());
    if (!runOrWarn(sql, parameters))
        return std::nullopt;
    return sqlite3_total_changes(connection_.get()) - before;
}

std::vector<ZQDB::Row> ZQDB::query(std::string_view sql, Parameters parameters)
{
    return runOrWarn(sql, parameters).value_or(std::vector<Row>{});
}

int ZQDB::open(const std::string& path)
{
    sqlite3* connection = nullptr;
    int result = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // result is looked at.
    connection_.reset(connection);

    // Opening reads nothing, so damage shows only now.
    std::vector<Row> report;
    if (result == SQLITE_OK)
        result = run("PRAGMA quick_check(1)", {}, report);
    // A sound database reports a single row, "ok"; anything else counts as corruption.
    if (result == SQLITE_OK && (report.empty() || report.front().text(0) != "ok"))
        result = SQLITE_CORRUPT;
    return result;
}

int ZQDB::run(std::string_view sql, Parameters parameters, std::vector<Row>& rows)
{
    sqlite3_stmt* prepared = nullptr;
    int result =
        sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    // Finalizes on every return below. A statement left open would keep sqlite3_close from closing
    // the connection.
    const Statement statement{prepared, sqlite3_finalize};

    int position = 0;
    // SQLite numbers parameters from 1, so two values go to positions 1 and 2. After a failed
    // binding the rest are skipped and that result is returned.
    for (const auto& parameter : parameters)
        if (result == SQLITE_OK)
            result = std::visit(Binder{prepared, ++position}, parameter);
    if (result != SQLITE_OK)
        return result;

    // A failure midway leaves the rows read so far in the list; runOrWarn drops them.
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.values.push_back(columnOf(prepared, column));
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::optional<std::vector<ZQDB::Row>> ZQDB::runOrWarn(std::string_view sql, Parameters parameters)
{
    std::vector<Row> rows;
    if (run(sql, parameters, rows) == SQLITE_OK)
        return rows;
    system_.print(fmt::format("WARNING : ZQDB - {} in: {}", sqlite3_errmsg(connection_.get()), sql));
    return std::nullopt;
}

} // namespace zq
