/*
 * Numbers the given values and writes them under a level word. The level methods meet in log,
 * which checks the debug switch; customPrint does the writing and does not check it, so a direct
 * call prints regardless.
 */
#include "zqlibrary/foundation/ZQLogger.h"

#include "zqlibrary/foundation/ZQTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace zq {

namespace {

constexpr char kLogFile[] = "log.txt";
/// In the order of the levels.
constexpr std::array kLevelWords{"INFO", "WARNING", "ERROR", "CRITICAL"};

} // namespace

void ZQLogger::info(Values values)
{
    log(kLoggerInfo, values);
}

void ZQLogger::warning(Values values)
{
    log(kLoggerWarning, values);
}

void ZQLogger::error(Values values)
{
    log(kLoggerError, values);
}

void ZQLogger::log(ZQLoggerLevel level, Values values)
{
    // The level's number is the index of its word, so the enum and the list must keep the same
    // order.
    if (enabled_)
        customPrint(kLevelWords.at(static_cast<std::size_t>(level)), values);
}

void ZQLogger::log(const nlohmann::json& value)
{
    info({value});
}

void ZQLogger::customPrint(std::string_view levelWord, Values values)
{
    system_.print("");
    int position = 0;
    for (const auto& value : values) {
        // Values after a null are dropped, even if they are not null themselves.
        if (value.is_null())
            break;
        const auto prefix = fmt::format("{}:{}: ", levelWord, ++position);
        if (value.is_structured()) {
            table::printTable(system_, value, prefix);
        } else {
            const auto text = table::textOf(value);
            // The console line carries the level and position, such as "INFO:1: "; the file gets
            // the bare text.
            system_.print(prefix + text);
            // The console has the line, so a log that cannot be written loses nothing.
            static_cast<void>(files_.append({kLogFile}, text + '\n'));
        }
    }
}

} // namespace zq
