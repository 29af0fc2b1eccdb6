#pragma once

#include <string>

// Byte-for-byte copies of save files, written through the safe writer (a
// temporary file, then a rename), so a crash never leaves half a copy.

// Copies the file at `from` to `to`, replacing `to`. False (logged) when
// `from` cannot be read or `to` cannot be written; `to` is then as it was.
bool copySaveFile(const std::string &from, const std::string &to);

// How many copies of damaged saves are kept per file.
const int kDamagedCopies = 5;

// Where the next damaged copy of `path` goes: the first free one of
// "<path>.bad", "<path>.bad.1" .. "<path>.bad.4"; when all are taken, the
// last, so the first copies stay and the newest replaces the one before it.
std::string damagedCopyName(const std::string &path);

// Called when a save file exists but cannot be read, before defaults take
// its place and the next save overwrites it: keeps its bytes under
// damagedCopyName for the player or support to recover. Does nothing when
// the file does not exist. False when a copy was needed and failed.
bool keepUnreadableFile(const std::string &path);
