#pragma once

#include "tests/support/FakeHost.h"

#include <string>
#include <vector>

namespace test {

/// The bytes of a small, square PNG image.
[[nodiscard]] inline std::string someImage(const FakeFiles& files)
{
    return files.read({"zqlibrary/ZQAssets/ZQClose_button.png", engine::Folder::resources}).value();
}

/// Answers that no reader of JSON may accept, or be brought down by.
[[nodiscard]] inline std::vector<std::string> unreadableAnswers()
{
    return {"",
            "<html>Hello</html>",
            R"({"id": )",
            "\xFF\xFE",
            "null",
            std::string(100'000, '[') + std::string(100'000, ']'),
            R"({"id": ")" + std::string(2 << 20, 'x') + R"("})"};
}

} // namespace test
