#pragma once

#include <string_view>

#include "data/levels/LevelRows.h"

namespace qm {

/// Reads one line of a table file. Nothing, with the reason in `error`, when the line is not a row that can be played.
/// Defined for the four row types.
template <class Row>
std::optional<Row> parseRow(std::string_view line, std::string& error);

template <>
std::optional<SectionRow> parseRow(std::string_view line, std::string& error);
template <>
std::optional<ChapterRow> parseRow(std::string_view line, std::string& error);
template <>
std::optional<GridRow> parseRow(std::string_view line, std::string& error);
template <>
std::optional<HowToPlayRow> parseRow(std::string_view line, std::string& error);

}  // namespace qm
