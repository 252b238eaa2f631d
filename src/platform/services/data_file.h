#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace velquist {

/// Something that ships with the game is missing or malformed, so the game cannot start.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
    DataError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

/// Gives a shipped file's contents to `parse`, and puts the file's name into any DataError.
template <class Parse>
auto load_data_file(const std::filesystem::path& file, Parse parse) {
    std::ostringstream contents;
    if (std::ifstream stream(file, std::ios::binary); !(contents << stream.rdbuf()))
        throw DataError(file, "is missing, empty or cannot be read");
    try {
        return parse(contents.str());
    } catch (const DataError& error) {
        throw DataError(file, error.what());
    }
}

} // namespace velquist
