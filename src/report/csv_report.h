// The CSV report of a job list: a header row and one row per entry, its inputs as the file holds
// them and its results as the page shows them, for the command line and the window's exports.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "jobs/job_list.h"
#include "jobs/read_progress.h"
#include "platform/file_write.h"

namespace zarkelon {

// Appends the header row, the names of kCsvColumns, and its line end: the design's columns, and
// with `withSp63` the current code's after them; with `withNote` the entries' notes' column
// `note` last of all.
void AppendCsvHeader(std::string& out, bool withSp63 = false, bool withNote = false);

// Appends the row of `entry`, the `number`-th of its list, and its line end: the entry
// calculated as the window loads it, loads in tonnes and tonne-metres, intensities in cm²/m²,
// every number in the shortest form that reads back to the same value, with '.' under every
// locale. Each result column is filled exactly when the page shows its line
// (WhatThePageShows): all are empty for a job that was not computed, the recommendation's two
// when the page gives no recommendation, and the last, the verdict's word (ok, reinforce or
// fail), when the page gives no verdict. The title is written as CsvTitleText gives it: its
// control characters as U+FFFD and an apostrophe before each start of a formula a spreadsheet
// could find (at the title's start, or after a separator inside it); a field holding a quote,
// a line break or a separator (',', ';', a tab) is quoted.
//
// With `sp63GammaB1`, the row goes on with the current code's check of the entry by that γb1
// (CheckBySp63): the governing contour's shape ("closed", "open"), the usage in per cent, qsw
// (kgf/cm), ΣAsw (cm²), the rows, their spacing sw (cm), the usage in per cent of the contour
// beyond the last row, and the verdict's word (Sp63VerdictCode). A refused job has all eight
// empty; a job that needs no bars, or that no bars can help, leaves the five of the bars empty.
//
// With `withNote`, the entry's note follows last, written as the title is.
void AppendCsvRow(std::string& out, const JobEntry& entry, std::size_t number,
                  std::optional<double> sp63GammaB1 = std::nullopt, bool withNote = false);

// The header row and one row per entry, with the code's columns by `sp63GammaB1` when given.
// Here and in WriteCsvReport the note column is written when some entry reported has a note
// (AnyNote): a list without notes gives the table it gave before there were any.
std::string CsvReport(const JobList& list, std::optional<double> sp63GammaB1 = std::nullopt);

// The bytes of CsvReport(list), handed to `write` (WriteWholeFile's content) in pieces of
// about 64 KB, so that a list of any size is written with one piece in memory. False as soon
// as `write` fails. `progress` hears the rows written of all, at the start, every
// kCsvRowsBetweenReports rows and before the last piece; when it answers false the writing
// stops there and the result is false.
bool WriteCsvReport(const JobList& list, const FilePieceWriter& write,
                    const WorkProgress& progress = {});

// The same header and the rows of the entries at `indices` (0-based, in that order), each
// row with its entry's number in the list: a part of the report, in an order of its own.
bool WriteCsvReport(const JobList& list, std::span<const std::size_t> indices,
                    const FilePieceWriter& write, const WorkProgress& progress = {});

inline constexpr std::size_t kCsvRowsBetweenReports = 1024;

}  // namespace zarkelon
